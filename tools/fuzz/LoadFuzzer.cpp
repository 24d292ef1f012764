// Feeds the save loader whatever the fuzzer makes up. The first byte says what the rest is: the text of "map.json",
// or the JSON inside it, which damaged Base64 or zlib would otherwise nearly always stop first. A record that is
// accepted is loaded, and the world then runs a few frames. A world that breaks its own rules counts as a crash.
#include "app/InitLibraries.h"
#include "devtools/ConsistencyCheck.h"
#include "persistence/saves/SaveManager.h"
#include "platform/core/Handle.h"
#include "platform/core/Time.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Tween.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "world/MapBox.h"
#include "world/regions/MapChunkManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int FRAMES_AFTER_LOADING = 5;

MapBox& startWorld() {
    static TemporaryFolder data;
    DataFolder::setPath(data.path());
    InitLibraries::initLibs();
    static MapBox map;
    map.setMapSize(1, 1);
    map.finishMakingWorld();
    Config::gameLoaded = true;
    return map;
}

void runFrames(int pCount) {
    for (int i = 0; i < pCount; ++i) {
        ++Time::frameCount;
        world().update();
        Tween::updateAll(Time::deltaTime);
        Routine::updateAll(Time::deltaTime);
        freeDestroyedObjects();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t pSize) {
    static MapBox& map [[maybe_unused]] = startWorld();
    if (pSize == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(pData) + 1, pSize - 1);
    const bool isInnerJson = pData[0] & 1;
    std::optional<SavedMap> record = isInnerJson ? SaveManager::decodeJson(input) : SaveManager::decode(input);
    if (!record) return 0;
    record->worldLaws.check();
    SaveManager::loadData(*record);
    runFrames(FRAMES_AFTER_LOADING);
    const std::vector<std::string> violations = ConsistencyCheck::violations();
    if (Config::worldLoading || !violations.empty()) {
        for (const std::string& violation : violations) std::fprintf(stderr, "%s\n", violation.c_str());
        std::abort();
    }
    return 0;
}
