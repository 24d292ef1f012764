/*
 * Loads the trailer settings or falls back on the defaults, then pushes them out into shared game
 * state: the orc's stats, two debug options, the camera's speeds and a global flag. The settings
 * object is a temporary, so nothing here keeps the values once they are applied. The unit stats,
 * the world and its camera must exist before this runs.
 */
#include "devtools/TrailerModeSettings.h"

#include "assets/AssetManager.h"
#include "assets/creatures/ActorStats.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "render/camera/MoveCamera.h"
#include "world/DebugConfig.h"
#include "world/Globals.h"
#include "world/MapBox.h"

namespace {

constexpr int SUPER_ORC_DAMAGE = 10000;
constexpr int ORC_DAMAGE = 18;

std::string path() {
    return DataFolder::path("trailer_settings");
}

/// One key a line, so that the file is easy to edit by hand.
std::string lineByLine(const std::string& pJson) {
    // Breaks are put in by character, with no regard for quotes, which is enough for fields that
    // are just numbers and booleans. `{"a":1,"b":2}` comes out as five lines: the brace, two lines
    // for the keys, the second without a comma, and the closing brace.
    std::string text;
    for (const char character : pJson) {
        if (character == '}') text += '\n';
        text += character;
        if (character == ',' || character == '{') text += '\n';
    }
    return text;
}

} // namespace

void TrailerModeSettings::startEvent() {
    const std::string file = path();
    TrailerModeSettings settings;
    const Files::Reading reading = Files::tryRead(file);
    if (reading.status == Files::Reading::Status::Read) {
        // A file that cannot be read leaves the defaults, and is left for the developer to mend.
        if (auto read = Json::read<TrailerModeSettings>(reading.bytes)) {
            settings = *read;
        } else {
            Log::warning("trailer settings unreadable, defaults used: {}", file);
        }
    } else if (reading.status == Files::Reading::Status::Unreadable) {
        Log::warning("trailer settings cannot be read, defaults used: {}: {}", file, reading.error.message());
    } else {
        Files::write(file, lineByLine(Json::write(settings)));
    }
    settings.applyTrailerSettings();
}

void TrailerModeSettings::applyTrailerSettings() const {
    // The damage is written whichever way the switch stands, so the asset's own figure is replaced
    // in both cases. Without such a unit the rest still applies.
    if (ActorStats* orc = AssetManager::unitStats.get("unit_orc")) {
        orc->baseStats.damage = superOrcs ? SUPER_ORC_DAMAGE : ORC_DAMAGE;
    }
    DebugConfig::setOption(DebugOption::FastSpawn, fastSpawn);
    DebugConfig::setOption(DebugOption::SonicSpeed, sonicSpeed);
    MoveCamera& camera = *world().moveCamera;
    camera.cameraMoveSpeed = cameraMoveSpeed;
    camera.cameraMoveMax = cameraMoveMax;
    camera.cameraZoomSpeed = cameraZoomSpeed;
    Globals::TRAILER_MODE_USE_RESOURCES = cityUseResources;
}
