// What work a city has, how many it wants for each job, and who gets which.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorJob.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/cities/CityPlaceFinder.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "world/DebugConfig.h"
#include "world/MapBox.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"

namespace {

constexpr int LARGEST_CREW = 3;
constexpr int ENOUGH_WOOD = 100;
constexpr int POPULATION_FOR_HUNTERS = 21;

constexpr int POPULATION_FOR_SETTLERS = 31;
constexpr int MOST_SETTLERS = 7;
/// With no more free homes than this, a city sends settlers whatever the law says.
constexpr int CROWDED_FREE_HOMES = 4;

constexpr int ADULTS_FOR_AN_ARMY = 16;
constexpr int ADULTS_FOR_A_GREAT_ARMY = 50;
constexpr float ARMY_SHARE = 0.4f;
constexpr float GREAT_ARMY_SHARE = 0.85f;
constexpr int GOLD_TO_ENLIST = 11;

/// The jobs that cities hand out.
struct CityTaskList {
    // The result is used without a test, so each ID listed below must exist in AssetManager::jobs.
    static const ActorJob& named(std::string_view pID) { return *AssetManager::jobs.get(pID); }

    const ActorJob& attacker = named("attacker");
    const ActorJob& blacksmith = named("blacksmith");
    const ActorJob& builder = named("builder");
    const ActorJob& cleaner = named("cleaner");
    const ActorJob& defender = named("defender");
    const ActorJob& farmer = named("farmer");
    const ActorJob& farmer_plower = named("farmer_plower");
    const ActorJob& fireman = named("fireman");
    const ActorJob& gatherer = named("gatherer");
    const ActorJob& hunter = named("hunter");
    const ActorJob& metalworker = named("metalworker");
    const ActorJob& miner = named("miner");
    const ActorJob& miner_deposit = named("miner_deposit");
    const ActorJob& road_builder = named("road_builder");
    const ActorJob& settler = named("settler");
    const ActorJob& woodcutter = named("woodcutter");

    /// Offered in turn to whoever is no warrior.
    const std::array<const ActorJob*, 13> jobsUnit{&builder,      &gatherer, &farmer_plower, &farmer,      &hunter,
                                                   &woodcutter,   &miner,    &miner_deposit, &metalworker, &blacksmith,
                                                   &road_builder, &cleaner,  &settler};
};

const CityTaskList& cityTaskList() {
    // Built on the first call, so the job assets must be loaded by then. They must also stay where
    // they are, because the list holds references and CityJobs tells jobs apart by address.
    static const CityTaskList list;
    return list;
}

void countWorkIn(const TileZone& pZone, CityTasks& pTasks) {
    pTasks.fire += pZone.tilesOnFire;
    pTasks.trees += countOf(pZone.trees);
    pTasks.stone += countOf(pZone.stone);
    pTasks.ore += countOf(pZone.ore);
    pTasks.gold += countOf(pZone.gold);
    pTasks.ruins += countOf(pZone.ruins);
    pTasks.canBeFarms += pZone.countCanBeFarms();
    for (const Building* bush : pZone.food) pTasks.bushes += bush->haveResources;

    for (const WorldTile* field : pZone.tilesOfType(*TileTypeShortcut::field)) {
        const Building* crop = field->building;
        // Only a field with nothing on it counts here; a sown one is counted below once its wheat
        // can grow no further.
        pTasks.farmFields += !crop;
        pTasks.wheats += crop && crop->stats->resourceType == ResourceType::Wheat && !crop->canBeUpgraded();
    }
}

} // namespace

// The order matters: the wants are cleared, the work is counted, and listJobs turns those counts
// into wants. With the debug option off, the city is left wanting nobody, and no job is listed to
// go on with.
void City::updateTasks() {
    jobs.clearTasks();
    tasks = {};
    if (!DebugConfig::isOn(DebugOption::SystemCityTasks)) return;

    countTasks();
    listJobs();

    // Counted again from the citizens themselves, which corrects any drift in the running count
    // that takeJob and freeJob keep between updates.
    jobs.clearOccupied();
    for (const Actor* unit : units) {
        if (unit->job && unit->job->cityJob) jobs.takeJob(*unit->job);
    }

    const int adults = status.populationAdults;
    if (adults >= ADULTS_FOR_AN_ARMY) {
        const float share = adults >= ADULTS_FOR_A_GREAT_ARMY ? GREAT_ARMY_SHARE : ARMY_SHARE;
        // 20 adults give 20 * 0.4 + 1 = 9 places, and 50 give 43 once the fraction is dropped.
        // Below 16 adults the attacker job is not listed at all.
        status.warriorSlots = static_cast<int>(static_cast<float>(adults) * share + 1);
        jobs.addJob(cityTaskList().attacker, status.warriorSlots);
    }
    status.warriorCurrent = countProfession(UnitProfession::Warrior);
}

void City::countTasks() {
    for (const TileZone* zone : zones) countWorkIn(*zone, tasks);
    tasks.metal = data.storage.get("ore");
    tasks.roads = !roadTilesToBuild.empty();
    if (haveBuildingType(BuildingType::Mine)) tasks.mine = status.population / 20;
}

void City::listJobs() {
    const CityTaskList& job = cityTaskList();
    const int people = status.population;
    // One worker for every ten people and one more: 25 people make a crew of 3, before any limit
    // below.
    const int crew = people / 10 + 1;
    const auto isWorthMining = [this](int pDeposits, std::string_view pResource) {
        return pDeposits > 0 && data.storage.get(pResource) < CityStorage::FULL;
    };
    // Each resource worth mining adds one place, however many deposits it has, so the sum is at
    // most 3.
    const int deposits =
        isWorthMining(tasks.stone, "stone") + isWorthMining(tasks.gold, "gold") + isWorthMining(tasks.ore, "ore");

    // Under 20 people tasks.mine is 0. Without a pMax that stays 0, so no new miner is taken on,
    // but one at work may go on.
    if (haveBuildingType(BuildingType::Mine)) jobs.addJob(job.miner, tasks.mine);
    if (tasks.fire > 0) jobs.addJob(job.fireman, tasks.fire);
    if (deposits > 0) jobs.addJob(job.miner_deposit, deposits);
    // The test for metal also keeps pMax above 0, which would mean no limit. With 2 ore, 10 people
    // want 1 metalworker (0 raised to 1) and 70 people want 2 (3 cut to 2).
    if (tasks.metal > 0) jobs.addJob(job.metalworker, people / 20, tasks.metal);
    if (people > 15) jobs.addJob(job.blacksmith, 1 + (people > 30) + (people > 60));
    // Listed even when the number is 0, so that settlers already on their way are not called back.
    jobs.addJob(job.settler, countSettlersWanted());
    if (people >= POPULATION_FOR_HUNTERS) jobs.addJob(job.hunter, people / 20 + 1, LARGEST_CREW);
    if (tasks.bushes > 0) jobs.addJob(job.gatherer, crew, LARGEST_CREW);
    if (tasks.roads > 0) jobs.addJob(job.road_builder, 1);
    if (tasks.ruins > 0) jobs.addJob(job.cleaner, 1);
    if (tasks.trees > 0 && data.storage.get("wood") < ENOUGH_WOOD) {
        // A single tree calls for a single woodcutter, whatever the size of the crew.
        jobs.addJob(job.woodcutter, crew, std::min(tasks.trees, LARGEST_CREW));
    }
    if (getBuildingToBuild()) jobs.addJob(job.builder, crew, LARGEST_CREW);
    // No more plowing once the empty fields outnumber a quarter of the people: 40 people go on up
    // to 10 such fields.
    if (tasks.farmFields <= people / 4) jobs.addJob(job.farmer_plower, 1);
    // 40 people want (10 + 1) / 2 + 1 = 6 farmers.
    if (tasks.wheats > 0 || tasks.farmFields > 0) jobs.addJob(job.farmer, (people / 4 + 1) / 2 + 1);
}

int City::countSettlersWanted() const {
    const bool mayExpand =
        world().worldLaws->world_law_kingdom_expansion.boolVal && !world().cityPlaceFinder->zones.empty();
    const bool isCrowded = status.homesFree <= CROWDED_FREE_HOMES;
    if (status.population < POPULATION_FOR_SETTLERS || !(mayExpand || isCrowded)) return 0;
    // 31 people send 2 settlers and 65 send 4; the limit of 7 is reached at 120.
    return std::min(status.population / 20 + 1, MOST_SETTLERS);
}

void City::findNewJob(Actor& pActor) {
    const CityTaskList& job = cityTaskList();
    const bool isArmed = pActor.equipment && !pActor.equipment->weapon.isEmpty();

    if (pActor.isProfession(UnitProfession::Baby)) return;
    // A surplus warrior is dismissed and goes on to the civilian jobs below in the same call. A
    // new recruit returns at once and gets a job only on a later call.
    if (pActor.isProfession(UnitProfession::Warrior) && status.warriorCurrent > status.warriorSlots) {
        pActor.setProfession(UnitProfession::Unit);
        // Kept in step by hand, as updateTasks counts the warriors only now and then and several
        // citizens may ask for work in between.
        --status.warriorCurrent;
    } else if (pActor.isProfession(UnitProfession::Unit) && isArmed && status.warriorCurrent < status.warriorSlots &&
               data.storage.get("gold") >= GOLD_TO_ENLIST) {
        pActor.setProfession(UnitProfession::Warrior);
        ++status.warriorCurrent;
        return;
    }

    // Fires and building sites come before everything else, for warriors too.
    if (checkJob(pActor, job.fireman) || checkJob(pActor, job.builder)) return;
    if (pActor.isProfession(UnitProfession::Warrior)) {
        checkJob(pActor, job.attacker);
        return;
    }

    const bool mustStay = leader == &pActor || kingdom->king == &pActor;
    // The search resumes after the job where the last one stopped, so citizens are spread over the
    // list instead of crowding into its first jobs. One full round without a free place leaves the
    // citizen without a new job.
    for (int tries = 0; tries < countOf(job.jobsUnit); ++tries) {
        currentTaskID_unit = (currentTaskID_unit + 1) % countOf(job.jobsUnit);
        const ActorJob& offered = *job.jobsUnit[currentTaskID_unit];
        // The leader and the king are never sent away to settle.
        if (mustStay && &offered == &job.settler) continue;
        if (checkJob(pActor, offered)) return;
    }
}

bool City::checkJob(Actor& pActor, const ActorJob& pJob) {
    if (!jobs.haveJob(pJob)) return false;
    // The place is taken at once, so the next citizen to ask sees it gone: with 3 wanted and 2
    // held, the first gets the job and the second is refused.
    jobs.takeJob(pJob);
    pActor.setJob(pJob.id);
    return true;
}

bool City::needMoreAttackers(Actor& pActor) {
    const CityTaskList& job = cityTaskList();
    // Attackers may only catch up with defenders: 2 against 3 lets one more through, 3 against 3
    // does not. The number wanted is not looked at here.
    if (jobs.countOccupied(job.attacker) >= jobs.countOccupied(job.defender)) return false;
    // Taking the new job frees the old one.
    jobs.takeJob(job.attacker);
    pActor.setJob(job.attacker.id);
    return true;
}
