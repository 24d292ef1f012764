// Mating, births, eggs and growing to full size.
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "persistence/GameStats.h"
#include "world/MapBox.h"
#include "world/regions/TileIsland.h"

namespace {

constexpr int MIN_HUNGER_TO_BREED = 60;

/// An island feeds one of a kind for each of its regions and a few more, up to a limit.
constexpr int SPARE_PLACES = 2;
constexpr int MAX_PER_ISLAND = 20;
constexpr int MAX_MEAT_EATERS_PER_ISLAND = 10;

constexpr float PARTNER_WAIT_SECONDS = 10;
constexpr float REST_SECONDS = 40;
constexpr float REST_RANDOM_SECONDS = 40;
constexpr float BIRTH_HEIGHT = 6;
constexpr float NEWBORN_SCALE = 0.02f;
constexpr float GROWTH_PER_TICK = 0.001f;

/// While any of its kind is on no island, none of them breeds.
bool hasRoomForYoung(const Actor& pActor) {
    const TileIsland* home = pActor.currentTile->island();
    if (!home || !pActor.kingdom) return false;

    const int most = pActor.stats->diet_meat ? MAX_MEAT_EATERS_PER_ISLAND : MAX_PER_ISLAND;
    // With three regions there are five places, and the fifth of the kind found at home ends the
    // search, so it breeds only while at most four are there. Twenty regions would give 22, cut to
    // 20, or to 10 for meat eaters.
    int places = std::min(countOf(home->regions) + SPARE_PLACES, most);
    for (const Actor* member : pActor.kingdom->units) {
        const TileIsland* island = member->currentTile ? member->currentTile->island() : nullptr;
        if (!island || (island == home && --places == 0)) return false;
    }
    return true;
}

Actor* giveBirth(Actor& pParent, std::string_view pStatsID) {
    pParent.restAfterSex();
    ++pParent.data.children;

    // The young appears on the first neighbouring tile that is not liquid, or on the parent's own
    // when all are.
    const auto& around = pParent.currentTile->neighbours;
    const auto* dry =
        std::find_if(around.begin(), around.end(), [](WorldTile* pTile) { return !pTile->Type().liquid; });
    return world().createNewUnit(pStatsID, dry != around.end() ? *dry : pParent.currentTile, BIRTH_HEIGHT);
}

} // namespace

bool Actor::checkSexyTime() {
    static const ActorTask& courtship = *ActorTask::get("sexy_time");
    // The count over the kingdom's units comes last, so the cheaper tests can spare it.
    if (data.hunger < MIN_HUNGER_TO_BREED || !stats->procreate || !hasRoomForYoung(*this)) return false;

    // An egg layer that water does not affect needs no partner and lays at once.
    if (stats->layEggs && !isAffectedByWater()) {
        giveBirth(*this, stats->eggStatsID);
        return true;
    }

    Actor* partner = world().findPartner(*this);
    if (!partner) return false;
    setTask(courtship);
    actorTarget = partner;
    partner->makeWait(PARTNER_WAIT_SECONDS);
    return true;
}

void Actor::makeBaby(Actor& pPartner) {
    pPartner.restAfterSex();
    ++pPartner.data.children;
    // giveBirth rests and counts this parent, as the lines above do for the partner.
    if (Actor* child = giveBirth(*this, stats->id)) child->beginAsNewborn();
}

void Actor::beginAsNewborn() {
    justBorn();
    restAfterSex();
    // With a maxHunger of 100 the newborn starts at 50, under the 60 needed to breed.
    data.hunger = stats->maxHunger / 2;
    ++GameStats::data.creaturesBorn;
}

void Actor::restAfterSex() {
    timerReproduction.startTimer(REST_SECONDS + Toolbox::randomFloat(0, REST_RANDOM_SECONDS));
    actorTarget = nullptr;
}

void Actor::justBorn() {
    actorScale = NEWBORN_SCALE;
    updateGrowthScale();
}

void Actor::updateGrowthScale() {
    // Growth stops exactly at targetScale. justBorn calls this at once, so a newborn set to 0.02
    // begins at 0.021 if its target allows.
    actorScale = std::min(actorScale + GROWTH_PER_TICK, targetScale);
}
