/*
 * Exercises boats from their launch at a dock to fishing, trading and ferrying. The fixture lays
 * two islands in a deep ocean, and its helpers supply a stocked city, a finished dock and a single
 * step of a boat's state machine. Requests for passage sit in the static TaxiManager, docks keep
 * lists of their boats, and islands keep lists of docks that unitZones->recalc() refreshes. A test
 * that changes the ground calls map.settle() before it relies on islands, and one that needs a
 * dock's launch tiles lets the dock look for them first.
 */
#include "creatures/boats/Boat.h"
#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/Docks.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/boats/TaxiManager.h"
#include "creatures/tasks/ActorTool.h"
#include "support/TestWorld.h"
#include "world/regions/TileIsland.h"
#include "world/regions/UnitZones.h"

#include <gtest/gtest.h>

namespace {

/// An island in the west with a city and a dock, an island in the east, and the sea between them.
class Boats : public testing::Test {
protected:
    // West land covers x 8 to 41 and east land x 88 to 119, which leaves 46 columns of sea between
    // them.
    Boats() {
        map.paint("soil", {8, 8, 34, 32});
        map.paint("soil", {88, 40, 32, 48});
        map.settle();
    }

    Actor& spawn(std::string_view pSpecies, int pX, int pY) {
        return *world().createNewUnit(pSpecies, &map.tile(pX, pY));
    }
    Boat& boatOf(Actor& pActor) { return *pActor.getComponent<Boat>(); }

    City& settleWest() {
        City& city = *world().buildNewCity(*map.tile(24, 24).zone, nullptr, *AssetManager::raceLibrary.get("human"));
        // Ample stock, so that a refused launch cannot be down to the price.
        for (const char* resource : {"wood", "stone", "metals", "gold"}) city.data.storage.change(resource, 1000);
        return city;
    }
    /// By the east shore of the west island; it sets out from five tiles east of it.
    Docks& buildDocks(City& pCity) {
        // x 42 is the first column of sea beside the west island.
        Building& building = *world().addBuilding(*BuildingLibrary::get("docks_human"), map.tile(42, 20));
        building.updateBuild(1000);
        pCity.addBuilding(building);
        return *building.getComponent<Docks>();
    }
    /// Steps the boat's machine once, as soon as it may.
    static void stepNow(Boat& pBoat) {
        // Drops any wait the boat is still serving, so that one update is enough for it to act.
        pBoat.timer_wait = 0;
        pBoat.update(0.02f);
    }

    TestWorld map{"deep_ocean"};
    // Must be declared after map, because members are initialised in declaration order and this
    // one looks up a tile in it.
    WorldTile& east = map.tile(104, 64);
};

} // namespace

TEST_F(Boats, CreaturesWaitingForTheSameIslandShareOneRequestOfTheFirstAskersKingdom) {
    Actor& first = spawn("unit_human", 20, 20);
    Actor& second = spawn("unit_human", 22, 20);
    Actor& orc = spawn("unit_orc", 24, 20);
    // The first human asks twice and the orc is of another kingdom, yet a single request with
    // three actors results.
    for (Actor* each : {&first, &second, &orc, &first}) TaxiManager::newRequest(*each, east);

    ASSERT_EQ(TaxiManager::requests().size(), 1u);
    TaxiRequest& request = *TaxiManager::requests()[0];
    EXPECT_EQ(request.actors.size(), 3u);
    EXPECT_EQ(request.kingdom, first.kingdom);
    Actor& ferry = spawn("boat_transport", 64, 64);
    EXPECT_EQ(TaxiManager::getNewRequestForBoat(ferry), nullptr) << "a boat of another kingdom";
    ferry.setKingdom(first.kingdom);
    EXPECT_EQ(TaxiManager::getNewRequestForBoat(ferry), &request);

    // A full request is passed over.
    request.actors.resize(101, Handle<Actor>(first));
    // Stands on the west island and wants the same target, so only the size of the first request
    // keeps this one out of it.
    Actor& late = spawn("unit_human", 20, 22);
    TaxiManager::newRequest(late, east);
    ASSERT_EQ(TaxiManager::requests().size(), 2u);
    EXPECT_EQ(TaxiManager::requests()[1]->actors.size(), 1u);

    // Whoever stands on the target island already needs no boat, and a request nobody waits for goes.
    late.spawnOn(map.tile(100, 50));
    // It is freed when the frame ends.
    const TaxiRequest* emptied = TaxiManager::requests()[1].get();
    // No frame ends here, so emptied can still be read after its request has left the list. The
    // other request stays, as its askers are still in the west.
    TaxiManager::update(0.02f);
    EXPECT_EQ(TaxiManager::requests().size(), 1u);
    EXPECT_EQ(emptied->state, TaxiRequestState::Finished);
}

TEST_F(Boats, ANewWorldForgetsTheRequestsOfTheOld) {
    TaxiManager::newRequest(spawn("unit_human", 20, 20), east);
    world().clearWorld();
    EXPECT_TRUE(TaxiManager::requests().empty());
}

TEST_F(Boats, ADockLaunchesOneBoatOfEachKindForItsCityAndForgetsTheDead) {
    City& city = settleWest();
    Docks& docks = buildDocks(city);
    EXPECT_EQ(docks.buildBoatFromHere(city), nullptr) << "the first try finds where boats set out";
    EXPECT_EQ(docks.tiles_water, std::vector{&map.tile(47, 20)});

    std::vector<Actor*> boats;
    // Each call launches one boat at most, so 100 tries leave plenty that must come back empty
    // once each kind is afloat.
    for (int tries = 0; tries < 100; ++tries) {
        if (Actor* boat = docks.buildBoatFromHere(city)) boats.push_back(boat);
    }
    ASSERT_EQ(boats.size(), 3u);
    // The three prices add up to 35, which leaves 965 gold.
    EXPECT_EQ(city.data.storage.get("gold"), 1000 - 5 - 10 - 20);
    for (Actor* boat : boats) {
        EXPECT_EQ(boat->homeBuilding.get(), &docks.building);
        EXPECT_EQ(boat->city.get(), &city);
        EXPECT_EQ(boat->currentTile, &map.tile(47, 20));
    }

    Actor& fishing = *docks.boats_fishing.at(0);
    // No frame runs before the checks: death itself must take the boat off the dock's list and
    // free the slot.
    fishing.killHimself();
    EXPECT_TRUE(docks.boats_fishing.empty());
    EXPECT_TRUE(docks.haveFreeSlot(*fishing.stats));
}

TEST_F(Boats, ADockOnASmallLakeLaunchesNothing) {
    // 49 x 51 tiles of water in the east island.
    map.paint("deep_ocean", {89, 41, 30, 46});
    map.paint("soil", {89, 41, 30, 46});
    // 25 x 25 makes 625 tiles of water closed in by soil, well under the 2500 asserted below.
    map.paint("deep_ocean", {90, 42, 25, 25});
    map.settle();
    ASSERT_LT(map.tile(100, 50).island()->getTileCount(), 2500);
    City& city = settleWest();
    Building& building = *world().addBuilding(*BuildingLibrary::get("docks_human"), map.tile(100, 50));
    Docks& docks = *building.getComponent<Docks>();
    docks.checkTiles();
    // With launch tiles found and the city well stocked, neither can be the reason for the
    // refusals that follow.
    ASSERT_FALSE(docks.tiles_water.empty());
    for (int tries = 0; tries < 30; ++tries) EXPECT_EQ(docks.buildBoatFromHere(city), nullptr);
}

TEST_F(Boats, AFishingBoatGoesHomeOnlyWithMoreThanTenFish) {
    for (const auto& [fish, next] : {std::pair{10, BoatState::Fishing1_go}, {11, BoatState::GoToHomeDock}}) {
        Actor& boat = spawn("boat_fishing", 64, 64);
        boat.inventory.add("food", fish);
        stepNow(boatOf(boat));
        EXPECT_EQ(boatOf(boat).curState, next) << fish << " fish";
    }
}

TEST_F(Boats, ADockWithTwoBoatsOfAKindScrapsTheOneThatChecksFirst) {
    City& city = settleWest();
    Docks& docks = buildDocks(city);
    Actor& first = spawn("boat_fishing", 47, 20);
    Actor& second = spawn("boat_fishing", 47, 20);
    // Adding by hand puts both boats on the list, although the dock itself would launch just one
    // of the kind.
    docks.addBoatToDock(first);
    docks.addBoatToDock(second);
    const int deaths = world().mapStats.deaths;

    boatOf(second).checkBoatLimit();
    EXPECT_TRUE(second.isDestroyed());
    EXPECT_FALSE(first.isDestroyed());
    EXPECT_EQ(docks.boats_fishing.size(), 1u);
    EXPECT_EQ(world().mapStats.deaths, deaths) << "no death is counted";
}

TEST_F(Boats, ABoatThatCanNoLongerSetOutFromItsDockLeavesIt) {
    City& city = settleWest();
    Docks& docks = buildDocks(city);
    Actor& boat = spawn("boat_trading", 47, 20);
    docks.addBoatToDock(boat);
    // Buries x 45 to 49 and y 18 to 22, with the launch tile (47, 20) in the middle. The boat is
    // then moved out to sea, so that it does not sit on the new land.
    map.paint("soil", {45, 18, 5, 5});
    map.settle();
    boat.spawnOn(map.tile(64, 64));

    boatOf(boat).checkHomeDocks();
    // Both ends of the link must go: the boat's home and the dock's entry.
    EXPECT_FALSE(boat.homeBuilding);
    EXPECT_TRUE(docks.boats_trading.empty());
}

TEST_F(Boats, AFerryWithPassengersAboardSailsOnWithThemWhateverElseIsAsked) {
    Actor& ferry = spawn("boat_transport", 64, 64);
    Actor& passenger = spawn("unit_human", 20, 20);
    // A boat is offered requests of its own kingdom, so the ferry joins the humans to make the new
    // request one it could take.
    ferry.setKingdom(passenger.kingdom);
    Boat& boat = boatOf(ferry);
    passenger.embarkInto(boat);
    boat.taxiTarget = &east;
    TaxiManager::newRequest(spawn("unit_human", 22, 20), map.tile(120, 120));

    stepNow(boat);
    EXPECT_EQ(boat.curState, BoatState::TransportGoUnloading);
    EXPECT_EQ(boat.taxiTarget, &east);
    EXPECT_FALSE(boat.taxiRequest);
    EXPECT_EQ(TaxiManager::requests()[0]->state, TaxiRequestState::New);

    EXPECT_EQ(passenger.insideBoat.get(), &boat);
    EXPECT_EQ(passenger.data.transportID, ferry.data.actorID);
    passenger.update(0.02f);
    EXPECT_EQ(passenger.currentTile, ferry.currentTile) << "a passenger goes where the boat goes";
    // The voyage is skipped; unloading alone must bring the passenger to the island of taxiTarget
    // and clear the link on both sides.
    boat.setState(BoatState::TransportDoUnloading);
    stepNow(boat);
    EXPECT_FALSE(passenger.insideBoat);
    EXPECT_TRUE(passenger.data.transportID.empty());
    EXPECT_TRUE(passenger.currentTile->isSameIsland(east));
    EXPECT_TRUE(boat.unitsInside.empty());
}

TEST_F(Boats, ATraderSailsOnlyToAnotherLivingDockOfAFriendlyCity) {
    City& home = settleWest();
    Docks& own = buildDocks(home);
    own.checkTiles();
    // The east island: a friendly city's dock, an enemy's, one that lies in ruins and one that no city keeps.
    const auto dockAt = [&](int pX, int pY, City* pCity) -> Docks& {
        Building& building = *world().addBuilding(*BuildingLibrary::get("docks_human"), map.tile(pX, pY));
        building.updateBuild(1000);
        // A null city leaves a finished dock that no city keeps.
        if (pCity) pCity->addBuilding(building);
        Docks& docks = *building.getComponent<Docks>();
        docks.checkTiles();
        return docks;
    };
    const auto cityAt = [&](int pX, int pY) -> City& {
        City* city = world().buildNewCity(*map.tile(pX, pY).zone, nullptr, *AssetManager::raceLibrary.get("elf"));
        // ASSERT_TRUE cannot stand here, since it returns without a value and the lambda has to
        // return a City.
        EXPECT_TRUE(city) << pX << ", " << pY;
        return *city;
    };
    City& friends = cityAt(104, 48);
    City& enemies = cityAt(104, 84);
    Docks& friendly = dockAt(87, 44, &friends);
    dockAt(87, 84, &enemies);
    Docks& ruined = dockAt(87, 54, &friends);
    dockAt(87, 64, nullptr);
    world().kingdoms->diplomacyManager.startWar(*home.kingdom, *enemies.kingdom);
    world().unitZones->recalc();
    // The home dock and the four in the east share one sea, so all the candidates are listed
    // before any is ruled out.
    ASSERT_EQ(map.tile(64, 64).island()->docks.size(), 5u);
    // Fallen since the docks were last listed.
    ruined.building.data.alive = false;

    Actor& trader = spawn("boat_trading", 64, 64);
    trader.setKingdom(home.kingdom);
    own.addBoatToDock(trader);
    // Repeated, because a single right answer could be luck among several docks.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ActorTool::getDockTradeTarget(trader), &friendly);

    // A boat that has lost its dock finds a home only at a dock of its own kingdom.
    Actor& stray = spawn("boat_fishing", 64, 64);
    stray.setKingdom(friends.kingdom);
    // The friendly kingdom also has the ruined dock, so the boat must tell a living dock from a
    // dead one as well.
    boatOf(stray).checkHomeDocks();
    EXPECT_EQ(stray.homeBuilding.get(), &friendly.building);
    EXPECT_EQ(friendly.boats_fishing.size(), 1u);
}

TEST_F(Boats, ADockIsListedOnTheWaterOfItsFirstLaunchTileOnceItHasFoundOne) {
    Docks& docks = buildDocks(settleWest());
    TileIsland& sea = *map.tile(64, 64).island();
    // The lists follow the launch tiles known at the moment of recalc(), so it has to run again
    // after checkTiles().
    world().unitZones->recalc();
    EXPECT_TRUE(sea.docks.empty()) << "no launch tile known yet";

    docks.checkTiles();
    world().unitZones->recalc();
    ASSERT_EQ(sea.docks.size(), 1u);
    EXPECT_EQ(sea.docks[0].get(), &docks);
}
