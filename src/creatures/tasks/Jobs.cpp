// A creature's job and home: the round of tasks that it works through, and the buildings that it visits on the way.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorJob.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

namespace {

// A rat tries to follow its king on about 7 of 10 decisions and otherwise goes on with its job.
constexpr float RAT_FOLLOWS_KING_CHANCE = 0.7f;

void strollInCity(Actor& pActor) {
    // Looked up once, at the first call, which must therefore come after `ActorTask::Init`.
    static const ActorTask& stroll = *ActorTask::get("city_idle_walking");
    pActor.setTask(stroll);
}

void changeJob(Actor& pActor, const ActorJob* pJob) {
    // The place has to be given back before `job` is overwritten, as the old job says which place
    // it was.
    if (pActor.job && pActor.job->cityJob && pActor.city) pActor.city->jobs.freeJob(*pActor.job);
    pActor.job = pJob;
    // `doJob` advances the index before it reads an entry, so -1 makes the new job begin at entry
    // 0.
    pActor.currentJobIndex = -1;
    if (pActor.isAlive()) pActor.loadTexture();
}

void findGoldenBrain(Actor& pActor) {
    if (world().worldLaws->world_law_peaceful_monsters.boolVal) return;

    const WorldTile& here = *pActor.currentTile;
    const Building* brain =
        Toolbox::nearest(world().kingdoms->goldenBrain->buildings, here.pos(), [&](const Building* pBrain) {
            // A null tile rules a brain out, so only those on the creature's island compete for
            // nearest.
            return pBrain->currentTile->isSameIsland(here) ? pBrain->currentTile : nullptr;
        });
    if (brain) CommandMan::newCommandMove(pActor, brain->currentTile, true);
}

/// A front across the water is left to the job's next task, which calls a boat.
void marchToFront(Actor& pActor) {
    const TileZone* front = pActor.city ? pActor.city->attackZone : nullptr;
    if (!front) return strollInCity(pActor);
    if (front->centerTile->isSameIsland(*pActor.currentTile)) {
        // The move is queued, and a random tile of the zone keeps the warriors from all heading
        // for one spot.
        CommandMan::newCommandMove(pActor, ListExtensions::GetRandom(front->tiles), false);
    }
}

void keepOrLeaveJob(Actor& pActor) {
    static const ActorJob& citizen = *AssetManager::jobs.get("citizen");
    // The island test has to come first: the last test dereferences the city. `job` is not null
    // here, since `doJob` has checked it.
    if (pActor.isInCityIsland() && pActor.job->cityJob && pActor.city->jobs.continueJob(*pActor.job)) {
        // Queues another `doJob`, which moves on to the entry after this one.
        CommandMan::newCommandDoJob(pActor, false);
    } else {
        // Goes through `changeJob`, which gives back the city job and starts the citizen's round
        // from the top.
        pActor.setJob(citizen);
    }
}

void takeUp(Actor& pActor, const JobEntry& pEntry) {
    switch (pEntry.decision) {
    case JobDecision::None: return pActor.setTask(*pEntry.task);
    case JobDecision::FindGoldenBrain: return findGoldenBrain(pActor);
    case JobDecision::CheckWarriorAttacker: return marchToFront(pActor);
    case JobDecision::BecomeCitizen: return keepOrLeaveJob(pActor);
    case JobDecision::FindCityJob:
        if (!pActor.stats->baby && pActor.isInCityIsland()) pActor.city->findNewJob(pActor);
        return;
    case JobDecision::CheckWarriorDefender:
        // Stays idle for this turn if the city wants more attackers; otherwise, or without a city,
        // it strolls.
        if (!pActor.city || !pActor.city->needMoreAttackers(pActor)) strollInCity(pActor);
        return;
    }
}

} // namespace

// Does nothing while a task is running, so entries are taken up one at a time. A fight with a
// rival rat king and following the king come before the job, and neither uses up an entry.
ExecuteEvent Actor::doJob() {
    if (currentTask || stats->egg) return ExecuteEvent::True;
    // Two kings cannot share the rats: the one that meets another fights it.
    if (haveTrait(Trait::ratKing) && !core.attackTarget) {
        if (Actor* rival = findRatKing()) {
            CommandMan::newCommandFight(*this, *rival, false);
            return ExecuteEvent::True;
        }
    }
    if (haveTrait(Trait::rat) && Toolbox::randomChance(RAT_FOLLOWS_KING_CHANCE) && followRatKing()) {
        return ExecuteEvent::True;
    }
    if (!job) return ExecuteEvent::True;

    // With three entries the index runs 0, 1, 2 and back to 0. A job needs at least one entry,
    // since the read below is not guarded.
    if (++currentJobIndex >= countOf(job->entries)) currentJobIndex = 0;
    // May replace the job and reset the index, so neither is used after this call.
    takeUp(*this, job->entries[currentJobIndex]);
    return ExecuteEvent::True;
}

void Actor::setJob(const ActorJob& pJob) {
    changeJob(*this, &pJob);
}

// An empty id leaves the present job alone.
void Actor::setJob(std::string_view pJobID) {
    if (!pJobID.empty()) changeJob(*this, AssetManager::jobs.get(pJobID));
}

void Actor::setProfession(UnitProfession pProfession) {
    using enum UnitProfession;
    data.profession = pProfession;
    statsDirty = true;
    // These three professions get the general job; any other keeps the job it has.
    if (pProfession == Unit || pProfession == King || pProfession == Leader) setJob("unit");
}

void Actor::becomeCitizen(City& pCity) {
    strollInCity(*this);
    if (city != &pCity) pCity.addNewUnit(*this);
}

void Actor::goToBuilding(Building& pBuilding, bool pNewBuilding) {
    buildingTarget = pBuilding;
    WorldTile* goal = pNewBuilding ? pBuilding.getConstructionTile() : pBuilding.currentTile;
    // A site without a construction tile fails the task, though `buildingTarget` is already set by
    // then.
    if (!goal) return taskFailure();
    goTo(*goal);
}

void Actor::stayInBuilding(Building& pBuilding) {
    insideBuilding = pBuilding;
    core.active = false;
}

void Actor::exitHouse() {
    core.timer_action = 0;
    // Only a creature that was inside is switched on again, so one that is inactive for another
    // reason stays so. The test must come before the field is cleared.
    if (insideBuilding) core.active = true;
    insideBuilding = nullptr;
}
