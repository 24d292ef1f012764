/*
 * Drives a flying actor through a small state machine: it flies, explores zones, remembers a city
 * found there and returns to strike it, or chases whoever hit it. setState performs what a state
 * begins with, such as a speed, a flight or the beam, and nextAction chooses the next state.
 * update calls nextAction only when the beam is over, the actor has stopped and actionTime has run
 * out. The beam runs on its own animation, apart from the state.
 */
#include "creatures/specials/UFO.h"

#include "assets/TerraformOptions.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "creatures/specials/Crash.h"
#include "creatures/specials/SpecialSprites.h"
#include "render/sound/Sfx.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/IslandsCalculator.h"
#include "world/tiles/TileZone.h"

#include <algorithm>

namespace {

constexpr float FLYING_SPEED = 20;
constexpr float FLYING_SPEED_MAX = 30;
constexpr float FLYING_ACCELERATION = 10;
constexpr float EXPLORING_SPEED = 10;
constexpr float CHASING_SPEED = 50;
constexpr int EXPLORING_MOVES_MIN = 3;
constexpr int EXPLORING_MOVES_MAX = 6;
constexpr int CITY_ATTACKS_MIN = 3;
constexpr int CITY_ATTACKS_MAX = 9;
constexpr int BEAM_STRIKE_FRAME = 4;
constexpr float BEAM_FRAME_SECONDS = 0.1f;
constexpr int BEAM_RADIUS = 4;

WorldTile& randomTileOf(const TileZone& pZone) {
    // The upper bound of randomInt is exclusive, so the size itself is never drawn; the zone must
    // have at least one tile.
    return *pZone.tiles[static_cast<size_t>(Toolbox::randomInt(0, static_cast<int>(pZone.tiles.size())))];
}

} // namespace

UFO::UFO(Actor& pActor) : BaseActorComponent(pActor) {
    actor.spriteAnimation.setFrames(SpecialSprites::frames("actors/p_ufo", "fly"));
    beamAnim.setFrames(SpecialSprites::frames("actors/p_ufo", "beam"));
    beamAnim.timeBetweenFrames = BEAM_FRAME_SECONDS;
    // The beam goes on while the world is paused: a pause on its striking frame would strike again and again.
    beamAnim.ignorePause = true;
    beamAnim.looped = false;
    beamAnim.create();
    hideBeam();
    setState(UfoState::Flying);
    actor.callbacks_get_hit.emplace_back([ufo = Handle(*this)](Actor&) {
        if (ufo) ufo->getHit();
    });
}

void UFO::update(float pElapsed) {
    beamAnim.update(pElapsed, world().isPaused());
    // Speed builds up only in flight, from 20 to about 30 within one second; the other states keep
    // the speed they were given.
    if (state == UfoState::Flying && speed < FLYING_SPEED_MAX) speed += FLYING_ACCELERATION * pElapsed;
    actor.curStats.speed = speed;

    // Comes before the beam and the decisions, so a dead craft does nothing but fall.
    if (!actor.isAlive()) return crash(pElapsed);
    if (beamAnim.isOn) {
        fireBeam();
        // Nothing new is decided until the beam's last frame, though a flight already begun
        // carries on beneath it.
        if (!beamAnim.isLastFrame()) return;
        hideBeam();
    }
    if (actor.core.is_moving) return;
    if (actionTime > 0) {
        actionTime -= pElapsed;
        return;
    }
    nextAction();
}

void UFO::draw(SpriteBatch& pBatch) const {
    drawOnBody(pBatch, beamRnd, -1);
}

void UFO::setState(UfoState pState, WorldTile* pTile) {
    state = pState;
    switch (pState) {
    case UfoState::Flying:
        speed = FLYING_SPEED;
        hideBeam();
        flyToCity();
        break;
    case UfoState::Exploring:
        speed = EXPLORING_SPEED;
        flyTo(randomTileOf(*actor.currentTile->zone));
        break;
    case UfoState::Attacking:
    case UfoState::AttackingUnitTarget: startBeam(); break;
    case UfoState::Dying: hideBeam(); break;
    case UfoState::GoingToUnitTarget:
        speed = CHASING_SPEED;
        if (pTile) flyTo(*pTile);
        break;
    case UfoState::Abduct: break;
    }
    // Passed on at once, so a flight just ordered does not wait for the next update to get its
    // speed.
    actor.curStats.speed = speed;
}

/// A city's land while attacks are owed to it, and anywhere on the ground otherwise.
void UFO::flyToCity() {
    City* city = cityToAttack.get();
    if (city && attacksForCity > 0) {
        if (!city->buildings.empty()) {
            const Building& building = *Toolbox::getRandom(city->buildings);
            // Each flight to the city uses up one attack. With 3 owed, three flights go there, and
            // the next finds 0, forgets the city and heads for random ground.
            --attacksForCity;
            return flyTo(randomTileOf(*building.currentTile->zone));
        }
        cityToAttack = nullptr;
    }
    flyTo(world().islandsCalculator->getRandomGround());
}

void UFO::flyTo(WorldTile& pTile) {
    actor.moveTo(pTile);
}

void UFO::nextAction() {
    if (!actor.isAlive()) return;
    // Revenge goes before the normal cycle. The list is emptied after one choice, so the other
    // attackers are forgotten unless they hit again.
    if (!aggroTargets.empty()) {
        ListExtensions::Shuffle(aggroTargets);
        Actor* target = nullptr;
        // Only creatures are chased; whatever else hit it, or has gone since, is passed over.
        for (const Handle<BaseSimObject>& each : aggroTargets) {
            BaseSimObject* attacker = living(each);
            if (attacker && attacker->isActor() && attacker->currentTile) {
                target = attacker->asActor();
                break;
            }
        }
        aggroTargets.clear();
        // It heads for the tile where the target stands now and does not follow it further; the
        // beam fires at that place on arrival.
        if (target) return setState(UfoState::GoingToUnitTarget, target->currentTile);
    }

    switch (state) {
    case UfoState::Flying: {
        const bool peaceful = world().worldLaws->world_law_peaceful_monsters.boolVal;
        // Attacking lasts only for this call: it starts the beam, and Exploring right below leaves
        // the beam on, so the craft strikes while it moves off.
        if (cityToAttack && actor.currentTile->building && !peaceful) setState(UfoState::Attacking);
        // Yields 3 to 6. Without a city or a hit, 3 ticks make four moves: the one started here
        // and one for each tick.
        exploringTicks = Toolbox::randomInt(EXPLORING_MOVES_MIN, EXPLORING_MOVES_MAX + 1);
        setState(UfoState::Exploring);
        break;
    }
    case UfoState::Exploring:
        if (exploringTicks > 0) {
            --exploringTicks;
            if (City* city = actor.currentTile->zone->city.get()) {
                cityToAttack = city;
                // Drawn afresh, 3 to 9, each time an exploring step ends over a city's zone, even
                // if attacks were still owed.
                attacksForCity = Toolbox::randomInt(CITY_ATTACKS_MIN, CITY_ATTACKS_MAX + 1);
            }
            setState(cityToAttack ? UfoState::Flying : UfoState::Exploring);
        } else {
            setState(UfoState::Flying);
        }
        break;
    case UfoState::GoingToUnitTarget: setState(UfoState::AttackingUnitTarget); break;
    case UfoState::AttackingUnitTarget: setState(UfoState::Flying); break;
    case UfoState::Attacking:
    case UfoState::Abduct:
    case UfoState::Dying: break;
    }
}

void UFO::getHit() {
    // A hit breaks off flying or exploring with an immediate decision, while a chase or a strike
    // goes on. The attacker joins the list afterwards, so it is considered at the following
    // decision.
    if (state == UfoState::Flying || state == UfoState::Exploring) nextAction();
    if (actor.attackedBy) aggroTargets.push_back(actor.attackedBy);
}

void UFO::click() {
    if (!beamAnim.isOn) startBeam();
}

void UFO::startBeam() {
    // The animation does not loop, so it has to be rewound; left on its last frame, the beam would
    // be over on the next update.
    beamAnim.resetAnim();
    beamAnim.isOn = true;
    beamRnd.enabled = true;
    Sfx::play("ufoAttack", actor.currentPosition.x, actor.currentPosition.y);
}

void UFO::hideBeam() {
    beamAnim.isOn = false;
    beamRnd.enabled = false;
}

template <class Action>
void UFO::forBeamTiles(Action pAction) const {
    const WorldTile& centre = *actor.currentTile;
    // Offsets run from -4 to 3 on both axes and are then cut to a distance of 4: the tile 4 to the
    // left is included, the one 4 to the right is not visited. Tiles outside the map are skipped.
    for (int i = 0; i < 2 * BEAM_RADIUS; ++i) {
        for (int j = -BEAM_RADIUS; j < BEAM_RADIUS; ++j) {
            WorldTile* tile = world().GetTile(centre.x + j, centre.y + i - BEAM_RADIUS);
            if (tile && Toolbox::DistTile(centre, *tile) <= BEAM_RADIUS) pAction(*tile);
        }
    }
}

std::vector<WorldTile*> UFO::beamTiles() const {
    std::vector<WorldTile*> tiles;
    forBeamTiles([&](WorldTile& pTile) { tiles.push_back(&pTile); });
    return tiles;
}

/// Every step that shows the striking frame strikes.
void UFO::fireBeam() {
    // The strike repeats while the frame shows: 0.1 seconds at 50 updates a second hits the tiles
    // about five times.
    if (beamAnim.currentFrameIndex != BEAM_STRIKE_FRAME) return;
    forBeamTiles([this](WorldTile& pTile) { attackTile(pTile); });
}

// A radius of 0: the beam burns and hurts on its own tile without blasting it.
void UFO::attackTile(WorldTile& pTile) {
    world().damageWorld(pTile, 0, *TerraformPreset::ufo_attack);
}

void UFO::crash(float pElapsed) {
    hideBeam();
    actor.updateFall(pElapsed);
    // Called on each update after death, so the fall goes on step by step and the explosion waits
    // for the ground.
    if (actor.zPosition.y > 0) return;

    Crash::landHard(actor, *TerraformPreset::ufo_explosion);
}
