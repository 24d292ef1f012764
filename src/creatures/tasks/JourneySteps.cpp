// The steps that take settlers and warriors away from their city, on foot or by boat, and home again.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorJob.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "creatures/boats/TaxiManager.h"
#include "creatures/tasks/TaskSteps.h"
#include "world/MapBox.h"
#include "world/paths/PathfinderTools.h"
#include "world/tiles/TileZone.h"

using enum StepResult;

namespace {

/// How near a boat must lie for a creature on the shore to climb aboard.
constexpr float BOARDING_REACH = 5;

// Lets callers pass a zone that may be null, such as an unset settle target or attack zone.
WorldTile* centreOf(const TileZone* pZone) {
    return pZone ? pZone->centerTile : nullptr;
}

bool canWalkTo(const Actor& pActor, const WorldTile* pTile) {
    return pTile && pTile->isSameIsland(*pActor.currentTile);
}

/// False when there is no such place, or no water in the way.
bool callBoat(Actor& pActor, WorldTile* pDestination) {
    if (!pDestination || canWalkTo(pActor, pDestination)) return false;
    TaxiManager::newRequest(pActor, *pDestination);
    return true;
}

/// The boat of the creature's request, while it takes passengers on.
Boat* boardingBoat(const Actor& pActor) {
    const TaxiRequest* request = TaxiManager::getRequestForActor(pActor);
    // Null without a request, in any state but `Loading`, and when the boat is gone.
    return request && request->isState(TaxiRequestState::Loading) ? request->taxi.get() : nullptr;
}

// Tells whether a creature away from its city has business there. An attacker does only if it can
// walk to the front, a settler as soon as the city has a settle target.
bool isWantedAbroad(const Actor& pActor, const City& pCity) {
    static const ActorJob* const attacker = AssetManager::jobs.get("attacker");
    static const ActorJob* const settler = AssetManager::jobs.get("settler");
    if (pActor.job == attacker) return canWalkTo(pActor, centreOf(pCity.attackZone));
    return pActor.job == settler && pCity.settleTarget;
}

} // namespace

namespace TaskSteps {

// Sets off at once if the site can be reached on foot. Otherwise the step passes only if the
// creature already stands in another city of its own kingdom.
StepResult settlerSameIsland(Actor& pActor) {
    const City* home = pActor.city.get();
    if (!home) return Failed;
    if (WorldTile* site = centreOf(home->settleTarget); canWalkTo(pActor, site)) {
        CommandMan::newCommandMove(pActor, site, true);
        return Continue;
    }
    const City* here = pActor.currentTile->zone->city.get();
    return here && here != home && here->kingdom == home->kingdom ? Continue : Failed;
}

// Fails without a settle target, and also when the site is on this island, where no boat is
// needed.
StepResult settlerCheckBoat(Actor& pActor) {
    return pActor.city && callBoat(pActor, centreOf(pActor.city->settleTarget)) ? Ended : Failed;
}

// The command's own result is dropped: the step continues whatever came of it.
StepResult settle(Actor& pActor) {
    CommandMan::newCommandCheckSettlerAction(pActor, true);
    return Continue;
}

StepResult checkSettlerAction(Actor& pActor) {
    return world().worldLaws->world_law_kingdom_expansion.boolVal ? settle(pActor) : Failed;
}

// Continues once the boat is called, so that the task can go on to the waiting and boarding steps.
// Creatures wanted abroad are not fetched home.
StepResult checkForTaxi(Actor& pActor) {
    const City* home = pActor.city.get();
    return home && !isWantedAbroad(pActor, *home) && callBoat(pActor, home->getTile()) ? Continue : Failed;
}

StepResult checkForTaxiAttacker(Actor& pActor) {
    return pActor.city && callBoat(pActor, centreOf(pActor.city->attackZone)) ? Ended : Failed;
}

StepResult goToTaxi(Actor& pActor) {
    Boat* boat = boardingBoat(pActor);
    // Looks along the line from the creature to the boat for a tile to board from. The step fails
    // if there is no boat or no such tile.
    WorldTile* shore =
        boat ? PathfinderTools::raycastTileForUnitToEmbark(*pActor.currentTile, *boat->actor.currentTile) : nullptr;
    if (!shore) return Failed;
    pActor.goTo(*shore);
    return Continue;
}

StepResult embarkIntoTaxi(Actor& pActor) {
    Boat* boat = boardingBoat(pActor);
    // The boat is looked up afresh, as it may have stopped loading during the walk. At a distance
    // of 4.9 the creature boards; at exactly 5 the step fails.
    if (!boat || Toolbox::DistTile(*pActor.currentTile, *boat->actor.currentTile) >= BOARDING_REACH) return Failed;
    pActor.embarkInto(*boat);
    return Continue;
}

} // namespace TaskSteps
