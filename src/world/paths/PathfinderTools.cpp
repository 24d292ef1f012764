/*
 * Lays straight walks one neighbour at a time, and samples straight lines for the boat helpers.
 * tryToGetSimplePath chooses between two walkers: on one island the walk must reach the target or
 * the path is put back as it was, while between islands a partial walk counts and its outcome is
 * cached. The boat helpers differ in the end from which raycast starts and in whose island they
 * look for. Calls of raycast share one buffer.
 */
#include "world/paths/PathfinderTools.h"

#include "assets/creatures/ActorStats.h"
#include "world/MapBox.h"
#include "world/paths/CachedRaycastIslands.h"

namespace PathfinderTools {
namespace {

std::vector<WorldTile*> raycastResult;

/// The neighbour nearest to the target.
WorldTile& stepTowards(const WorldTile& pFrom, const WorldTile& pTarget) {
    // Each axis moves by -1, 0 or 1, so the diagonal part comes first: (2, 2) to (5, 3) goes over
    // (3, 3) and (4, 3). A step never overshoots the target.
    const Vec2i next = pFrom.pos() + glm::sign(pTarget.pos() - pFrom.pos());
    return world().GetTileSimple(next.x, next.y);
}

bool isDeadly(const TileType& pType, const ActorStats& pStats) {
    return (pType.lava && pStats.dieInLava) || (pType.water && pStats.dieInWater);
}

bool walkWithinIsland(WorldTile& pFrom, const WorldTile& pTarget, std::vector<WorldTile*>& pPath,
                      const ActorStats& pStats) {
    const size_t oldLength = pPath.size();
    WorldTile* tile = &pFrom;
    do {
        // A walk to where one stands steps aside and back.
        tile = tile == &pTarget ? tile->neighboursAll[0] : &stepTowards(*tile, pTarget);
        // The start is neither tested nor appended, unless the walk comes back to it.
        const TileType& type = tile->Type();
        if (isDeadly(type, pStats) || type.water != pStats.waterCreature || (pStats.isBoat && !tile->isGoodForBoat())) {
            // Drops only what this walk appended; tiles that the caller already had stay.
            pPath.resize(oldLength);
            return false;
        }
        pPath.push_back(tile);
    } while (tile != &pTarget);
    return true;
}

bool walkToOtherIsland(WorldTile& pFrom, const WorldTile& pTarget, std::vector<WorldTile*>& pPath,
                       const ActorStats& pStats) {
    bool hasLeft = false;
    for (WorldTile* tile = &pFrom; tile != &pTarget;) {
        tile = &stepTowards(*tile, pTarget);
        // Ends before the tile and keeps what was walked so far. A land walker may cross water
        // that does not kill it, which walkWithinIsland refuses.
        if (isDeadly(tile->Type(), pStats) || (tile->Type().ground && pStats.waterCreature)) break;
        hasLeft = hasLeft || !tile->isSameIsland(pFrom);
        pPath.push_back(tile);
    }
    return hasLeft;
}

/// The first tile, on the line from `pFrom`, that lies on the target's island.
WorldTile* firstOnIslandOf(WorldTile& pTarget, WorldTile& pFrom, bool pGoodForBoat) {
    for (WorldTile* tile : raycast(pFrom, pTarget)) {
        if (tile->isSameIsland(pTarget) && (!pGoodForBoat || tile->isGoodForBoat())) return tile;
    }
    return nullptr;
}

} // namespace

const std::vector<WorldTile*>& raycast(WorldTile& pFrom, WorldTile& pTarget) {
    const auto append = [](WorldTile* pTile) {
        if (pTile && pTile != raycastResult.back()) raycastResult.push_back(pTile);
    };

    // Seeded first, because append compares with the last tile.
    raycastResult = {&pFrom};
    const Vec2 start = Vec2(pFrom.pos()) + 0.5f;
    const Vec2 end = Vec2(pTarget.pos()) + 0.5f;
    // A DistTile of 3 gives 2.97, so i takes 1 and 2: from x 0 to x 3 the samples 1.51 and 2.52
    // fall on tiles 1 and 2, and the target is appended after the loop. At distance 0 the loop is
    // skipped, so nothing is divided by zero.
    const float length = 0.99f * Toolbox::DistTile(pFrom, pTarget);
    for (int i = 1; static_cast<float>(i) <= length; ++i) {
        const Vec2i point = glm::floor(lerpClamped(start, end, static_cast<float>(i) / length));
        append(world().GetTile(point.x, point.y));
    }
    append(&pTarget);
    return raycastResult;
}

bool tryToGetSimplePath(WorldTile& pFrom, WorldTile& pTarget, std::vector<WorldTile*>& pPathToFill,
                        const ActorStats& pStats) {
    if (pFrom.isSameIsland(pTarget)) return walkWithinIsland(pFrom, pTarget, pPathToFill, pStats);
    // A cached Possible does not end the call, since the tiles still have to be walked and
    // appended.
    if (CachedRaycastIslands::getResult(pFrom, pTarget, pStats) == RaycastResult::NotPossible) return false;

    const bool hasLeft = walkToOtherIsland(pFrom, pTarget, pPathToFill, pStats);
    CachedRaycastIslands::add(pFrom, pTarget, pStats, hasLeft);
    return hasLeft;
}

// The line runs from the land towards the boat, so the first match is the suitable tile closest to
// the land end; null if the line has none.
WorldTile* raycastTileForBoatGoing(WorldTile& pFromWater, WorldTile& pTargetGround) {
    return firstOnIslandOf(pFromWater, pTargetGround, true);
}

// Looks from the water back to the walker, which gives the first tile of the walker's island at
// the water end.
WorldTile* raycastTileForUnitToEmbark(WorldTile& pFromGround, WorldTile& pTargetWater) {
    return firstOnIslandOf(pFromGround, pTargetWater, false);
}

WorldTile* raycastTileForUnitLandingFromWater(WorldTile& pFromWater, WorldTile& pTargetGround) {
    return firstOnIslandOf(pTargetGround, pFromWater, false);
}

} // namespace PathfinderTools
