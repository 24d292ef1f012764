#include "world/regions/IslandsCalculator.h"

#include "creatures/Actor.h"
#include "platform/core/Time.h"
#include "world/DebugConfig.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/MapChunkManager.h"

namespace {

constexpr float ACTOR_COUNT_SECONDS = 2;
/// Smaller land is no place to drop creatures on.
constexpr int SMALLEST_LAND_MASS = 256;

} // namespace

void IslandsCalculator::findIslands() {
    // Switched off, the islands stand as they were, and new regions go without one.
    if (!DebugConfig::isOn(DebugOption::SystemCalculateIslands)) return;

    dropDissolvedIslands();
    for (MapChunk& chunk : world().mapChunkManager->list) {
        for (const auto& region : chunk.regions) {
            if (!region->island) newIslandFrom(*region);
        }
    }
    // Those that a new island has swallowed.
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
            // The change has joined an untouched island to this one: all of it comes along, as it would after a
            // reload. Its regions are reached through each other, since it was in one piece.
            if (neighbour->island) neighbour->island->clearRegionsFromIsland();
            island.addRegion(*neighbour);
        }
    }
    // Bounds lie in the island's own chunks. Recalculating any of them dissolves the island, so they hold for as long
    // as the island does.
    island.findBounds();
}

void IslandsCalculator::update() {
    if (countdownFires(timer_updateActors, Time::FIXED_STEP, ACTOR_COUNT_SECONDS)) recalcActors();
}

void IslandsCalculator::recalcActors() {
    for (const auto& island : islands) island->actors.clear();
    for (const auto& actor : world().creaturesList) {
        TileIsland* island = actor->currentTile->island();
        if (island && actor->isAlive()) island->actors.add(*actor);
    }
}

void IslandsCalculator::clear() {
    // The regions may outlive their islands until their chunks are recalculated or replaced, and must not name them.
    for (auto& island : islands) {
        island->clearRegionsFromIsland();
        destroyLater(std::move(island));
    }
    islands.clear();
}

TileIsland* IslandsCalculator::getRandomIslandGround() {
    ListExtensions::Shuffle(islands);
    for (const auto& island : islands) {
        if (island->type == TileLayerType::Ground && island->getTileCount() >= SMALLEST_LAND_MASS) return island.get();
    }
    return nullptr;
}

WorldTile& IslandsCalculator::getRandomGround() {
    if (const TileIsland* island = getRandomIslandGround()) {
        return island->tileAt(ListExtensions::rnd.range(0, island->getTileCount()));
    }
    return ListExtensions::GetRandom(world().tilesList);
}
