// The developers' switches: overlays, cheats, and the `System...` switches that turn whole update loops off.
#pragma once

#include <array>
#include <optional>
#include <string_view>

// One list gives both the enumeration and the names that the debug window shows.
// clang-format off
#define DEBUG_OPTIONS(X) \
    X(Islands) X(Connections) X(LastPath) X(CursorChunk) X(Region) X(RegionNeighbours) X(CityZones) X(Chunks) \
    X(ChunksDirty) X(RegionsDirty) X(CityPlaces) X(ChunkEdges) X(PathRegions) X(ActivePaths) X(Sectors) \
    X(FrameRateMonitor) X(NewDebugWindow) X(Buildings) X(FastSpawn) X(SonicSpeed) X(TabMain) X(TabUnits) \
    X(JobFarmer) X(JobGatherer) X(JobMiner) X(TargetedBy) X(JobHunter) X(JobBuilder) X(JobFireman) X(JobAttacker) \
    X(JobDefender) X(JobMetalWorker) X(JobBlacksmith) X(UnitsInside) X(UnitKingdoms) X(TabSystem) \
    X(SystemUnitPathfinding) X(SystemZoneGrowth) X(SystemBuildTick) X(SystemCityPlaceFinder) \
    X(SystemWorldBehaviours) X(SystemProduceNewCitizens) X(SystemCheckUnitAction) X(SystemUpdateUnits) \
    X(SystemUpdateBuildings) X(SystemRedrawMap) X(SystemUpdateCities) X(SystemUseCitizensDict) X(SystemCityTasks) \
    X(ProKing) X(ProLeader) X(ProUnit) X(ProBaby) X(ProWarrior) X(TabsLogs) X(SystemCalculateIslands) \
    X(SystemUpdateDirtyChunks) X(DisplayUnitTiles) X(UseGlobalPathLock) X(RegionNeighboursAll) X(ConstructionTiles) \
    X(JobSettler) X(ShowIslandBounds) X(SystemMusic) X(BurgerHeads) X(TrunkHeads)
// clang-format on

enum class DebugOption {
#define X(name) name,
    DEBUG_OPTIONS(X)
#undef X
};

namespace DebugConfig {

inline constexpr std::array NAMES{
#define X(name) std::string_view(#name),
    DEBUG_OPTIONS(X)
#undef X
};
constexpr int OPTION_COUNT = NAMES.size();

/// Read and written only through the functions below.
inline std::array<bool, OPTION_COUNT> switches{};

/// Everything off, but for the systems that a normal game runs.
void init();

inline bool isOn(DebugOption pOption) {
    return switches[static_cast<size_t>(pOption)];
}
void setOption(DebugOption pOption, bool pValue);
void switchOption(DebugOption pOption);
/// Shows the frame-rate monitor exactly while its switch is on. Without an interface it does nothing.
void checkFrameRateMonitor();

inline std::string_view nameOf(DebugOption pOption) {
    return NAMES[static_cast<size_t>(pOption)];
}
std::optional<DebugOption> findOption(std::string_view pName);

} // namespace DebugConfig

#undef DEBUG_OPTIONS
