// Sharing a world: the upload request, which goes through the upload queue with the signed-in user alone, and the
// form's name, description and tags, which stay on this device.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class WorldTagType {
    General,
    Realistic,
    RealWorld,
    Fantasy,
    SciFi,
    PerfectBalance,
    WorldWar,
    ArtToMap,
    Anime,
    Other
};

std::string_view nameOf(WorldTagType pTag);

namespace UploadManager {

inline std::string worldName;
inline std::string worldDescription;
inline std::vector<WorldTagType> worldTags;

/// "" on success, else why not.
using Callback = std::function<void(const std::string& pErrorReason)>;

/// The online services are up and a player is signed in; says why not otherwise.
bool uploadsAvailable();
/// The upload button: sends the request, then closes every window.
void clickUploadSlot();
void uploadSlot();
void uploadMetaData(Callback pCallback);
std::string createMapMetaDataAsJSON();
/// The form's last step: logs what the player filled in.
void finalUpload();
void deleteUpload();
std::string getRoundedTimestamp();

} // namespace UploadManager
