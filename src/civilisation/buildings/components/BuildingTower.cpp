/*
 * Fires a projectile at the nearest hostile object whenever its countdown runs out. update sets
 * the pace, checkEnemies shoots, and findTarget walks the chunks around the tower, passing one
 * Nearest through searchChunk so that the best find carries over from chunk to chunk.
 */
#include "civilisation/buildings/components/BuildingTower.h"

#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "powers/effects/StackEffects.h"
#include "world/MapBox.h"
#include "world/regions/MapChunkManager.h"

#include <limits>

namespace {

/// It waits this long between shots, and up to as long again.
constexpr float CHECK_SECONDS = 3;
constexpr float RECOIL_SECONDS = 0.1f;

// The chunks that it watches, counted from its own along either axis.
constexpr int FIRST_CHUNK = -2;
// Both ends are included: a tower in chunk 5 watches chunks 3 to 6, a square of four by four.
constexpr int LAST_CHUNK = 1;

struct Nearest {
    BaseSimObject* object = nullptr;
    float distance = std::numeric_limits<float>::max();
};

void searchChunk(const MapChunk& pChunk, const Building& pTower, Nearest& pNearest) {
    for (const KingdomObjects& group : pChunk.objectsByKingdom()) {
        if (!pTower.kingdom->isHostileTo(*group.kingdom)) continue;
        for (const Handle<BaseSimObject>& object : group.objects) {
            // Handles of objects that are gone are empty.
            if (!object) continue;
            const float distance = Toolbox::DistTile(*pTower.currentTile, *object->currentTile);
            // Strictly nearer, so among equals the first one found stays.
            if (distance < pNearest.distance) pNearest = {object.get(), distance};
        }
    }
}

} // namespace

void BuildingTower::update(float pElapsed) {
    if (!countdownFires(check_enemies_timeout, pElapsed, CHECK_SECONDS)) return;
    // Added to the restarted countdown, so towers built together do not keep firing together.
    check_enemies_timeout += Toolbox::randomFloat(0, CHECK_SECONDS);
    checkEnemies();
}

void BuildingTower::checkEnemies() {
    const BaseSimObject* target = findTarget();
    if (!target) return;
    building.startShake(RECOIL_SECONDS);
    const Vec3 top = building.currentPosition + Vec3(0, building.stats->tower_projectile_offset, 0);
    // Aims at the tile where the target stands now; only that position is passed on.
    world().stackEffects->startProjectile(top, target->currentTile->posV3(), *building.stats->towerProjectile);
}

BaseSimObject* BuildingTower::findTarget() const {
    // searchChunk reads the kingdom without a test, so a tower without one stops here.
    if (!building.kingdom) return nullptr;
    const MapChunk& home = *building.currentTile->chunk;
    Nearest nearest;
    for (int x = home.x + FIRST_CHUNK; x <= home.x + LAST_CHUNK; ++x) {
        for (int y = home.y + FIRST_CHUNK; y <= home.y + LAST_CHUNK; ++y) {
            // Places off the map have no chunk and are skipped.
            if (const MapChunk* chunk = world().mapChunkManager->Get(x, y)) searchChunk(*chunk, building, nearest);
        }
    }
    return nearest.object;
}
