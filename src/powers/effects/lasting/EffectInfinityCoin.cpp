/*
 * Waits for the coin's animation to pass its landing frame, then shakes the screen, spawns the
 * impact and its wave, strikes the creatures and shows how many were hit. The used flag, cleared
 * by prepare, keeps the later frames of the same animation from landing the coin again.
 */
#include "powers/effects/lasting/EffectInfinityCoin.h"

#include "assets/civilisation/Race.h"
#include "creatures/Actor.h"
#include "powers/effects/BlastEffects.h"
#include "powers/effects/StackEffects.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

#include <fmt/core.h>

namespace {

/// The frame on which the coin hits the ground.
constexpr int LANDING_FRAME = 31;
constexpr float DEPTH_BELOW = 2;
constexpr float IMPACT_RAISE = 2;
constexpr float IMPACT_DEPTH_BELOW = 10;
constexpr int WAVE_RADIUS = 5;
constexpr float WAVE_SPEED = 1;
constexpr float MESSAGE_SECONDS = 3;

bool counts(const Actor& pActor) {
    return pActor.isAlive() && !pActor.isRace(RaceID::Nature) && !pActor.isRace(RaceID::Crab);
}

} // namespace

void EffectInfinityCoin::prepare(Vec3 pPosition, float pOffset, float pScale) {
    BaseEffect::prepare(pPosition, pOffset, pScale);
    spriteRenderer.position.z = spriteRenderer.position.y - DEPTH_BELOW;
    used = false;
    world().startShake(0.1f, 0.02f, 3);
}

void EffectInfinityCoin::update(float pElapsed) {
    BaseEffect::update(pElapsed);
    if (isKilled() || used || spriteAnimation.currentFrameIndex <= LANDING_FRAME) return;
    land();
}

void EffectInfinityCoin::land() {
    world().startShake(0.2f, 0.01f, 3, false, true);
    used = true;
    const Vec3 where = position() + Vec3(0, IMPACT_RAISE, 0);
    // The pool may give no impact. The wave is then left out as well, but the strike below still
    // happens.
    if (BaseEffect* impact = world().stackEffects->get("boulderImpact").spawnAt(where, 0, scale)) {
        impact->autoYZ = false;
        impact->spriteRenderer.position.z = spriteRenderer.position.z - IMPACT_DEPTH_BELOW;
        if (auto* wave = static_cast<ExplosionFlash*>(
                world().stackEffects->get("explosionWave").spawnAt(impact->position(), 0, 1))) {
            wave->startFlash(impact->position(), WAVE_RADIUS, WAVE_SPEED);
        }
    }
    const int struck = doAction();
    SelectedPowerNameTip::showNow(fmt::format("{} {}", LocalizedTextManager::getText("Infinity Coin Used"), struck),
                                  false, "top", MESSAGE_SECONDS);
}

int EffectInfinityCoin::doAction() {
    auto& creatures = world().creaturesList;
    int toStrike = 0;
    for (const auto& actor : creatures) toStrike += counts(*actor);
    // Integer division rounds the half up: 7 counted creatures give 4, and 1 gives 1.
    toStrike = (toStrike + 1) / 2;
    // This shuffles the creature list itself, which makes taking the first fitting ones below a
    // random choice.
    creatures.reorder([](std::vector<CreatureList::Slot>& pOrder) { ListExtensions::Shuffle(pOrder); });

    // Chosen first and struck after: a death can take creatures out of the list.
    std::vector<Handle<Actor>> doomed;
    for (const auto& actor : creatures) {
        if (countOf(doomed) >= toStrike) break;
        // Crabs are let in here though they did not count: with 4 others and 4 crabs, 2 are
        // struck, and both may be crabs.
        if (actor->isAlive() && !actor->isRace(RaceID::Nature)) doomed.emplace_back(actor.get());
    }
    int struck = 0;
    for (const Handle<Actor>& each : doomed) {
        Actor* actor = living(each);
        // An earlier blow may have ended this creature already. It is not counted, so the result
        // can be below toStrike.
        if (!actor) continue;
        // The added 1 keeps the damage above zero even at a health of 0.
        actor->getHit(static_cast<float>(actor->data.health) * 1000 + 1, true, AttackType::Other, nullptr, false);
        ++struck;
    }
    return struck;
}
