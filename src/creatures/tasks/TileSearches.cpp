// The searches of `ActorTool` that give a tile.
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "creatures/tasks/ActorTool.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/MapChunk.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"

namespace {

// Enough candidates for a varied choice, so getTileNearby can stop before it has gone through all
// the chunks.
constexpr size_t NEARBY_CANDIDATES = 21;

/// Shared by the searches, none of which calls another while it is filled.
std::vector<WorldTile*> possible_moves;

WorldTile* anyCandidate() {
    // Every search ends up with a null tile when it gathered nothing, and callers take that as
    // nowhere to go.
    return possible_moves.empty() ? nullptr : ListExtensions::GetRandom(possible_moves);
}

/// Nobody is heading there, and the creature can walk there.
bool isOpenTo(const Actor& pActor, const WorldTile& pTile) {
    // Any claim closes the tile, whoever holds it.
    return !pTile.targetedBy && pTile.isSameIsland(*pActor.currentTile);
}

bool isNearer(const Actor& pActor, const WorldTile& pTile, const WorldTile* pThan) {
    // No tile to compare with counts as farther than all others, so the first one wins. At equal
    // distance the earlier one is kept.
    return !pThan || Toolbox::DistTile(*pActor.currentTile, pTile) < Toolbox::DistTile(*pActor.currentTile, *pThan);
}

// Gathers free tiles that could become fields from all the city's zones, either all of them or
// only those next to an existing field.
void gatherFarmSoil(const Actor& pActor, const City& pCity, bool pBesideField) {
    for (TileZone* zone : pCity.zones) {
        for (const TileType* type : TileType::list_gameplay) {
            if (!type->canBeFarmField) continue;
            std::vector<WorldTile*>& tiles = zone->tilesOfType(*type);
            // This reorders the zone's own list. It matters when the step does not shuffle, since
            // the first candidate is then the one taken.
            ListExtensions::ShuffleOne(tiles);
            for (WorldTile* tile : tiles) {
                if (tile->building || !isOpenTo(pActor, *tile)) continue;
                if (!pBesideField || tile->IsTypeAround(*TileTypeShortcut::field)) possible_moves.push_back(tile);
            }
        }
    }
}

/// The nearest of each zone.
void gatherRipeWheat(const Actor& pActor, const City& pCity) {
    for (const TileZone* zone : pCity.zones) {
        WorldTile* nearest = nullptr;
        for (WorldTile* tile : zone->tilesOfType(*TileTypeShortcut::field)) {
            const Building* crop = tile->building;
            // A crop that can still be upgraded has not finished growing, so only the last stage
            // is harvested.
            if (!crop || crop->stats->resourceType != ResourceType::Wheat || crop->canBeUpgraded()) continue;
            if (isOpenTo(pActor, *tile) && isNearer(pActor, *tile, nearest)) nearest = tile;
        }
        // Each zone adds one candidate at most, which gives every zone with ripe wheat the same
        // chance in a random pick.
        if (nearest) possible_moves.push_back(nearest);
    }
}

/// The nearest so far, once after each zone with fields, so that the nearer ones are the likelier.
void gatherEmptyFields(const Actor& pActor, const City& pCity) {
    // Kept across the zones, not reset for each. If their nearest fields lie 9, 4 and 6 tiles
    // away, the list gets 9, 4 and 4, so a random pick takes the nearer one two times in three.
    WorldTile* nearest = nullptr;
    for (const TileZone* zone : pCity.zones) {
        // Without this skip, zones that have no fields would add the nearest tile again and
        // distort those chances.
        if (!zone->haveTiles(*TileTypeShortcut::field)) continue;
        for (WorldTile* tile : zone->tilesOfType(*TileTypeShortcut::field)) {
            if (!tile->building && isOpenTo(pActor, *tile) && isNearer(pActor, *tile, nearest)) nearest = tile;
        }
        if (nearest) possible_moves.push_back(nearest);
    }
}

void gatherCityWork(Actor& pActor, City& pCity, ActorTarget pTarget) {
    if (pTarget == ActorTarget::NewRoad) {
        // The city picks the road tile itself, so there is one candidate or none.
        if (WorldTile* tile = pCity.getRoadTileToBuild(pActor)) possible_moves.push_back(tile);
        return;
    }
    // A different zone comes first each time, which spreads the workers when the first candidate
    // is taken.
    ListExtensions::ShuffleOne(pCity.zones);
    if (pTarget == ActorTarget::Wheat) return gatherRipeWheat(pActor, pCity);
    if (pTarget == ActorTarget::FarmField) return gatherEmptyFields(pActor, pCity);
    // Soil beside a field is preferred so that fields grow together. Only when there is none does
    // any free soil in the city do.
    gatherFarmSoil(pActor, pCity, true);
    if (possible_moves.empty()) gatherFarmSoil(pActor, pCity, false);
}

void gatherPasture(const Actor& pActor, bool TileType::*pKind) {
    const WorldTile& here = *pActor.currentTile;
    // A tile without a region gives no island to compare with, so nothing is gathered.
    if (!here.region) return;
    for (const MapChunk* chunk : Toolbox::getAllChunksFromTile(here)) {
        for (const auto& region : chunk->regions) {
            // The chunks around may hold pieces of other islands, whose pasture the creature could
            // not walk to.
            if (region->island != here.region->island) continue;
            for (WorldTile* tile : region->tiles) {
                // Built-over and claimed tiles are left out, so two grazers do not head for the
                // same one.
                if (tile->Type().*pKind && !tile->building && !tile->targetedBy) possible_moves.push_back(tile);
            }
        }
    }
}

// Says whether a tile suits a target that getTileNearby can serve. A target not listed here fits
// no tile, and the search then gives null.
bool fits(const WorldTile& pTile, ActorTarget pTarget) {
    const TileType& type = pTile.Type();
    switch (pTarget) {
    case ActorTarget::RandomTile: return true;
    case ActorTarget::RandomGroundTile: return type.ground;
    case ActorTarget::RandomTNT: return type.landmine || type.explodable;
    case ActorTarget::RandomBurnableTile: return type.burnable || type.trees;
    case ActorTarget::RandomTileWithUnits: return !pTile.units.empty();
    case ActorTarget::Grass: return type.grass;
    case ActorTarget::Flowers: return type.flowers;
    default: return false;
    }
}

/// The first dry tile, once a random one has been brought to the front of the zone's list, where it then stays.
WorldTile* getGroundTileFromZone(TileZone& pZone) {
    ListExtensions::ShuffleOne(pZone.tiles);
    for (WorldTile* tile : pZone.tiles) {
        if (!tile->Type().liquid) return tile;
    }
    return nullptr;
}

template <class Zones>
WorldTile* getGroundTileFromZones(Zones& pZones, const City& pCity) {
    ListExtensions::ShuffleOne(pZones);
    for (TileZone* zone : pZones) {
        // Needed when the zones are the neighbours of one zone, as these can belong to another
        // city or to none.
        if (zone->city != &pCity) continue;
        // A zone that is all liquid gives nothing, and the search goes on to the next.
        if (WorldTile* tile = getGroundTileFromZone(*zone)) return tile;
    }
    return nullptr;
}

} // namespace

namespace ActorTool {

WorldTile* findNewTile(Actor& pActor, const ActorSubTask& pStep) {
    // The list is shared and still holds the last search's tiles, so each search has to empty it
    // first.
    possible_moves.clear();
    if (pStep.target == ActorTarget::Grass) {
        gatherPasture(pActor, &TileType::grass);
    } else if (pStep.target == ActorTarget::Flowers) {
        gatherPasture(pActor, &TileType::flowers);
    } else if (pActor.city) {
        gatherCityWork(pActor, *pActor.city, pStep.target);
    }
    // An empty list also goes through anyCandidate, which answers null, so front is never called
    // on it. Otherwise the step's own flag decides between a random tile and the first one
    // gathered.
    return pStep.shuffleTiles || possible_moves.empty() ? anyCandidate() : possible_moves.front();
}

WorldTile* findTileAround(const Actor& pActor, const WorldTile& pCentre, int pRange) {
    possible_moves.clear();
    // The range counts to both sides of the centre: 5 gives a square of 11 by 11, or 121 tiles at
    // most.
    for (int x = pCentre.x - pRange; x <= pCentre.x + pRange; ++x) {
        for (int y = pCentre.y - pRange; y <= pCentre.y + pRange; ++y) {
            WorldTile* tile = world().GetTile(x, y);
            // Claimed tiles are allowed here, unlike in the searches for work and pasture.
            if (tile && tile->isSameIsland(*pActor.currentTile)) possible_moves.push_back(tile);
        }
    }
    return anyCandidate();
}

WorldTile* getTileNearby(ActorTarget pTarget, const MapChunk& pChunk) {
    possible_moves.clear();
    for (const MapChunk* chunk : Toolbox::getAllChunksFromTile(*pChunk.tiles.front())) {
        for (WorldTile* tile : chunk->tiles) {
            if (fits(*tile, pTarget)) possible_moves.push_back(tile);
            // At most one tile is added per round, so the size cannot jump past the limit. The
            // pick is then among the first 21 found, not among all that fit.
            if (possible_moves.size() == NEARBY_CANDIDATES) return anyCandidate();
        }
    }
    return anyCandidate();
}

WorldTile* getRandomZoneTile(const Actor& pActor) {
    City* city = pActor.city.get();
    if (!city) return nullptr;
    TileZone& here = *pActor.currentTile->zone;
    // Away from its city, the creature may be given a tile in any of the city's zones.
    if (here.city != city) return getGroundTileFromZones(city->zones, *city);
    if (WorldTile* tile = getGroundTileFromZone(here)) return tile;
    // The zone underfoot is the city's but has no dry tile, so the zones around it are tried.
    return getGroundTileFromZones(here.neighboursAll, *city);
}

WorldTile* getRandomRegionTile(const Actor& pActor) {
    const MapRegion* region = pActor.currentTile->region;
    if (!region) return nullptr;
    // With neighbours to choose from, half the picks move to one of them and the other half stay
    // in the creature's own region.
    if (!region->neighbours.empty() && Toolbox::randomBool()) region = ListExtensions::GetRandom(region->neighbours);
    return region->tiles.empty() ? nullptr : ListExtensions::GetRandom(region->tiles);
}

} // namespace ActorTool
