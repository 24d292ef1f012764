// What a kingdom sets in motion now and then: an attack on an enemy, or a revolt of its own cities.
#include "civilisation/WorldLaws.h"
#include "civilisation/WorldLog.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

namespace {

constexpr float RETRY_ATTACK_SECONDS = 10;
constexpr float SHORTEST_ATTACK_SECONDS = 300;
constexpr float ATTACK_SPREAD_SECONDS = 200;

constexpr float SHORTEST_CALM_SECONDS = 100;
constexpr float LONGEST_CALM_SECONDS = 400;
/// How much more readily a second city joins a revolt than the first began it, and each further one again.
constexpr float FIRST_FOLLOWER_ZEAL = 2;
constexpr float ZEAL_PER_FOLLOWER = 0.3f;
constexpr int DIPLOMACY_PER_FOLLOWER = 4;
/// However loyal a city is, it is never quite beyond temptation.
constexpr float LEAST_DISCONTENT = 0.7f;

/// For a city whose loyalty is below 0: each point is about one chance in a hundred.
bool loyaltyDice(const City& pCity, float pZeal) {
    const int roll = Toolbox::randomInt(0, 100);
    const float discontent = std::min(static_cast<float>(pCity.loyalty._opinion_total) * pZeal, LEAST_DISCONTENT);
    return std::abs(discontent) >= static_cast<float>(roll);
}

void spreadRevolt(const City& pRebel, int pMostFollowers, const std::vector<City*>& pUnhappy) {
    int followers = 0;
    float zeal = FIRST_FOLLOWER_ZEAL;
    for (City* city : pUnhappy) {
        if (city == &pRebel || !loyaltyDice(*city, zeal)) continue;
        city->joinAnotherKingdom(*pRebel.kingdom);
        zeal += ZEAL_PER_FOLLOWER;
        if (++followers >= pMostFollowers) break;
    }
}

} // namespace

void Kingdom::tryNewAttackEvent() {
    if (timerEvent > 0 || civs_enemies.empty()) return;
    if (target_kingdom && target_kingdom->isEnemy(this)) return;

    std::vector<Kingdom*> candidates = civs_enemies;
    std::erase_if(candidates, [](const Kingdom* pEnemy) { return pEnemy->cities.empty(); });
    Kingdom* nearest = nearestOf(candidates);
    timerEvent = RETRY_ATTACK_SECONDS;
    if (!nearest) return;
    timerEvent = Toolbox::randomFloat(0, ATTACK_SPREAD_SECONDS) + SHORTEST_ATTACK_SECONDS;
    // Without a capital there is nowhere to march from, and the time is lost all the same.
    if (!capital) return;

    target_kingdom = nearest;
    eventState = KingdomEventState::Wait;
    findCityTarget();
}

void Kingdom::findCityTarget() {
    if (!capital || (target_city && target_city->alive && target_city->kingdom->isEnemy(this))) return;

    const auto distanceTo = [this](const City& pCity) {
        return Toolbox::DistVec3(pCity.cityCenter, capital->cityCenter);
    };
    target_city = nullptr;
    for (City* city : target_kingdom->cities) {
        if (!city->zones.empty() && (!target_city || distanceTo(*city) < distanceTo(*target_city))) target_city = city;
    }
    if (!target_city) clearTarget();
}

void Kingdom::checkTarget() {
    if (!target_kingdom) return;
    if (!target_kingdom->isEnemy(this)) return clearTarget();
    const City* city = target_city.get();
    if (city && (!city->alive || city->kingdom == this || !city->kingdom->isEnemy(this))) target_city = nullptr;
    if (!target_city) findCityTarget();
}

bool Kingdom::newKingdomEvent() {
    if (!world().worldLaws->world_law_rebellions.boolVal) return false;
    timerLoyalty = Toolbox::randomFloat(SHORTEST_CALM_SECONDS, LONGEST_CALM_SECONDS);

    std::vector<City*> unhappy;
    City* rebel = nullptr;
    for (City* city : cities) {
        const int rating = city->getRelationRating();
        if (rating >= 0 || !city->leader) continue;
        unhappy.push_back(city);
        if (!rebel || rating < rebel->loyalty._opinion_total) rebel = city;
    }
    if (!rebel || !loyaltyDice(*rebel, 1)) return false;

    WorldLog::log("log_city_revolted", rebel->data.cityName, name);
    const int mostFollowers = rebel->leader->curStats.diplomacy / DIPLOMACY_PER_FOLLOWER;
    rebel->useInspire();
    spreadRevolt(*rebel, mostFollowers, unhappy);
    return true;
}
