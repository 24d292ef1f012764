/*
 * Counts `timerEgg` down and, when it runs out, removes the egg whether or not `createNewUnit`
 * gave a young one to carry on its name and favourite mark.
 */
#include "creatures/components/Egg.h"

#include "creatures/Actor.h"
#include "world/MapBox.h"

namespace {

constexpr float HATCH_HEIGHT = 2;

} // namespace

void Egg::update(float pElapsed) {
    timerEgg -= pElapsed;
    if (timerEgg > 0) return;

    if (Actor* young = world().createNewUnit(actor.stats->growIntoID, actor.currentTile, HATCH_HEIGHT)) {
        young->data.firstName = actor.data.firstName;
        young->data.favorite = actor.data.favorite;
        young->beginAsNewborn();
    }
    actor.killHimself(true, AttackType::None, false);
}
