/*
 * Scores how one civilisation sees another by adding up separate reasons, each worked out by a
 * small helper or read straight from the two kingdoms. A target that is not an ally skips all of
 * this and gets one fixed score. The view runs one way: swapping the two kingdoms can give a
 * different total.
 */
#include "civilisation/kingdoms/KingdomOpinion.h"

#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

namespace {

constexpr int AT_WAR = -100;
// Being far away and both having wars, at 50 each, together just cancel this.
constexpr int IS_SUPREME = -100;
constexpr int BOTH_HAVE_WARS = 50;
constexpr int FAR_AWAY = 50;
constexpr int NEARBY = -30;
constexpr int NEAREST = -60;
constexpr int SAME_RACE = 5;
constexpr int HATED_RACE = -20;
constexpr int WORST_LAND_ENVY = -20;

constexpr int FAR_AWAY_TILES = 60;
constexpr int POWER_PER_POINT = 10;
constexpr int ZONES_PER_POINT = 5;

// Only a stronger target earns points, and a weaker one costs none: powers of 20 against 57 give
// 37 / 10, so 3.
int ofPower(const Kingdom& pMain, const Kingdom& pTarget) {
    const int lead = DiplomacyManager::powerOf(pTarget) - DiplomacyManager::powerOf(pMain);
    return std::max(lead, 0) / POWER_PER_POINT;
}

int ofTraits(const Kingdom& pMain, const Kingdom& pTarget) {
    if (!pMain.king || !pTarget.king) return 0;
    return AssetManager::traits.checkTraitsMod(pTarget.king->s_traits, pMain.king->s_traits);
}

// Never above 0: with 30 zones against 72, -42 / 5 gives -8, and from 100 zones behind it stays at
// -20.
int ofZones(const Kingdom& pMain, const Kingdom& pTarget) {
    return std::clamp((pMain.countZones() - pTarget.countZones()) / ZONES_PER_POINT, WORST_LAND_ENVY, 0);
}

// The fraction is cut off, so 59.9 tiles still count as near. The nearest kingdom is looked for
// only within that range.
int ofDistance(const Kingdom& pMain, const Kingdom& pTarget) {
    if (static_cast<int>(pMain.distanceBetweenKingdom(pTarget)) >= FAR_AWAY_TILES) return FAR_AWAY;
    return pMain.nearestOf(world().kingdoms->list_civs) == &pTarget ? NEAREST : NEARBY;
}

// Two kingdoms without a race also compare equal. Hatred is asked of `pMain`'s race alone.
int ofRace(const Kingdom& pMain, const Kingdom& pTarget) {
    if (pMain.race == pTarget.race) return SAME_RACE;
    return pMain.race && pTarget.race && pMain.race->hates(*pTarget.race) ? HATED_RACE : 0;
}

} // namespace

KingdomOpinion KingdomOpinion::calculate(const Kingdom& pMain, const Kingdom& pTarget) {
    if (!listContains(pMain.civs_allies, &pTarget)) return {._in_war = AT_WAR, ._opinion_total = AT_WAR};

    // It is enough that each has some civilisation as an enemy; it need not be the same one.
    const bool bothHaveWars = !pMain.civs_enemies.empty() && !pTarget.civs_enemies.empty();
    KingdomOpinion opinion{._opinion_is_supreme =
                               world().kingdoms->diplomacyManager.kingdom_supreme == &pTarget ? IS_SUPREME : 0,
                           ._opinion_power = ofPower(pMain, pTarget),
                           ._opinion_king = pTarget.king ? pTarget.king->curStats.diplomacy : 0,
                           ._opinion_traits = ofTraits(pMain, pTarget),
                           ._opinion_zones = ofZones(pMain, pTarget),
                           ._opinion_same_wars = bothHaveWars ? BOTH_HAVE_WARS : 0,
                           ._opinion_distance = ofDistance(pMain, pTarget),
                           ._opinion_race = ofRace(pMain, pTarget)};
    // `_in_war` stays 0 here. For the nearest neighbour of the same race, with all else even, the
    // total is -60 + 5 = -55.
    opinion._opinion_total = opinion._opinion_is_supreme + opinion._opinion_power + opinion._opinion_king +
                             opinion._opinion_traits + opinion._opinion_zones + opinion._opinion_same_wars +
                             opinion._opinion_distance + opinion._opinion_race;
    return opinion;
}
