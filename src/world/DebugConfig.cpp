/*
 * Sets the developers' switches and carries out what some of them do at once. Every change goes
 * through `setOption`, because a direct write to the array would leave the time scale or the
 * frame-rate monitor out of step with its switch.
 */
#include "world/DebugConfig.h"

#include "ui/Interface.h"
#include "world/Config.h"

namespace DebugConfig {
namespace {

using enum DebugOption;

constexpr float SONIC_TIME_SCALE = 40;

constexpr DebugOption ON_BY_DEFAULT[] = {
    UseGlobalPathLock,      SystemBuildTick,         SystemCityPlaceFinder, SystemProduceNewCitizens,
    SystemUnitPathfinding,  SystemWorldBehaviours,   SystemZoneGrowth,      SystemCheckUnitAction,
    SystemUpdateBuildings,  SystemUpdateUnits,       SystemUpdateCities,    SystemRedrawMap,
    SystemCalculateIslands, SystemUpdateDirtyChunks, SystemUseCitizensDict, SystemCityTasks};

void applyEditorDefaults() {
    Config::customMapSizeDefault = "standard";
    Config::showCityZones = true;
    Config::loadSaveOnStart = true;
    Config::loadSaveOnStartSlot = 2;
    setOption(FrameRateMonitor, true);
}

} // namespace

void init() {
    // Switching everything off first also resets the time scale to 1, through `SonicSpeed`.
    for (int i = 0; i < OPTION_COUNT; ++i) setOption(static_cast<DebugOption>(i), false);
    for (const DebugOption option : ON_BY_DEFAULT) setOption(option, true);
    setOption(SystemMusic, false);
    // Last, or the loop above would switch the monitor off again.
    if (Config::isEditor) applyEditorDefaults();
}

void setOption(DebugOption pOption, bool pValue) {
    switches[static_cast<size_t>(pOption)] = pValue;
    // Switching it off gives 1, and not the scale that was set before.
    if (pOption == SonicSpeed) Config::timeScale = pValue ? SONIC_TIME_SCALE : 1;
    if (pOption == FrameRateMonitor) checkFrameRateMonitor();
}

void checkFrameRateMonitor() {
    Interface::showFrameRateMonitor(isOn(FrameRateMonitor));
}

void switchOption(DebugOption pOption) {
    setOption(pOption, !isOn(pOption));
}

std::optional<DebugOption> findOption(std::string_view pName) {
    for (int i = 0; i < OPTION_COUNT; ++i) {
        // The name must match exactly, capitals included.
        if (NAMES[i] == pName) return static_cast<DebugOption>(i);
    }
    return std::nullopt;
}

} // namespace DebugConfig
