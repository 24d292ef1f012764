// How loyal a city is to its kingdom, and how it changes hands.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/tiles/ZoneCalculator.h"

namespace {

constexpr int CAPITAL_LOYALTY = 100;
constexpr int NO_CAPITAL_LOYALTY = -20;
constexpr int YOUNG_CITY_YEARS = 25;
constexpr int YOUNG_KINGDOM_YEARS = 30;
constexpr int MOST_FOR_ENEMIES = 50;
constexpr int DIPLOMACY_PER_CITY = 3;
constexpr int KINGLESS_LOYALTY_PER_CITY = -2;
constexpr int TILES_PER_POINT = 10;

constexpr int WARRIORS_TO_HOLD_A_CITY = 4;

/// Strong enemies make a kingdom close ranks.
int rateEnemies(const Kingdom& pKingdom) {
    if (pKingdom.civs_enemies.empty()) return 0;
    int lead = -pKingdom.power;
    for (const Kingdom* enemy : pKingdom.civs_enemies) lead += enemy->power;
    // Half the enemies' lead in power: a kingdom of 40 facing 60 and 50 has a lead of 70 and gets
    // 35. A weaker set of enemies gives 0, and a lead of 100 already reaches the cap.
    return std::clamp(lead / 2, 0, MOST_FOR_ENEMIES);
}

void rateRulers(const City& pCity, CityLoyalty& pLoyalty) {
    const Actor* king = pCity.kingdom->king.get();
    const int cities = countOf(pCity.kingdom->cities);
    if (king) pLoyalty._opinion_king = king->curStats.diplomacy;
    // A king can hold one city for every 3 points of diplomacy at no cost: with 10 points, 3
    // cities cost nothing and 5 cost 5 loyalty. Without a king, every city costs 2, so 5 of them
    // cost 10.
    pLoyalty._opinion_cities =
        king ? std::min(king->curStats.diplomacy - DIPLOMACY_PER_CITY * cities, 0) : KINGLESS_LOYALTY_PER_CITY * cities;

    const Actor* leader = pCity.leader.get();
    if (!leader) return;
    // The leader's diplomacy counts against loyalty, while the king's counts for it: an able
    // leader makes the city harder to keep.
    pLoyalty._opinion_leader = -leader->curStats.diplomacy;
    pLoyalty._opinion_loyalty_traits = leader->s_loyalty;
    if (king) pLoyalty._opinion_loyalty_traits += AssetManager::traits.checkTraitsMod(leader->s_traits, king->s_traits);
}

/// A city looks up to a capital that is larger and near.
void rateCapital(const City& pCity, const City& pCapital, CityLoyalty& pLoyalty) {
    // A capital of 100 people gives a city of 40 a bonus of 20. A city larger than its capital
    // gets a negative value by the same sum.
    pLoyalty._opinion_population = std::clamp((pCapital.status.population - pCity.status.population) / 3, -30, 30);
    pLoyalty._opinion_zones = std::clamp((countOf(pCapital.zones) - countOf(pCity.zones)) / 20, -5, 5);
    // The cast drops the fraction, so 57 tiles cost 5 points. Unlike the two values above, the
    // distance has no bound.
    pLoyalty._opinion_distance =
        -static_cast<int>(Toolbox::DistVec3(pCity.cityCenter, pCapital.cityCenter) / TILES_PER_POINT);
}

void repaintBorders(const Kingdom& pKingdom) {
    for (const City* city : pKingdom.cities) {
        for (TileZone* zone : city->zones) world().zoneCalculator->setDirty(*zone, true);
    }
}

} // namespace

int City::getRelationRating() {
    // A capital owes its loyalty to being the capital alone, whatever it felt as an ordinary city.
    CityLoyalty& rated = loyalty = {};
    if (kingdom->capital == this) {
        rated._opinion_capital = rated._opinion_total = CAPITAL_LOYALTY;
        return CAPITAL_LOYALTY;
    }

    // The bonus shrinks by one for each year of age: a city aged 10 gets 15, and from 25 on it
    // gets nothing.
    rated._opinion_new_city = std::max(YOUNG_CITY_YEARS - data.age, 0);
    rated._opinion_new_kingdom = std::max(YOUNG_KINGDOM_YEARS - kingdom->age, 0);
    rated._opinion_superior_enemies = rateEnemies(*kingdom);
    rateRulers(*this, rated);
    if (kingdom->capital) {
        rateCapital(*this, *kingdom->capital, rated);
    } else {
        rated._opinion_capital = NO_CAPITAL_LOYALTY;
    }

    rated._opinion_total = rated._opinion_king + rated._opinion_leader + rated._opinion_population +
                           rated._opinion_zones + rated._opinion_distance + rated._opinion_capital +
                           rated._opinion_loyalty_traits + rated._opinion_new_city + rated._opinion_new_kingdom +
                           rated._opinion_cities + rated._opinion_superior_enemies;
    return rated._opinion_total;
}

void City::checkAttackZone() {
    const City* attacked = attackZone ? attackZone->city.get() : nullptr;
    // A zone once picked is kept while its city lives and is still an enemy, so the attack does
    // not jump between buildings on each call.
    if (attacked && attacked->alive && attacked->kingdom->isEnemy(kingdom)) return;
    attackZone = nullptr;
    if (!kingdom->target_kingdom) return;

    kingdom->checkTarget();
    const City* target = kingdom->target_city.get();
    if (!target) return kingdom->clearTarget();
    // Against a target without buildings attackZone stays null, and the next call tries again.
    if (!target->buildings.empty()) attackZone = ListExtensions::GetRandom(target->buildings)->currentTile->zone;
}

void City::checkConquestBy(Kingdom* pKingdom) {
    if (!pKingdom || pKingdom == kingdom || !pKingdom->alive || timeoutConquer > 0) return;
    const int warriors = countProfession(UnitProfession::Warrior);
    // The city falls only with fewer than 4 warriors, and fewer than the other kingdom has units:
    // 3 warriors give way to 4 units but hold against 3.
    if (warriors >= WARRIORS_TO_HOLD_A_CITY || warriors >= countOf(pKingdom->units)) return;

    timeoutConquer = Globals::TIMEOUT_CONQUER;
    joinAnotherKingdom(*pKingdom);
}

void City::useInspire() {
    // Bound before the change, because `kingdom` names the new kingdom by the time war is
    // declared.
    Kingdom& oldKingdom = *kingdom;
    timeoutConquer = Globals::TIMEOUT_CONQUER;
    removeFromCurrentKingdom();
    world().kingdoms->makeNewKingdom(*this);
    switchedKingdom();

    // It may have been all that was left of the old one.
    if (oldKingdom.alive) world().kingdoms->diplomacyManager.startWar(*kingdom, oldKingdom, false);
}

void City::joinAnotherKingdom(Kingdom& pKingdom) {
    removeFromCurrentKingdom();
    setKingdom(&pKingdom);
    switchedKingdom();
    pKingdom.timerEvent = 0;
}

/// The city and its citizens still name the old kingdom until they are given the next; the old one may fall here.
void City::removeFromCurrentKingdom() {
    // This has to come before removeCity, as the repaint finds the zones through the kingdom's
    // list of cities, and this city's would no longer be among them.
    repaintBorders(*kingdom);
    kingdom->removeCity(*this);
    // The loop runs over a copy, so it stays valid even if removeUnit changes the list of units.
    for (Actor* citizen : std::vector(units)) kingdom->removeUnit(*citizen);
}

void City::switchedKingdom() {
    repaintBorders(*kingdom);
    for (Building* building : buildings) building->setKingdom(kingdom);
}
