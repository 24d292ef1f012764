// Whether a newer version of the game is out for this platform. The database is asked once a run, and the answer only
// ever shows as the update badge and the texts beside it.
#pragma once

#include <string>

namespace VersionCheck {

inline std::string platform;
/// The newest version that the database names; empty until it has answered.
inline std::string onlineVersion;

void checkPlatform();
void checkVersion();
void getOnlineVersion();

/// The installed version is older than the newest one. Versions that are not three whole numbers never are.
bool isOutdated();

} // namespace VersionCheck
