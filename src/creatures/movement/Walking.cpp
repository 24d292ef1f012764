// Following a path from tile to tile, and knowing which tile a creature stands on.
#include "creatures/Actor.h"
#include "world/MapBox.h"

namespace {

/// On a step no longer than this, a creature counts as standing on the new tile at once.
constexpr float SHORT_STEP = 2;
/// Tiles a second for each point of speed.
constexpr float SPEED_SCALE = 0.1f;
constexpr float SLOWEST_SPEED = 0.7f;

constexpr float HOP_RATE = 6;
constexpr float HOP_RISE_A_STEP = 0.05f;
constexpr float HOP_TILT = -10;

// Half a tile to the right of the tile's own position. Arrival and tile lookup both measure
// against this point.
Vec3 standingPoint(const WorldTile& pTile) {
    return pTile.posV3() + Vec3(0.5f, 0, 0);
}

bool isDeadly(const TileType& pType, const ActorStats& pSpecies) {
    return (pType.lava && pSpecies.dieInLava) || (pType.water && pSpecies.dieInWater) ||
           (pType.ground && pSpecies.dieOnGround);
}

/// The tile itself where it has no such neighbour.
WorldTile* firstNeighbour(WorldTile& pTile, bool pLiquid) {
    for (WorldTile* neighbour : pTile.neighboursAll) {
        if (neighbour->Type().liquid == pLiquid) return neighbour;
    }
    return &pTile;
}

} // namespace

// The path is stored with its goal first, so the next tile is taken from the back. Each tile is
// judged as it is reached, which catches ground that changed after the path was planned.
void Actor::updatePathMovement() {
    if (current_path.empty()) return;
    WorldTile& next = *current_path.back();
    current_path.pop_back();

    if (stats->isBoat && !next.isGoodForBoat()) {
        for (const BaseActionActor& callback : callbacks_cancel_path_movement) callback(*this);
        return cancelEverything();
    }
    if (isDeadly(next.Type(), *stats)) return cancelEverything();
    moveTo(next);
}

void Actor::moveTo(WorldTile& pTile) {
    core.is_moving = true;
    _positionDirty = true;
    // Fire stops a creature only at its edge: one already standing in fire may cross more of it to
    // get out, and an attacker goes in after its target.
    if (pTile.data.fire && !currentTile->data.fire && !core.attackTarget && !_trait_fire_resistant) {
        return cancelEverything();
    }

    nextStepTile = &pTile;
    nextStepPosition = standingPoint(pTile);
    // On a short step the tile changes before the body arrives. On a longer one findCurrentTile
    // has to work it out from the position.
    if (isWithinStep(pTile)) {
        currentTile = &pTile;
    } else {
        _currentTileDirty = true;
    }
}

// A call either moves the creature or, once it has arrived, fetches the next tile, and movement
// towards that tile starts with the following call.
void Actor::SmoothMovement(float pElapsed) {
    _positionDirty = true;
    core.is_moving = core.alive && Toolbox::DistVec3(currentPosition, nextStepPosition) > 0;
    if (!core.is_moving) {
        if (actorTarget && !actorTarget->isAlive()) return taskFailure();
        if (isUsingPath()) updatePathMovement();
        return;
    }

    if (stats->flipAnimation) flip = currentPosition.x < nextStepPosition.x;
    const bool feelsGround = !stats->ignoreTileSpeedMod && !stats->waterCreature && !isInAir();
    const float walkMod = feelsGround ? currentTile->Type().walkMod : 1;
    // Speed 50 on ground with a walkMod of 1 gives 5 tiles a second, while speed 5 would give 0.5
    // and is raised to 0.7.
    const float speed = std::max(walkMod * curStats.speed * SPEED_SCALE, SLOWEST_SPEED);
    currentPosition = moveTowards(currentPosition, nextStepPosition, speed * pElapsed);
}

void Actor::stopMovement() {
    core.is_moving = false;
    nextStepTile = nullptr;
    nextStepPosition = Globals::emptyVector;
    current_path.clear();
    current_path_global.clear();
    pathTarget = nullptr;
    // Goes through the setter so that the tile's own note of who is heading for it is released as
    // well.
    setTileTarget(nullptr);
}

/// A hop that nobody would see is not begun, though one under way when the creature leaves sight is finished.
void Actor::updateWalkJump() {
    if ((!_is_visible && moveJumpOffset.y == 0) || zPosition.y > 0 || stats->disableJumpAnimation) return;
    const bool swims = core._isInWater && !isInAir();
    // A moving creature hops unless it swims. One that has stopped only finishes the hop it is in.
    const bool hops = core.is_moving ? !swims : moveJumpOffset.y != 0 || (jumpTime != 0 && !swims);
    if (!hops) return;

    jumpTime += world().elapsed * HOP_RATE;
    // jumpTime runs from 0 to 2, rising in the first half and sinking in the second, so a full hop
    // takes a third of a second. The height changes by a fixed amount on each call, and the clock
    // decides only the direction.
    changeMoveJumpOffset(jumpTime < 1 ? HOP_RISE_A_STEP : -HOP_RISE_A_STEP);
    if (jumpTime >= 2) jumpTime = 0;
    if (stats->rotatingAnimation) targetAngle.z += moveJumpOffset.y * HOP_TILT;
}

void Actor::changeMoveJumpOffset(float pChange) {
    moveJumpOffset.y = std::max(moveJumpOffset.y + pChange, 0.0f);
    _positionDirty = true;
}

void Actor::setCurrentTilePosition(WorldTile& pTile) {
    currentTile = &pTile;
    currentPosition = standingPoint(pTile);
    _positionDirty = true;
}

void Actor::findCurrentTile(bool pCheckNeighbours) {
    const Vec2 position = currentPosition;
    // A creature that has not moved skips the lookup unless something has marked its tile as out
    // of date.
    if (!_currentTileDirty && position == lastLookUp) return;
    _currentTileDirty = false;
    lastLookUp = position;

    // Clamping gives a creature beyond the border the nearest edge tile. On a map 100 wide, x =
    // 120.4 becomes 99, and inside the map 3.7 is cut to 3.
    const Vec2i cell = glm::clamp(position, Vec2(0), Vec2(MapBox::width - 1, MapBox::height - 1));
    WorldTile& tile = world().GetTileSimple(cell.x, cell.y);
    currentTile = &tile;
    if (!pCheckNeighbours || Toolbox::DistVec3(currentPosition, standingPoint(tile)) < 0.5f) return;

    // On the very edge of its element, it gets the benefit of the doubt.
    if (stats->dieInWater && !core.flying && tile.Type().water) {
        currentTile = firstNeighbour(tile, /*pLiquid=*/false);
    } else if (stats->dieOnGround && !tile.Type().liquid) {
        currentTile = firstNeighbour(tile, /*pLiquid=*/true);
    }
}

bool Actor::isWithinStep(const WorldTile& pTile) const {
    return Toolbox::DistTile(*currentTile, pTile) <= SHORT_STEP;
}

bool Actor::isNearbyTile(const WorldTile& pTile) const {
    // True for the tile itself and for the eight around it, diagonals included.
    return std::abs(pTile.x - currentTile->x) <= 1 && std::abs(pTile.y - currentTile->y) <= 1;
}

bool Actor::inMapBorder() const {
    // Both ends are included, so a creature exactly at the map's width is still inside, although
    // the last tile starts one lower.
    return currentPosition.x >= 0 && currentPosition.x <= static_cast<float>(MapBox::width) && currentPosition.y >= 0 &&
           currentPosition.y <= static_cast<float>(MapBox::height);
}
