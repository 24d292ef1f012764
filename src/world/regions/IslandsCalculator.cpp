#include "world/regions/IslandsCalculator.h"

#include "creatures/Actor.h"
#include "platform/core/Time.h"
#include "world/DebugConfig.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/MapChunkManager.h"

namespace {

constexpr float ACTOR_COUNT_SECONDS = 2;
constexpr int SMALLEST_LAND_MASS = 256;

} // namespace

void IslandsCalculator::findIslands() {
    dropDissolvedIslands();
    if (!DebugConfig::isOn(DebugOption::SystemCalculateIslands)) return;

    for (MapChunk& chunk : world().mapChunkManager->list) {
        for (const auto& region : chunk.regions) {
            if (!region->island) newIslandFrom(*region);
        }
    }
    dropDissolvedIslands();
}

void IslandsCalculator::dropDissolvedIslands() {
    for (auto& island : islands) {
        if (island->regions.empty()) destroyLater(std::move(island));
    }
    std::erase(islands, nullptr);
}

void IslandsCalculator::newIslandFrom(MapRegion& pRegion) {
    TileIsland& island = *islands.emplace_back(std::make_unique<TileIsland>(countOf(islands), pRegion.type));
    island.addRegion(pRegion);
    for (size_t i = 0; i < island.regions.size(); ++i) {
        for (MapRegion* neighbour : island.regions[i]->neighbours) {
            if (neighbour->island == &island) continue;
            // The change has joined an untouched island to this one.
            if (neighbour->island) neighbour->island->clearRegionsFromIsland();
            island.addRegion(*neighbour);
        }
    }
    // Bounds lie in the island's own chunks, so they hold for as long as the island does.
    island.findBounds();
}

void IslandsCalculator::update() {
    if (countdownFires(timer_updateActors, Time::FIXED_STEP, ACTOR_COUNT_SECONDS)) recalcActors();
}

void IslandsCalculator::recalcActors() {
    for (const auto& island : islands) island->actors.clear();
    for (const auto& actor : world().creaturesList) {
        TileIsland* island = actor->currentTile->island();
        if (island && actor->isAlive()) island->actors.emplace_back(*actor);
    }
}

void IslandsCalculator::clear() {
    islands.clear();
    timer_updateActors = 0;
}

TileIsland* IslandsCalculator::getRandomIslandGround() {
    ListExtensions::Shuffle(islands);
    for (const auto& island : islands) {
        if (island->type == TileLayerType::Ground && island->getTileCount() >= SMALLEST_LAND_MASS) return island.get();
    }
    return nullptr;
}

WorldTile& IslandsCalculator::getRandomGround() {
    const TileIsland* island = getRandomIslandGround();
    return island ? island->getRandomTile() : ListExtensions::GetRandom(world().tilesList);
}
