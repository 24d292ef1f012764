// The plague, which passes from the sick to those who stand near them.
#include "creatures/Actor.h"
#include "world/regions/MapChunk.h"
#include "world/tiles/WorldTile.h"

namespace {

constexpr float SPREAD_CHANCE = 0.05f;
constexpr float SPREAD_DISTANCE = 6;

} // namespace

void Actor::tickPlagueInfection() {
    spawnParticle(Toolbox::color_plague);
    if (!Toolbox::randomChance(SPREAD_CHANCE)) return;

    // Only the chunk underfoot is searched, so neighbours across its border are spared. For one
    // creature in reach the chance per call is 0.05 * 0.5, or 2.5 percent. The carrier itself is
    // not left out, which matters for healthy rats.
    for (const KingdomObjects& group : currentTile->chunk->objectsByKingdom()) {
        for (const Handle<BaseSimObject>& each : group.objects) {
            Actor* other = living(each) ? each->asActor() : nullptr;
            if (!other || Toolbox::randomBool()) continue;
            if (Toolbox::DistVec3(other->currentPosition, currentPosition) <= SPREAD_DISTANCE)
                other->addTrait(Trait::plague);
        }
    }
}
