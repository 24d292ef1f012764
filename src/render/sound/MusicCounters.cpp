#include "render/sound/MusicCounters.h"

void MusicCounters::countGround(const Ground& pGround) {
    if (pGround.frozen) ++of(MusicBiome::Snow);
    if (pGround.trees || pGround.grass) ++of(pGround.trees ? MusicBiome::Forest : MusicBiome::Grassland);
    if (pGround.sand) ++of(MusicBiome::Desert);
}

void MusicCounters::countBuilding(MusicRace pRace, int pUpgradeLevel) {
    MusicRaceContainer& race = of(pRace);
    ++race.buildings;
    race.advancements = std::max(race.advancements, pUpgradeLevel);
}

MusicBiome MusicCounters::leadingBiome() const {
    return static_cast<MusicBiome>(std::max_element(biomes.begin(), biomes.end()) - biomes.begin());
}
