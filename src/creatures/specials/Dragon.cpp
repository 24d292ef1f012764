/*
 * Drives one actor through its states, with the sprite animation as the clock. update deals the
 * damage of the attack frames, holds back while the actor moves or actionTime runs, and otherwise
 * asks nextAction, which acts only when the animation has come round to its first frame. There a
 * hit is answered first, then a landing, and last a weighted draw decides. setState sets height,
 * timers and sprite together, and for Fly also the destination. getHit, called back by the actor,
 * only leaves notes that later choices read: a target, a city, the attacks owed and a flag.
 */
#include "creatures/specials/Dragon.h"

#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/specials/SpecialSprites.h"
#include "platform/core/Log.h"
#include "powers/FallingPixels.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/regions/IslandsCalculator.h"
#include "world/tiles/TileZone.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

constexpr float FLYING_HITBOX = 8;
constexpr float GROUND_HITBOX = 2;
constexpr int CITY_ATTACKS_MIN = 4;
constexpr int CITY_ATTACKS_MAX = 12;
constexpr float SLEEP_SECONDS_MIN = 10;
constexpr float SLEEP_SECONDS_MAX = 80;
constexpr float IDLE_SECONDS_MIN = 1;
constexpr float IDLE_SECONDS_MAX = 3;
constexpr float FLIGHT_RANGE = 100;
constexpr int FLIGHT_DRAWS = 50;
constexpr int SLIDE_FRAME = 7;
constexpr int LAND_ATTACK_FRAME = 5;
constexpr int LAND_ATTACK_RADIUS = 10;
constexpr int LAND_ATTACK_REACH = 9;
constexpr int SLIDE_FORCE_RADIUS = 2;
constexpr int MAX_LAND_ATTACKS_BEFORE_UP = 2;
constexpr float CITY_CHANCE = 0.2f;
constexpr int SLEEPY_AFTER = 10;
constexpr int BUILDING_DAMAGE = 10;
// Fire or acid spattering from a struck tile, and the blood of a dying dragon thrown a little higher.
constexpr float SPATTER_FORCE_MIN = 0.05f;
constexpr float SPATTER_FORCE_MAX = 0.5f;
constexpr float SPATTER_UP_MIN = 0.05f;
constexpr float SPATTER_UP_MAX = 0.75f;
constexpr float BLOOD_UP_MAX = 1;
constexpr int BLOOD_ROUNDS = 25;

// Indexed by the value of DragonState, so the order must match the enum. The names also make up
// the frame names of the sheets.
constexpr std::array<std::string_view, 10> STATE_NAMES{"Fly",     "LandAttack", "Death", "SleepStart", "SleepLoop",
                                                       "SleepUp", "Landing",    "Slide", "Up",         "Idle"};

// The zone must hold at least one tile. The index relies on randomInt leaving out its upper bound,
// as does the draw in chooseByWeight.
WorldTile& randomTileOf(const TileZone& pZone) {
    return *pZone.tiles[static_cast<size_t>(Toolbox::randomInt(0, static_cast<int>(pZone.tiles.size())))];
}

/// Equal entries weigh as many times as they stand.
struct Candidates {
    std::array<DragonState, 16> list{};
    int count = 0;

    // Nothing checks the capacity of 16. The fullest draws in chooseByWeight add 8 entries, for
    // example Up, LandAttack, three SleepStart and three Idle.
    void add(DragonState pState, int pTimes = 1) {
        for (int i = 0; i < pTimes; ++i) list[static_cast<size_t>(count++)] = pState;
    }
};

} // namespace

const DragonAsset& DragonAsset::of(bool pZombie) {
    // Captures nothing and builds a whole table from one sheet, so both kinds share the code and
    // differ only in the path.
    static const auto load = [](std::string_view pSheet) {
        DragonAsset asset;
        for (size_t i = 0; i < asset.list.size(); ++i) {
            DragonAssetContainer& container = asset.list[i];
            container.name = STATE_NAMES[i];
            container.id = static_cast<DragonState>(i);
            // The sheets name a state's frames as the state, with a small first letter: "landAttack_0".
            std::string frameName = container.name;
            frameName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(frameName[0])));
            container.frames = SpecialSprites::frames(pSheet, frameName);
        }
        return asset;
    };
    static const DragonAsset normal = load("actors/p_dragon");
    static const DragonAsset zombie = load("actors/p_zombie_dragon");
    return pZombie ? zombie : normal;
}

Dragon::Dragon(Actor& pActor) : BaseActorComponent(pActor) {
    ignoredKingdoms = {isZombie() ? "undead" : "dragons"};
    dragonAsset = &DragonAsset::of(isZombie());
    // The callback is kept by the actor and may outlive this component, so it holds a Handle and
    // does nothing once the dragon is gone.
    actor.callbacks_get_hit.emplace_back([dragon = Handle(*this)](Actor&) {
        if (dragon) dragon->getHit();
    });
    // Must come last: setState reads dragonAsset, and Fly sends the actor off at once, which needs
    // its current tile.
    setState(DragonState::Fly);
}

bool Dragon::isZombie() const {
    return actor.haveTrait(Trait::zombie);
}

void Dragon::update(float pElapsed) {
    const UnitSpriteAnimation& animation = actor.spriteAnimation;
    // Leaving the first frame is remembered here. When nextAction later sees the first frame again
    // with this flag set, the animation has run through once.
    if (!animation.isFirstFrame()) animationDoneOnce = true;
    // Death cancels a running wait, so a sleeping or idling dragon does not sit out its time
    // before it falls.
    if (!actor.isAlive()) actionTime = -1;

    // These frames are checked before the return for a moving actor below, so a swoop does its
    // damage in motion too.
    if (state == DragonState::Slide && animation.currentFrameIndex == SLIDE_FRAME) {
        slideAttack();
    } else if (state == DragonState::LandAttack && animation.currentFrameIndex == LAND_ATTACK_FRAME) {
        landAttack();
    } else if (state == DragonState::Death && animation.isLastFrame()) {
        return dieOut();
    }
    if (actor.isDestroyed() || actor.core.is_moving) return;
    // Over anything but ground there is no waiting: an idle or sleep timer is dropped, and
    // nextAction is asked in this same update.
    if (shouldFly()) {
        actionTime = 0;
    } else if (actionTime > 0) {
        actionTime -= pElapsed;
        return;
    }
    nextAction();
}

void Dragon::slideAttack() {
    forAttackRange(actor.flip, [this](WorldTile& pTile) {
        // Half of the strip is hit at random, about 70 of its 140 tiles when it lies wholly on the
        // map.
        if (!Toolbox::randomBool()) return false;
        world().applyForce(pTile, SLIDE_FORCE_RADIUS, actor.curStats.knockback, true, false,
                           static_cast<int>(actor.curStats.damage), ignoredKingdoms, &actor);
        attackTile(&pTile);
        // False keeps the walk going, since true would end it at this tile.
        return false;
    });
}

void Dragon::landAttack() {
    ++landAttacks;
    const WorldTile& centre = *actor.currentTile;
    // The box reaches one row above the dragon and ten below, and from ten columns left to nine
    // right. The distance test then trims it, and half of the tiles are skipped at random.
    for (int dy = 1; dy >= -LAND_ATTACK_RADIUS; --dy) {
        for (int dx = -LAND_ATTACK_RADIUS; dx < LAND_ATTACK_RADIUS; ++dx) {
            if (!Toolbox::randomBool()) continue;
            WorldTile* tile = world().GetTile(centre.x + dx, centre.y + dy);
            if (tile && Toolbox::DistTile(centre, *tile) <= LAND_ATTACK_REACH) attackTile(tile);
        }
    }
    // The push is a single one from the centre, after the loop, while the loop itself only marks
    // tiles and harms buildings.
    world().applyForce(*actor.currentTile, LAND_ATTACK_RADIUS, actor.curStats.knockback, true, false,
                       static_cast<int>(actor.curStats.damage), ignoredKingdoms, &actor);
}

/// The last frame of its death: what its blood does, once, and then the body darkens away.
void Dragon::dieOut() {
    // update comes here again on later calls while the last frame stands, so the flag keeps the
    // blood to one time and only the darkening goes on.
    if (!std::exchange(_died, true)) {
        if (actor.haveTrait(Trait::infected)) {
            actor.removeTrait(Trait::infected);
            world().turnIntoZombie(actor);
        }
        if (actor.haveTrait(Trait::acid_blood)) acidBloodExplosion();
        if (actor.haveTrait(Trait::fire_blood)) fireBloodExplosion();
    }
    actor.updateDeadBlackAnimation();
}

// May call itself: Fly becomes Landing above a revenge target, and Landing becomes Up over
// anything but ground. The inner call then does all the sprite work, hence the returns. The chain
// ends at Up at the latest.
void Dragon::setState(DragonState pState) {
    state = pState;
    animationDoneOnce = false;
    // Grounded is the starting point for all states; Fly, Slide and Up raise it again below.
    setFlying(false);
    // Counts state changes since the last sleep. It stands still for a zombie, which therefore
    // does not reach the count that chooseByWeight asks for before sleeping.
    if (!isZombie()) ++sleepy;

    switch (pState) {
    case DragonState::Fly:
        setFlying(true);
        // A dead target is dropped on take-off. Until then the handle may still be set, and it
        // keeps the dragon from sleeping.
        if (actorToAttack && !actorToAttack->isAlive()) actorToAttack = nullptr;
        if (revengeTargetHere()) return setState(DragonState::Landing);
        flyAway();
        break;
    case DragonState::LandAttack: Sfx::play("dragonAttack", actor.currentPosition.x, actor.currentPosition.y); break;
    case DragonState::Death: break;
    case DragonState::SleepStart:
    case DragonState::SleepUp:
        sleepy = 0;
        actor.flip = false;
        break;
    case DragonState::SleepLoop:
        sleepy = 0;
        actor.flip = false;
        actionTime = Toolbox::randomFloat(SLEEP_SECONDS_MIN, SLEEP_SECONDS_MAX);
        break;
    case DragonState::Landing:
        if (shouldFly()) return setState(DragonState::Up);
        break;
    case DragonState::Slide:
        Sfx::play("dragonSwoop", actor.currentPosition.x, actor.currentPosition.y);
        setFlying(true);
        break;
    case DragonState::Up:
        actionTime = 0;
        // A new take-off clears the count that reactToHit compares with its limit.
        landAttacks = 0;
        setFlying(true);
        break;
    case DragonState::Idle: actionTime = Toolbox::randomFloat(IDLE_SECONDS_MIN, IDLE_SECONDS_MAX); break;
    }

    const DragonAssetContainer& animation = dragonAsset->getAsset(pState);
    UnitSpriteAnimation& sprite = actor.spriteAnimation;
    sprite.setFrames(animation.frames);
    sprite.timeBetweenFrames = animation.speed;
    // Other states loop because nextAction waits for the first frame to come back. Death stops at
    // its last frame, which is what sends update to dieOut.
    sprite.looped = pState != DragonState::Death;
    sprite.isOn = true;
    sprite.resetAnim();
}

/// The city it owes attacks, or random ground, near by when it can.
void Dragon::flyAway() {
    WorldTile* destination = nullptr;
    City* city = cityToAttack.get();
    if (attacksForCity > 0 && city) {
        if (!city->buildings.empty()) {
            destination = &randomTileOf(*Toolbox::getRandom(city->buildings)->currentTile->zone);
            --attacksForCity;
        } else {
            // A city without buildings is forgotten, and the search below picks random ground
            // instead.
            cityToAttack = nullptr;
        }
    }
    // Up to 51 tries, 0 to 50. The last is taken however far it lies, so destination is not null
    // at moveTo.
    for (int draw = 0; !destination && draw <= FLIGHT_DRAWS; ++draw) {
        WorldTile& ground = world().islandsCalculator->getRandomGround();
        const bool near = Toolbox::DistTile(ground, *actor.currentTile) <= FLIGHT_RANGE;
        if (near || draw == FLIGHT_DRAWS) destination = &ground;
    }
    actor.moveTo(*destination);
}

// The target must stand on the very tile the dragon is over, and that tile must be ground, since
// the dragon could not land there otherwise.
Actor* Dragon::revengeTargetHere() const {
    Actor* target = living(actorToAttack);
    if (!target || !target->currentTile || shouldFly()) return nullptr;
    return target->currentTile == actor.currentTile ? target : nullptr;
}

// Order matters here: death goes before a hit, a hit before a landing, and the weighted draw comes
// only when the others declined.
void Dragon::nextAction() {
    const UnitSpriteAnimation& animation = actor.spriteAnimation;
    if (!animation.isFirstFrame() || !animationDoneOnce) return;

    if (!actor.isAlive()) {
        // A dragon that dies in the air plays Landing first. That state clears flying, so when its
        // animation has come round the next call goes on to Death.
        if (actor.core.flying) return setState(DragonState::Landing);
        if (state != DragonState::Death) setState(DragonState::Death);
        return;
    }
    if (_justGotHit && reactToHit()) return;
    if (state == DragonState::Landing && decideAfterLanding()) return;
    chooseByWeight();
}

// In states not listed the flag stays set, so the hit is answered later, once one of the listed
// states is reached.
bool Dragon::reactToHit() {
    switch (state) {
    case DragonState::LandAttack:
    case DragonState::SleepUp:
    case DragonState::Idle:
        if (landAttacks > MAX_LAND_ATTACKS_BEFORE_UP || shouldFly()) {
            // The flag is left set on purpose of the next step: after three land attacks a hit
            // sends it Up, and from Up the same hit is then answered with a Slide.
            setState(DragonState::Up);
        } else {
            _justGotHit = false;
            setState(DragonState::LandAttack);
        }
        return true;
    case DragonState::Fly:
    case DragonState::Up:
        setState(DragonState::Slide);
        _justGotHit = false;
        return true;
    default: return false;
    }
}

// Returns false to leave the choice to chooseByWeight, which is the usual end over ground without
// revenge or a city attack.
bool Dragon::decideAfterLanding() {
    if (revengeTargetHere()) {
        setState(DragonState::LandAttack);
        return true;
    }
    if (attacksForCity > 0 && cityToAttack && Toolbox::randomChance(CITY_CHANCE)) {
        // setState turns a landing over anything but ground into Up, so this holds only if the
        // tile under the dragon has changed since the landing began.
        if (shouldFly()) {
            // Together with the city chance, a slide comes in at most one landing of ten: 0.2
            // times one half.
            if (hasTargetsForSlide() && Toolbox::randomBool()) {
                setState(DragonState::Slide);
                --attacksForCity;
                return true;
            }
        } else {
            setState(DragonState::LandAttack);
            --attacksForCity;
            return true;
        }
    }
    if (!shouldFly()) return false;
    setState(DragonState::Fly);
    return true;
}

void Dragon::chooseByWeight() {
    // It sleeps only without a target or a city on its mind, and with no more than one unit listed
    // on its tile.
    _canSleep = !actorToAttack && !cityToAttack && actor.currentTile->units.size() <= 1;
    const bool overGround = !shouldFly();

    Candidates candidates;
    switch (state) {
    case DragonState::SleepStart: candidates.add(DragonState::SleepLoop); break;
    case DragonState::SleepLoop:
        candidates.add(DragonState::SleepLoop);
        candidates.add(DragonState::SleepUp);
        break;
    case DragonState::SleepUp:
        if (_canSleep) candidates.add(DragonState::SleepStart);
        candidates.add(DragonState::Up);
        candidates.add(DragonState::Idle);
        break;
    case DragonState::Fly:
    case DragonState::Slide:
    case DragonState::Up:
        // From Fly over ground the draw holds six Fly, one Landing and one Slide, so it lands one
        // time in eight. Over water Landing is missing and Fly has five of six. Up never goes
        // straight to Landing, nor Slide to another Slide.
        if (overGround) {
            candidates.add(DragonState::Fly);
            if (state != DragonState::Up) candidates.add(DragonState::Landing);
        }
        candidates.add(DragonState::Fly, 5);
        if (state != DragonState::Slide) candidates.add(DragonState::Slide);
        break;
    case DragonState::LandAttack:
    case DragonState::Landing:
    case DragonState::Idle:
        candidates.add(DragonState::Up);
        candidates.add(DragonState::LandAttack);
        // When it may sleep, SleepStart has three of eight entries. Otherwise Idle has three of
        // five.
        if (_canSleep && sleepy > SLEEPY_AFTER) candidates.add(DragonState::SleepStart, 3);
        candidates.add(DragonState::Idle, 3);
        break;
    case DragonState::Death: break;
    }

    // Only Death adds no candidate. Returning here also keeps the draw from an empty range.
    if (candidates.count == 0) {
        Log::info("no possible actions for current state : {}", STATE_NAMES[static_cast<size_t>(state)]);
        return;
    }
    setState(candidates.list[static_cast<size_t>(Toolbox::randomInt(0, candidates.count))]);
}

void Dragon::setFlying(bool pValue) {
    actor.core.flying = pValue;
    actor.hitboxZ = pValue ? FLYING_HITBOX : GROUND_HITBOX;
}

bool Dragon::shouldFly() const {
    // A dead dragon need not stay up, so its Landing over water is not turned back into Up.
    return actor.isAlive() && !actor.currentTile->Type().ground;
}

void Dragon::getHit() {
    if (BaseSimObject* attacker = actor.attackedBy.get()) {
        // The first attacker is kept as long as it lives, while the city below is replaced at
        // every hit with a known attacker.
        if (attacker->isActor() && !living(actorToAttack)) actorToAttack = attacker->asActor();
        // May be null for an attacker without a city. The attacks are counted anyway, so readers
        // of attacksForCity must test the city too.
        cityToAttack = attacker->city;
        attacksForCity = Toolbox::randomInt(CITY_ATTACKS_MIN, CITY_ATTACKS_MAX);
    }
    // Ends the wait, but the answer still comes only when the current animation is back at its
    // first frame.
    actionTime = 0;
    _justGotHit = true;
}

void Dragon::clickToWakeup() {
    // Clears the wait only; the change of state is left to nextAction.
    if (state == DragonState::SleepStart || state == DragonState::SleepLoop) actionTime = 0;
}

void Dragon::attackTile(WorldTile* pTile) {
    if (!pTile) return;
    if (isZombie()) {
        pTile->setAcid();
    } else {
        pTile->setFire(true);
        // The building takes its damage without an attacker being named. A zombie's acid does not
        // call this.
        if (Building* building = pTile->building) building->getHit(BUILDING_DAMAGE, true, AttackType::Other, nullptr);
    }
    if (Toolbox::randomBool()) {
        const float force = Toolbox::randomFloat(SPATTER_FORCE_MIN, SPATTER_FORCE_MAX);
        const float upward = Toolbox::randomFloat(SPATTER_UP_MIN, SPATTER_UP_MAX);
        world().fallingPixels->spawnBurstPixel(*pTile, isZombie() ? "acid" : "fire", force, upward, true, 0.01f, true,
                                               -1);
    }
}

// Defined here and not in the header, so other source files cannot instantiate it and use
// attackRange instead.
template <class Action>
bool Dragon::forAttackRange(bool pFlip, Action pAction) const {
    const WorldTile& here = *actor.currentTile;
    // With the dragon at x 100, a flipped strip runs from 60 to 94 and an unflipped one from 105
    // to 139. Tiles past the map's edge are skipped.
    const int first = pFlip ? here.x - 40 : here.x + 5;
    for (int y = here.y + 2; y >= here.y - 1; --y) {
        for (int x = first; x < first + 35; ++x) {
            WorldTile* tile = world().GetTile(x, y);
            if (tile && pAction(*tile)) return true;
        }
    }
    return false;
}

std::vector<WorldTile*> Dragon::attackRange(bool pFlip) const {
    std::vector<WorldTile*> tiles;
    forAttackRange(pFlip, [&](WorldTile& pTile) {
        tiles.push_back(&pTile);
        return false;
    });
    return tiles;
}

/// A standing building, or a creature on the ground that it does not spare.
bool Dragon::hasTarget(const WorldTile& pTile) const {
    if (const Building* building = pTile.building; building && building->isAlive() && !building->isRuin()) return true;
    for (const Handle<Actor>& each : pTile.units) {
        const Actor* unit = living(each);
        // Units above the ground are out of reach and do not count.
        if (!unit || unit->zPosition.y > 0) continue;
        const Kingdom* kingdom = unit->kingdom;
        // A unit without a kingdom cannot be on the spared list, so it counts as a target.
        if (!kingdom || std::find(ignoredKingdoms.begin(), ignoredKingdoms.end(), kingdom->id) == ignoredKingdoms.end())
            return true;
    }
    return false;
}

bool Dragon::hasTargetsForSlide() const {
    return forAttackRange(actor.flip, [this](const WorldTile& pTile) { return hasTarget(pTile); });
}

void Dragon::acidBloodExplosion() {
    burstBlood("acid");
}

void Dragon::fireBloodExplosion() {
    burstBlood("fire");
}

void Dragon::burstBlood(std::string_view pType) {
    if (!actor.currentTile) return;
    WorldTile& here = *actor.currentTile;
    auto spatter = [pType](WorldTile& pFrom) {
        const float force = Toolbox::randomFloat(SPATTER_FORCE_MIN, SPATTER_FORCE_MAX);
        const float upward = Toolbox::randomFloat(SPATTER_UP_MIN, BLOOD_UP_MAX);
        world().fallingPixels->spawnBurstPixel(pFrom, pType, force, upward, true, 0.01f, true, -1);
    };
    // Each round gives the tile and its neighbours an even chance. With eight neighbours that
    // makes about 112 drops out of 225.
    for (int round = 0; round < BLOOD_ROUNDS; ++round) {
        if (Toolbox::randomBool()) spatter(here);
        for (WorldTile* neighbour : here.neighboursAll) {
            if (Toolbox::randomBool()) spatter(*neighbour);
        }
    }
}
