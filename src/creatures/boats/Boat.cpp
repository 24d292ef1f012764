/*
 * Steers a boat through its work as one of three state machines: fishing, trading or ferrying.
 * Each update first picks the picture, then, if the boat lies still and its wait has run out,
 * takes one step of the machine for its kind. A step mostly sets the next state before it starts a
 * move or a longer wait, so that state is handled on arrival. Ferries take their work from
 * TaxiManager and hold passengers in unitsInside, which the boarding methods of Actor change
 * through setUnitInside. Callbacks on the creature break the work off, or end it when the boat
 * dies.
 */
#include "creatures/boats/Boat.h"

#include "assets/civilisation/Race.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/Docks.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/boats/TaxiManager.h"
#include "creatures/looks/ActorAnimationLoader.h"
#include "creatures/tasks/ActorTool.h"
#include "powers/effects/StackEffects.h"
#include "render/terrain/QualityChanger.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/paths/PathfinderTools.h"
#include "world/regions/TileIsland.h"
#include "world/tiles/TileZone.h"

namespace {

// Each change of state starts this wait, so a step that wants a longer one must set timer_wait
// after setState.
constexpr float STEP_WAIT_SECONDS = 1;
/// A fishing boat with more than this aboard goes home to unload.
constexpr int FULL_HOLD = 10;
constexpr float SHORTEST_CAST_SECONDS = 5;
constexpr float LONGEST_CAST_SECONDS = 10;
constexpr float SHORTEST_HAUL_SECONDS = 1;
constexpr float LONGEST_HAUL_SECONDS = 2;
constexpr int TRADE_GOLD = 5;
constexpr float SHORTEST_TRADER_REST = 5;
constexpr float LONGEST_TRADER_REST = 20;
constexpr float SHORTEST_ROAMING_SECONDS = 5;
constexpr float LONGEST_ROAMING_SECONDS = 10;
constexpr float SHORTEST_FERRY_ROAM = 2;
constexpr float LONGEST_FERRY_ROAM = 6;
constexpr float SHORTEST_DOCK_STAY = 10;
constexpr float LONGEST_DOCK_STAY = 20;
constexpr float PASSENGER_WAIT_SECONDS = 12;
constexpr int PASSENGER_WAITS = 5;
/// More than this aboard, and a ferry of a city at war lands them where the city attacks.
constexpr size_t RAIDING_PARTY = 5;
constexpr float SINKING_HIT = 100000;
constexpr float EFFECT_HEIGHT = 0.5f;
constexpr int NET_NEAREST = 3;
constexpr int NET_FARTHEST = 4;
constexpr float DEGREES_PER_RADIAN = 57.29578f;

// A trading boat becomes boat_trading_human for a human kingdom and also for one that is no
// civilisation or has no race; a fishing boat looks alike everywhere.
std::string textureFor(const Actor& pBoat) {
    const std::string& species = pBoat.stats->id;
    const Kingdom* kingdom = pBoat.kingdom;
    if (!kingdom || species == "boat_fishing") return "boat_fishing";
    const std::string race = kingdom->isCiv() && kingdom->race ? kingdom->race->id : "human";
    return species + "_" + race;
}

} // namespace

// A species that is neither trading nor transport is taken for a fishing boat. The callbacks hold
// this component's address, so it must stay in place for as long as the creature can call them.
Boat::Boat(Actor& pActor) : BaseActorComponent(pActor) {
    const std::string& species = actor.stats->id;
    kind = species == "boat_trading" ? Kind::Trading : species == "boat_transport" ? Kind::Transport : Kind::Fishing;

    actor.callbacks_on_death.emplace_back([this](Actor&) { deathAction(); });
    actor.callbacks_on_death.emplace_back([this](Actor&) { updateBoatAnim(); });
    actor.callbacks_on_death.emplace_back([this](Actor&) {
        world()
            .stackEffects->get("boatExplosion")
            .spawnAt(actor.currentPosition, EFFECT_HEIGHT, actor.stats->baseStats.scale);
    });
    // While its height is not zero the boat shows its normal frames, and one lying still picks no
    // new ones, so landing has to set the frames for heading 0.
    actor.callbacks_landed.emplace_back([this](Actor&) {
        if (actor.isAlive() && animationDataBoat && animationDataBoat->dict.contains(0)) {
            setFrames(animationDataBoat->dict.at(0));
        }
    });
    actor.callbacks_landed.emplace_back([this](Actor&) { cancelWork(); });
    actor.callbacks_added_madness.emplace_back(
        [this](Actor&) { actor.getHit(SINKING_HIT, true, AttackType::Other, nullptr, true); });
    actor.callbacks_cancel_path_movement.emplace_back([this](Actor&) { cancelWork(); });
    setState(BoatState::Idle);
}

void Boat::update(float pElapsed) {
    if (Config::paused) return;
    updateBoatAnim();
    updateBoatAction(pElapsed);
}

void Boat::setState(BoatState pState) {
    // A boat in dock stays in sight until it is there: `Actor::stayInBuilding` hides a ferry once it has arrived.
    curState = pState;
    timer_wait = STEP_WAIT_SECONDS;
}

// unitsInside and taxiTarget are left alone, so a ferry with passengers aboard finds them again in
// transportIdle and carries on to the same place.
void Boat::cancelWork() {
    setState(BoatState::Idle);
    actor.cancelEverything();
    timer_wait = STEP_WAIT_SECONDS;
    // The request has to leave the list: other boats pass over one that is already assigned, and
    // newcomers would still join it.
    if (TaxiRequest* request = taxiRequest.get()) TaxiManager::cancelRequest(*request);
    taxiRequest = nullptr;
}

void Boat::updateBoatAction(float pElapsed) {
    // The wait runs only while the boat lies still: after a ten-second sail, a wait of one second
    // still has its whole second to go.
    if (actor.core.is_moving) return;
    if (timer_wait > 0) {
        timer_wait -= pElapsed;
        return;
    }
    switch (kind) {
    case Kind::Fishing: return updateFishing();
    case Kind::Trading: return updateTrading();
    case Kind::Transport: return updateTransport();
    }
}

void Boat::updateFishing() {
    switch (curState) {
    case BoatState::Idle:
        // A boat with 10 aboard still goes out and comes back with 11, which sends it home;
        // starting empty, that takes eleven casts.
        setState(actor.inventory.getResource("food") <= FULL_HOLD ? BoatState::Fishing1_go : BoatState::GoToHomeDock);
        break;
    case BoatState::Fishing1_go:
        setState(BoatState::Fishing2_do);
        tryRandomMove();
        break;
    case BoatState::Fishing2_do:
        setState(BoatState::Fishing3_collect);
        spawnFishnet();
        timer_wait = Toolbox::randomFloat(SHORTEST_CAST_SECONDS, LONGEST_CAST_SECONDS);
        break;
    case BoatState::Fishing3_collect:
        setState(BoatState::Idle);
        actor.inventory.add("food", 1);
        timer_wait = Toolbox::randomFloat(SHORTEST_HAUL_SECONDS, LONGEST_HAUL_SECONDS);
        break;
    case BoatState::GoToHomeDock: return sailToHomeDock();
    case BoatState::StayInDock:
        setState(BoatState::Idle);
        // A boat whose city is gone keeps its catch for the next one.
        if (City* city = actor.city.get()) {
            if (actor.inventory.amount > 0) {
                city->data.storage.change(actor.inventory.resource, actor.inventory.amount);
                actor.inventory.empty();
            }
            city->updateMaxStorage();
        }
        checkBoatLimit();
        break;
    default: break;
    }
}

void Boat::updateTrading() {
    switch (curState) {
    case BoatState::Idle: {
        checkHomeDocks();
        Docks* market = ActorTool::getDockTradeTarget(actor);
        if (market && actor.homeBuilding && !market->tiles_water.empty()) {
            setState(BoatState::GoTrading);
            actor.buildingTarget = market->building;
            actor.goTo(*ListExtensions::GetRandom(market->tiles_water));
        } else {
            tryRandomMove();
            timer_wait = Toolbox::randomFloat(SHORTEST_TRADER_REST, LONGEST_TRADER_REST);
        }
        break;
    }
    case BoatState::GoTrading: setState(BoatState::MakeTrade); break;
    case BoatState::MakeTrade:
        // The gold goes to the boat's own city, not to the market's, and without a city none is
        // earned.
        if (City* city = actor.city.get()) city->data.storage.change("gold", TRADE_GOLD);
        setState(BoatState::GoToHomeDock);
        break;
    case BoatState::GoToHomeDock: return sailToHomeDock();
    case BoatState::StayInDock:
        setState(BoatState::Idle);
        checkBoatLimit();
        timer_wait = Toolbox::randomFloat(SHORTEST_TRADER_REST, LONGEST_TRADER_REST);
        break;
    default: break;
    }
}

void Boat::updateTransport() {
    switch (curState) {
    case BoatState::Idle: return transportIdle();
    // For a ferry this state means arrival: transportIdle has already started the sail. The other
    // two kinds start theirs in it.
    case BoatState::GoToHomeDock:
        setState(BoatState::StayInDock);
        if (Building* home = actor.homeBuilding.get()) actor.stayInBuilding(*home);
        timer_wait = Toolbox::randomFloat(SHORTEST_DOCK_STAY, LONGEST_DOCK_STAY);
        break;
    case BoatState::StayInDock:
        if (Building* home = actor.homeBuilding.get()) actor.stayInBuilding(*home);
        // This only tells whether there is work. The request stays New until transportIdle asks
        // again and assigns it, so another ferry may take it in between.
        if (unitsInside.empty()) taxiRequest = TaxiManager::getNewRequestForBoat(actor);
        if (taxiRequest || !unitsInside.empty()) {
            actor.exitHouse();
            setState(BoatState::Idle);
        } else {
            timer_wait = Toolbox::randomFloat(SHORTEST_DOCK_STAY, LONGEST_DOCK_STAY);
        }
        break;
    case BoatState::TransportGoLoading:
        passengerWaitCounter = 0;
        setState(BoatState::TransportDoLoading);
        break;
    case BoatState::TransportDoLoading: return transportLoading();
    case BoatState::TransportGoUnloading: {
        setState(BoatState::TransportDoUnloading);
        // The course comes from taxiTarget alone, so the trip goes on even if TaxiManager drops
        // the request under way.
        WorldTile* landing =
            taxiTarget ? PathfinderTools::raycastTileForBoatGoing(*actor.currentTile, *taxiTarget) : nullptr;
        if (landing) {
            actor.goTo(*landing);
        } else {
            // With no way to the shore the passengers stay aboard. The drift starts after the
            // cancelling, and from its new place the boat tries again.
            cancelWork();
            tryRandomMove();
        }
        break;
    }
    case BoatState::TransportDoUnloading: return transportUnloading();
    default: break;
    }
}

void Boat::transportIdle() {
    // With passengers aboard it keeps to where they are going: a new request would land them on the wrong island.
    if (!unitsInside.empty()) {
        const City* city = actor.city.get();
        // Six or more aboard go to the centre of the attacked zone, even in place of an earlier
        // target; five or fewer keep theirs, and the city's own tile serves when there is none.
        if (unitsInside.size() > RAIDING_PARTY && city && city->attackZone) taxiTarget = city->attackZone->centerTile;
        if (!taxiTarget && city) taxiTarget = city->getTile();
        if (taxiTarget) setState(BoatState::TransportGoUnloading);
        return;
    }

    taxiRequest = TaxiManager::getNewRequestForBoat(actor);
    if (TaxiRequest* request = taxiRequest.get()) {
        taxiTarget = request->target;
        request->assign(*this);
        WorldTile* pickup = PathfinderTools::raycastTileForBoatGoing(*actor.currentTile, *request->requestTile);
        // When the pickup cannot be reached from here, the request is cancelled for everyone in
        // it, not just passed over by this boat.
        if (!pickup) return cancelWork();
        actor.goTo(*pickup);
        setState(BoatState::TransportGoLoading);
        return;
    }

    checkHomeDocks();
    if (actor.homeBuilding) {
        setState(BoatState::GoToHomeDock);
        goToHomeDock();
    } else {
        tryRandomMove();
        timer_wait = Toolbox::randomFloat(SHORTEST_FERRY_ROAM, LONGEST_FERRY_ROAM);
    }
}

void Boat::transportLoading() {
    TaxiRequest* request = taxiRequest.get();
    if (!request || !request->isStillLegit()) return cancelWork();
    // The counter goes from 0 to 4 for five waits, a minute in all. setUnitInside sets it back to
    // 0 with each boarding, so five full waits can follow the last one.
    if (!request->everyoneEmbarked() && passengerWaitCounter < PASSENGER_WAITS) {
        request->setState(TaxiRequestState::Loading);
        timer_wait = PASSENGER_WAIT_SECONDS;
        ++passengerWaitCounter;
    } else if (!unitsInside.empty()) {
        request->cancelForLatePassengers();
        request->setState(TaxiRequestState::Transporting);
        setState(BoatState::TransportGoUnloading);
    } else {
        cancelWork();
    }
}

void Boat::transportUnloading() {
    // Without a shore to land on, the passengers stay aboard and the boat tries again from idle.
    WorldTile* shore =
        taxiTarget ? PathfinderTools::raycastTileForUnitLandingFromWater(*actor.currentTile, *taxiTarget) : nullptr;
    if (shore) unloadUnits(*shore, false);
    if (TaxiRequest* request = taxiRequest.get()) TaxiManager::finish(*request);
    taxiRequest = nullptr;
    if (shore) taxiTarget = nullptr;
    cancelWork();
    tryRandomMove();
}

void Boat::setUnitInside(Actor& pActor, bool pInside) {
    const auto place = std::find(unitsInside.begin(), unitsInside.end(), &pActor);
    if (!pInside) {
        if (place != unitsInside.end()) unitsInside.erase(place);
        return;
    }
    if (place == unitsInside.end()) unitsInside.emplace_back(pActor);
    passengerWaitCounter = 0;
}

// The loop ends because disembarkTo calls setUnitInside, which erases the passenger from the list;
// a passenger that no longer exists is erased here. An iterator held across that call would be
// left invalid.
void Boat::unloadUnits(WorldTile& pTile, bool pRandomForce) {
    while (!unitsInside.empty()) {
        Actor* passenger = unitsInside.front().get();
        if (!passenger) {
            unitsInside.erase(unitsInside.begin());
            continue;
        }
        passenger->disembarkTo(*this, pTile);
        if (pRandomForce) passenger->applyRandomForce();
    }
}

// The request goes first, so that those still waiting ashore are not tied to a boat that is gone.
// The passengers are then set down on the boat's own tile with a random push.
void Boat::deathAction() {
    if (TaxiRequest* request = taxiRequest.get()) TaxiManager::finish(*request);
    taxiRequest = nullptr;
    unloadUnits(*actor.currentTile, true);
}

Docks* Boat::homeDocks() const {
    const Building* home = actor.homeBuilding.get();
    return home ? home->getComponent<Docks>() : nullptr;
}

void Boat::leaveHome() {
    // The docks are found through homeBuilding, so the boat must be struck off there before that
    // is cleared.
    if (Docks* docks = homeDocks()) docks->removeBoatFromDock(actor);
    actor.setHomeBuilding(nullptr);
}

// First seeks a new home if there is none or it is a ruin, then tests the home, old or new.
// Afterwards homeBuilding is either a dock with water tiles on the boat's island, and no ruin, or
// null.
void Boat::checkHomeDocks() {
    const Building* home = actor.homeBuilding.get();
    if (!home || home->isRuin()) {
        // Without a kingdom there is no island to search, which also keeps the loop from reading a
        // null kingdom.
        TileIsland* water = actor.kingdom ? actor.currentTile->island() : nullptr;
        for (const Handle<Docks>& handle : water ? water->docks : std::vector<Handle<Docks>>{}) {
            Docks* docks = handle.get();
            if (!docks || docks->building.isRuin()) continue;
            // A dock that no city keeps is nobody's harbour.
            const City* city = docks->building.city.get();
            if (!city || actor.kingdom->isEnemy(city->kingdom)) continue;
            if (city->kingdom != actor.kingdom) continue;
            leaveHome();
            docks->addBoatToDock(actor);
            break;
        }
    }

    home = actor.homeBuilding.get();
    if (!home || home->isRuin()) return leaveHome();
    Docks* docks = homeDocks();
    if (!docks || !home->currentTile->isSameIsland(*actor.currentTile)) return leaveHome();
    docks->checkTiles();
    if (docks->tiles_water.empty()) leaveHome();
}

void Boat::sailToHomeDock() {
    setState(BoatState::StayInDock);
    goToHomeDock();
}

void Boat::goToHomeDock() {
    checkHomeDocks();
    Docks* docks = homeDocks();
    if (docks && !docks->tiles_water.empty()) {
        actor.goTo(*ListExtensions::GetRandom(docks->tiles_water));
        actor.buildingTarget = docks->building;
        return;
    }
    tryRandomMove();
    timer_wait = Toolbox::randomFloat(SHORTEST_ROAMING_SECONDS, LONGEST_ROAMING_SECONDS);
}

void Boat::tryRandomMove() {
    if (WorldTile* tile = ActorTool::getRandomRegionTile(actor)) actor.goTo(*tile);
}

void Boat::checkBoatLimit() {
    Docks* docks = homeDocks();
    if (!docks || !docks->building.isAlive() || !docks->isMoreLimit(*actor.stats)) return;
    docks->removeBoatFromDock(actor);
    actor.killHimself(true, AttackType::Other, false, false);
}

void Boat::spawnFishnet() {
    if (world().qualityChanger->lowRes) return;
    const Vec2 offset = Toolbox::randomPointOnCircle(NET_NEAREST, NET_FARTHEST);
    // The casts drop fractions towards zero: an offset of 2.5 and -2.5 becomes 2 and -2. A missing
    // tile or one on land gets no net.
    WorldTile* tile = world().GetTile(actor.currentTile->x + static_cast<int>(offset.x),
                                      actor.currentTile->y + static_cast<int>(offset.y));
    if (tile && tile->Type().water) {
        world().stackEffects->get("fx_fishnet").spawnAt(*tile, EFFECT_HEIGHT, actor.stats->baseStats.scale);
    }
}

void Boat::updateTexture() {
    _textureId = textureFor(actor);
    // Only the address is kept, so the loader must keep the data it returned. The kingdom is read
    // only here, so a change of kingdom shows after another call.
    animationDataBoat = &ActorAnimationLoader::loadAnimationBoat(_textureId);
    if (const auto found = animationDataBoat->dict.find(0); found != animationDataBoat->dict.end()) {
        setFrames(found->second);
    }
}

void Boat::updateBoatAnim() {
    if (!animationDataBoat) updateTexture();
    // The order matters: a dead boat shows its broken frames even in the air, and only a living
    // one at height zero turns to its heading.
    if (!actor.isAlive()) return setFrames(animationDataBoat->broken);
    if (actor.zPosition.y != 0) return setFrames(animationDataBoat->normal);
    if (!actor.core.is_moving || actor.nextStepPosition == lastStep) return;

    lastStep = actor.nextStepPosition;
    const Vec3& from = actor.currentPosition;
    // An angle of 0.8 radians gives 45.8 degrees, cut to 45. The key must match exactly; with no
    // frames for it the boat keeps those it has.
    const int heading =
        static_cast<int>(Toolbox::getAngle(from.x, from.y, lastStep.x, lastStep.y) * DEGREES_PER_RADIAN);
    if (const auto found = animationDataBoat->dict.find(heading); found != animationDataBoat->dict.end()) {
        setFrames(found->second);
    }
}

void Boat::setFrames(const ActorAnimation& pAnimation) {
    actor.spriteAnimation.timeBetweenFrames = pAnimation.timeBetweenFrames;
    actor.spriteAnimation.setFrames(pAnimation.frames);
}
