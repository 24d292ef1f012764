/*
 * Runs a bee on two tracks that share `state`. `update` adjusts the height bit by bit, while
 * `updateBee` takes one decision at a time: turn into a flower, carry pollen home, or take the
 * next step from Idle to Moving to Collecting and back to Idle. `pollen` grows at the end of a
 * collecting step and is emptied at the hive.
 */
#include "creatures/components/Bee.h"

#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/Beehive.h"
#include "creatures/Actor.h"
#include "creatures/components/HoverModule.h"
#include "creatures/tasks/ActorTool.h"
#include "world/MapBox.h"

namespace {

constexpr int FULL_LOAD = 3;
constexpr float HIVE_REST_SECONDS = 3;
constexpr float MIN_COLLECT_SECONDS = 4;
constexpr float MAX_COLLECT_SECONDS = 10;

} // namespace

Bee::Bee(Actor& pActor) : BaseActorComponent(pActor), hoverModule(*pActor.getComponent<HoverModule>()) {}

void Bee::update(float pElapsed) {
    if (state == BeeState::Collecting && !actor.core.is_moving) {
        hoverModule.hoverState = HoverState::Down;
        actor.changeMoveJumpOffset(-HoverModule::SPEED * pElapsed);
    } else {
        hoverModule.hoverState = HoverState::Up;
        if (actor.moveJumpOffset.y < actor.stats->hovering_max)
            actor.changeMoveJumpOffset(HoverModule::SPEED * pElapsed);
    }
}

void Bee::updateBee() {
    Building* hive = living(actor.homeBuilding);
    if (!hive) actor.setHomeBuilding(nullptr);

    if (!hive && actor.currentTile->Type().canGrowFlowers) return becomeFlower();
    // Without a hive a full load changes nothing, and the bee goes on visiting flowers.
    if (hive && pollen >= FULL_LOAD) return deliverPollen(*hive);
    visitFlowers();
}

void Bee::becomeFlower() {
    WorldTile& tile = *actor.currentTile;
    world().terraformTile2(tile, *tile.Type().flowersType, *TerraformPreset::flash);
    actor.killHimself(true, AttackType::None, false);
}

void Bee::deliverPollen(Building& pHive) {
    // The load is kept until the bee is over its hive; until then each decision sends it there
    // again.
    if (actor.currentTile->building != &pHive) return actor.goTo(*pHive.currentTile);
    // The whole load makes one honey, be it 3 pollen or the 5 of a bee that was long homeless.
    pollen = 0;
    if (Beehive* store = pHive.getComponent<Beehive>()) ++store->honey;
    actor.core.timer_action = HIVE_REST_SECONDS;
}

void Bee::visitFlowers() {
    WorldTile& here = *actor.currentTile;
    switch (state) {
    case BeeState::Idle:
        if (WorldTile* flower = ActorTool::getTileNearby(ActorTarget::Flowers, *here.chunk)) {
            actor.goTo(*flower);
            state = BeeState::Moving;
        } else {
            randomFly();
        }
        break;
    case BeeState::Moving:
        state = BeeState::Collecting;
        actor.core.timer_action = Toolbox::randomFloat(MIN_COLLECT_SECONDS, MAX_COLLECT_SECONDS);
        break;
    case BeeState::Collecting:
        // The tile is looked at again after the wait. If its flowers are gone, the round ends
        // without pollen.
        if (here.Type().flowers) {
            ++pollen;
            here.pollinate();
        }
        actor.core.timer_action = 0;
        state = BeeState::Idle;
        break;
    }
}

void Bee::randomFly() {
    const MapChunk& chunk = *actor.currentTile->chunk;
    WorldTile* goal = ActorTool::getTileNearby(ActorTarget::RandomGroundTile, chunk);
    actor.goTo(goal ? *goal : *ActorTool::getTileNearby(ActorTarget::RandomTile, chunk));
}
