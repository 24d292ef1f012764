// The processes that try a few places by chance: road decay, tree growth, erosion and the arrival of animals.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorStats.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/processes/TreeGrowth.h"
#include "world/processes/WorldBehaviours.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/ZoneCalculator.h"

using ListExtensions::GetRandom;
using ListExtensions::ShuffleOne;

namespace {

// Each call of growTrees looks at this many zones, counting those it passes over.
constexpr int ZONES_TRIED_FOR_TREES = 10;

constexpr int EROSION_TRIES_PER_ISLAND = 5;
constexpr int MOST_TILES_ERODED = 5;

constexpr int FEWEST_REGIONS_FOR_ANIMALS = 5;
constexpr int MOST_CREATURES_AROUND_NEWCOMER = 3;

// The draw goes chunk, region, tile, so a tile's odds depend on how its chunk is divided: in a
// chunk of two regions, each region is drawn half the time, whatever its size. A failed condition
// ends the attempt with null, and there is no second draw.
WorldTile* randomTileForAnimal() {
    if (world().mapChunkManager->list.empty()) return nullptr;
    const MapChunk& chunk = GetRandom(world().mapChunkManager->list);
    if (chunk.regions.empty()) return nullptr;
    const MapRegion& region = *GetRandom(chunk.regions);
    if (!region.island || countOf(region.island->regions) < FEWEST_REGIONS_FOR_ANIMALS) return nullptr;
    WorldTile* tile = GetRandom(region.tiles);
    return tile->Type().spawnCreatures.empty() ? nullptr : tile;
}

// The tile decides the list: a ruin whose stats have spawnRats set draws from spawnInRuins, and
// everything else draws from the ground's own spawnCreatures. That second list must not be empty,
// which randomTileForAnimal has already checked.
const ActorStats* randomSpeciesFor(const WorldTile& pTile) {
    const Building* building = pTile.building;
    const bool isRatsNest = building && building->isRuin() && building->stats->spawnRats;
    return AssetManager::unitStats.get(
        GetRandom(isRatsNest ? AssetManager::unitStats.spawnInRuins : pTile.Type().spawnCreatures));
}

} // namespace

void WorldBehaviours::updateZones() {
    std::vector<TileZone*>& zones = world().zoneCalculator->zones;
    // Brings one random zone to the front of the shared list, so the order of the zones changes
    // but not which ones it holds.
    ShuffleOne(zones);
    TileZone& zone = *zones.front();
    // Roads inside a city's zone do not decay.
    if (zone.city) return;

    std::vector<WorldTile*>& roads = zone.tilesOfType(*TileTypeShortcut::road);
    if (roads.empty() || Toolbox::randomBool()) return;
    ShuffleOne(roads);
    world().decreaseTile(*roads.front());
}

void WorldBehaviours::growTrees() {
    if (!world().worldLaws->world_law_grow_trees.boolVal) return;
    const std::vector<TileZone*>& zones = world().zoneCalculator->zones_shuffled;
    for (int i = 0; i < ZONES_TRIED_FOR_TREES; ++i) {
        // The cursor moves before it is used and wraps round. With 25 zones and the cursor at 20,
        // the ten tries visit zones 21 to 24 and then 0 to 5.
        indexZones = (indexZones + 1) % countOf(zones);
        const TileZone& zone = *zones[indexZones];
        if (!isThinlyWooded(zone)) continue;
        // The ground type is drawn first, so a zone without any tile of that type uses up its try
        // for nothing.
        const std::vector<WorldTile*>& tiles = zone.tilesOfType(*GetRandom(TileTypeShortcut::autoGrowList));
        if (!tiles.empty()) world().tryGrowTree(*GetRandom(tiles));
    }
}

void WorldBehaviours::updateErrosion() {
    auto& islands = world().islandsCalculator->islands;
    ShuffleOne(islands);

    // updateWater uses the same list, so whatever it left there has to go first.
    chosenTiles.clear();
    for (const auto& island : islands) {
        if (island->type != TileLayerType::Ground) continue;
        for (int i = 0; i < EROSION_TRIES_PER_ISLAND; ++i) {
            WorldTile* tile = island->getRandomTile();
            const bool isBareShore = tile && &tile->Type() == TileTypeShortcut::soil && tile->IsWaterAround();
            // Several draws on one island can hit the same tile, and a duplicate would be lowered
            // twice in one pass.
            if (isBareShore && !listContains(chosenTiles, tile)) chosenTiles.push_back(tile);
        }
        // Tested only after a whole island. If four tiles are chosen and the next island adds
        // three, the search stops at seven, and five of them are lowered below.
        if (countOf(chosenTiles) > MOST_TILES_ERODED) break;
    }

    ShuffleOne(chosenTiles);
    for (int i = 0; i < std::min(countOf(chosenTiles), MOST_TILES_ERODED); ++i) world().decreaseTile(*chosenTiles[i]);
}

void WorldBehaviours::updateAnimalSpawn() {
    if (!world().worldLaws->world_law_animals_spawn.boolVal) return;
    WorldTile* tile = randomTileForAnimal();
    if (!tile) return;
    const ActorStats* species = randomSpeciesFor(*tile);
    if (!species || species->currentAmount > species->maxRandomAmount) return;

    world().getObjects(*tile, 0, MapObjectType::Actor, nearbyCreatures);
    if (countOf(nearbyCreatures) <= MOST_CREATURES_AROUND_NEWCOMER) world().createNewUnit(species->id, tile);
}
