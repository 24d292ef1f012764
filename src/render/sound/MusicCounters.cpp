/*
 * Gathers the numbers that the music rules are tested against. `ofWorld` starts a fresh set with
 * the zoom state and the kingdoms, and `count` then adds one building at a time, to the biome
 * under it and to its race. Nothing is ever subtracted, so each new count has to start from a
 * fresh set.
 */
#include "render/sound/MusicCounters.h"

#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "render/terrain/QualityChanger.h"
#include "world/MapBox.h"

#include <optional>

namespace {

// Gives nothing for kingdoms that are not civilised, have no race, or have a race without music of
// its own; callers then skip the race counters.
std::optional<MusicRace> musicRaceOf(const Kingdom& pKingdom) {
    if (!pKingdom.isCiv() || !pKingdom.race) return std::nullopt;
    switch (pKingdom.race->raceID) {
    case RaceID::Orc: return MusicRace::Orc;
    case RaceID::Elf: return MusicRace::Elf;
    case RaceID::Human: return MusicRace::Human;
    case RaceID::Dwarf: return MusicRace::Dwarf;
    default: return std::nullopt;
    }
}

} // namespace

MusicCounters MusicCounters::ofWorld() {
    const std::vector<Kingdom*>& civs = world().kingdoms->list_civs;
    MusicCounters counters{.godView = world().qualityChanger->lowRes, .world_size = countOf(civs)};
    for (const Kingdom* kingdom : civs) {
        // This looks at every civilised kingdom in the world, in view or not, unlike the building
        // counts.
        if (const auto race = musicRaceOf(*kingdom)) counters.of(*race).kingdom_exists = true;
    }
    return counters;
}

void MusicCounters::count(const Building& pBuilding) {
    const Kingdom* kingdom = pBuilding.kingdom;
    // Buildings of nature pass as well: they count for the biome, but `musicRaceOf` then finds no
    // race for them unless their kingdom is also civilised.
    if (!kingdom || !(kingdom->nature || kingdom->isCiv())) return;
    const TileType& type = pBuilding.currentTile->Type();
    countGround({.frozen = type.frozen, .trees = type.trees, .grass = type.grass, .sand = type.sand});
    if (const auto race = musicRaceOf(*kingdom)) countBuilding(*race, pBuilding.stats->upgradeLevel);
}

void MusicCounters::countGround(const Ground& pGround) {
    if (pGround.frozen) ++of(MusicBiome::Snow);
    // Trees win over grass, so a tile with both adds to Forest alone. The checks for frost and
    // sand are separate: a frozen tile with trees adds one to Snow and one to Forest.
    if (pGround.trees || pGround.grass) ++of(pGround.trees ? MusicBiome::Forest : MusicBiome::Grassland);
    if (pGround.sand) ++of(MusicBiome::Desert);
}

void MusicCounters::countBuilding(MusicRace pRace, int pUpgradeLevel) {
    MusicRaceContainer& race = of(pRace);
    ++race.buildings;
    race.advancements = std::max(race.advancements, pUpgradeLevel);
}

MusicBiome MusicCounters::leadingBiome() const {
    // With no buildings counted, all are equal and this gives Forest, so a caller has to check
    // that the count is above 0.
    return static_cast<MusicBiome>(std::max_element(biomes.begin(), biomes.end()) - biomes.begin());
}
