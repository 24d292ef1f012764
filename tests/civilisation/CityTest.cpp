/*
 * Founds small cities in a test world and checks how they plan, grow, staff jobs, claim land and
 * fall. Most tests start with found(), which lets a settler act on a prepared zone, and then call
 * single steps of the city by hand, so each step's result can be read before the next one runs.
 * Status values such as the population or the free homes are often written directly before the
 * step that reads them. The stock test at the end needs no world and works on a bare City.
 */
#include "civilisation/cities/City.h"
#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorJob.h"
#include "civilisation/cities/CityPlaceFinder.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "support/WildsTest.h"
#include "world/ListExtensions.h"
#include "world/tiles/TileZone.h"

namespace {

// Fixture for the tests that need a map. A city returned by found() has its settler as first
// citizen, so units.front() is valid from the start.
class Cities : public WildsTest {
protected:
    /// A settler founds a city of nine zones around (60, 60) and joins it.
    City& found(int pX = 60, int pY = 60) {
        // The flag is set by hand, so the founding does not wait for a search for sites. The
        // settler's own city pointer leads to the new city, which keeps this right when a test
        // founds a second one.
        Actor& settler = spawn("unit_human", pX, pY);
        settler.currentTile->zone->goodForNewCity = true;
        EXPECT_EQ(settler.checkSettlerAction(), ExecuteEvent::True);
        return *settler.city;
    }

    // Places a building, enters it in the city's books and only then declares it finished, so
    // tests can skip the construction work.
    Building& finished(City& pCity, std::string_view pName, int pX, int pY) {
        Building& building = place(pName, pX, pY);
        pCity.addBuilding(building);
        building.data.underConstruction = false;
        return building;
    }

    static const ActorJob& job(std::string_view pID) { return *AssetManager::jobs.get(pID); }
};

TEST_F(Cities, AFoundedCityHoldsNineZonesAndPlansItsBonfireInItsFirstUpdate) {
    City& city = found();
    EXPECT_EQ(city.zones.size(), 9u);
    EXPECT_EQ(city.timeoutConquer, 0);
    EXPECT_NE(city.data.cityName, "NEW_CITY");
    EXPECT_FALSE(city.haveBuildingType(BuildingType::Bonfire, false)) << "the settler joins after the founding";

    city.update(0);
    const Building* bonfire = city.getBuildingType(BuildingType::Bonfire, false);
    ASSERT_TRUE(bonfire);
    EXPECT_TRUE(bonfire->data.underConstruction);
    EXPECT_EQ(bonfire->currentTile->zone->city, &city);
    EXPECT_EQ(city.getBuildingToBuild(), bonfire);
}

TEST_F(Cities, AVillagePutsUpTentsOnlyWhileEveryHomeIsTakenAndFiveAtMost) {
    City& city = found();
    const BuildingAsset& tent = *BuildingLibrary::get("tent_human");
    // One full round: the update may plan a building, the next two calls take it up and work on
    // it, and the loop completes whatever stands unfinished. Without that last step an open site
    // would still be waiting in the next round.
    const auto buildAndFinish = [&] {
        city.update(0);
        city.getBuildingToBuild();
        city.buildTick();
        for (Building* building : city.buildings) building->data.underConstruction = false;
    };
    buildAndFinish();
    ASSERT_TRUE(city.haveBuildingType(BuildingType::Bonfire));

    for (int people = 1; people <= 6; ++people) {
        // The founder is the first citizen, so newcomers are spawned from the second pass on.
        if (people > 1) city.addNewUnit(spawn("unit_human", 60, 60));
        // Four rounds give the city time to put up more tents than expected, so a missing limit
        // would show in the count.
        for (int tick = 0; tick < 4; ++tick) buildAndFinish();
        // A tent houses one here. One citizen leads to two tents with one home free, four lead to
        // five tents, and the fifth citizen takes the last home. The sixth finds none free and
        // still gets no new tent.
        EXPECT_EQ(city.countBuildingsID(tent), std::min(people + 1, 5)) << people << " citizens";
        EXPECT_EQ(city.status.homesFree, people < 5 ? 1 : 0) << people << " citizens";
    }
}

TEST_F(Cities, AnArmyTakesAShareOfTheAdultsThatGrowsPastFortyNine) {
    City& city = found();
    const ActorJob& attacker = job("attacker");
    // The order matters. Of 49 adults 20 may be warriors, but of 50 it is 43. The last case has
    // fewer than 16 adults: the slots are then not worked out again and keep the 43 of the case
    // before, while no attacker is wanted.
    const std::pair<int, int> cases[] = {{16, 7}, {49, 20}, {50, 43}, {15, 43}};
    for (const auto& [adults, slots] : cases) {
        city.status.populationAdults = adults;
        city.updateTasks();
        EXPECT_EQ(city.status.warriorSlots, slots) << adults << " adults";
        EXPECT_EQ(city.jobs.countWanted(attacker), adults >= 16 ? slots : 0) << adults << " adults";
    }
}

TEST_F(Cities, TheDemandFollowsThePopulationAndTheFields) {
    City& city = found();
    finished(city, "mine", 52, 52);
    map.paint("field", {60, 64, 10, 1});
    map.settle();

    struct Case {
        int people, blacksmiths, hunters, plowers, farmers, miners;
    };
    // Neighbouring rows sit on both sides of a step. The first blacksmith comes between 15 and 16
    // people and the third between 60 and 61, while the third miner and the ninth farmer come
    // between 59 and 60.
    const Case cases[] = {{15, 0, 0, 0, 3, 0}, {16, 1, 0, 0, 3, 0}, {19, 1, 0, 0, 3, 0}, {21, 1, 2, 0, 4, 1},
                          {40, 2, 3, 1, 6, 2}, {59, 2, 3, 1, 8, 2}, {60, 2, 3, 1, 9, 3}, {61, 3, 3, 1, 9, 3}};
    for (const Case& expected : cases) {
        city.status.population = expected.people;
        city.updateTasks();
        EXPECT_EQ(city.jobs.countWanted(job("blacksmith")), expected.blacksmiths) << expected.people;
        EXPECT_EQ(city.jobs.countWanted(job("hunter")), expected.hunters) << expected.people;
        EXPECT_EQ(city.jobs.countWanted(job("farmer")), expected.farmers) << expected.people;
        EXPECT_EQ(city.jobs.countWanted(job("farmer_plower")), expected.plowers) << expected.people;
        EXPECT_EQ(city.jobs.countWanted(job("miner")), expected.miners) << expected.people;
    }
    EXPECT_EQ(city.tasks.farmFields, 10);

    // Wanting nobody more is not the same as not wanting the job at all.
    city.status.population = 19;
    city.updateTasks();
    EXPECT_FALSE(city.jobs.haveJob(job("miner")));
    // With 19 people no miner is wanted, yet one already at work may carry on because the job
    // itself still stands. A hunter at the same head count has to stop.
    EXPECT_TRUE(city.jobs.continueJob(job("miner")));
    EXPECT_TRUE(city.jobs.continueJob(job("settler")));
    EXPECT_FALSE(city.jobs.continueJob(job("hunter")));
}

TEST_F(Cities, ACityClaimsANeighbourOfItsBuiltLandOnceItsCultureMatchesItsZones) {
    City& city = found();
    // This plans the bonfire, which gives the city the built land that a new zone has to touch.
    city.update(0);
    // Two updates run the border timer once: its countdown first reaches 0, and then it fires.
    const auto growBorders = [&] {
        city.update(2);
        city.update(0);
    };
    // The first firing lifts the culture from 7 to 8, short of the nine zones. The second reaches
    // nine, which pays for the tenth zone and sets the store back to 0.
    city.data.storage.culture = 7;
    growBorders();
    EXPECT_EQ(city.zones.size(), 9u);
    EXPECT_EQ(city.data.storage.culture, 8);

    const int progress = city.data.progress;
    growBorders();
    ASSERT_EQ(city.zones.size(), 10u);
    EXPECT_EQ(city.data.storage.culture, 0);
    EXPECT_EQ(city.data.progress, progress + 3);
    // A claimed zone is appended, so the last entry is the new one.
    const TileZone& claimed = *city.zones.back();
    EXPECT_TRUE(std::any_of(claimed.neighbours.begin(), claimed.neighbours.end(), [&](const TileZone* pNext) {
        return pNext->city == &city && pNext->haveBuildingOf(city);
    }));
}

TEST_F(Cities, ANewCityKeepsItsDistanceFromTheOthers) {
    City& city = found();
    TileZone& site = *map.tile(100, 100).zone;
    const Vec3 centre = site.centerTile->posV3();
    // Pins the limit on both sides: a centre 24 away still blocks the site, one 25 away no longer
    // does. Moving the centre avoids founding a city for each distance.
    city.cityCenter = centre + Vec3{24, 0, 0};
    EXPECT_FALSE(world().goodForCity(site));
    city.cityCenter = centre + Vec3{25, 0, 0};
    EXPECT_TRUE(world().goodForCity(site));

    // Sites are ruled out over the city's land and three rings of zones around it, side by side.
    CityPlaceFinder& finder = *world().cityPlaceFinder;
    finder.setDirty();
    finder.update();
    // The last two zones near the city show how the rings spread. They cross the sides of zones
    // and not their corners, so (84, 76) is still ruled out while (84, 84), one zone further down,
    // needs another step and is free.
    const std::tuple<int, int, bool> zones[] = {{60, 60, false}, {92, 60, false}, {100, 60, true},
                                                {84, 76, false}, {84, 84, true},  {20, 20, true}};
    for (const auto& [x, y, isSite] : zones) {
        TileZone& zone = *map.tile(x, y).zone;
        EXPECT_EQ(zone.goodForNewCity, isSite) << x << ", " << y;
        EXPECT_EQ(listContains(finder.zones, &zone), isSite) << x << ", " << y;
    }
}

TEST_F(Cities, TheLeaderNeverSettlesAndASurplusWarriorGoesBackToWork) {
    using enum UnitProfession;
    City& city = found();
    Actor& leader = *city.units.front();
    Actor& other = spawn("unit_human", 61, 60);
    city.addNewUnit(other);
    city.leader = leader;
    // Leaves settling as the one job on offer, so the leader's unchanged job can only mean that he
    // was passed over.
    city.jobs.clearTasks();
    city.jobs.addJob(job("settler"), 2);

    const ActorJob* leadersJob = leader.job;
    city.findNewJob(leader);
    EXPECT_EQ(leader.job, leadersJob);
    city.findNewJob(other);
    EXPECT_EQ(other.job, &job("settler"));

    // One warrior with no slot for him is a surplus. findNewJob has to return him to plain Unit,
    // lower the warrior count and go on to pick a job, all in one call; otherwise he would stand
    // idle until asked again.
    other.setProfession(Warrior);
    city.status.warriorSlots = 0;
    city.status.warriorCurrent = 1;
    city.jobs.addJob(job("woodcutter"), 1);
    city.findNewJob(other);
    EXPECT_TRUE(other.isProfession(Unit));
    EXPECT_EQ(city.status.warriorCurrent, 0);
    EXPECT_EQ(other.job, &job("woodcutter")) << "in the same call";
    // The place he took as a settler must be free again, or the city would count a worker it does
    // not have.
    EXPECT_EQ(city.jobs.countOccupied(job("settler")), 0);
}

TEST_F(Cities, ADefenderWhoTurnsAttackerLeavesOnePlaceFree) {
    City& city = found();
    Actor& first = *city.units.front();
    Actor& second = spawn("unit_human", 61, 60);
    city.addNewUnit(second);
    // The city's count of taken places and the job of the actor are separate records, so both are
    // set to begin with two defenders and no attacker.
    for (Actor* defender : {&first, &second}) {
        city.jobs.takeJob(job("defender"));
        defender->setJob(job("defender"));
    }

    // The call does more than answer: it moves the asker from one job to the other, and both
    // counts must follow. Two defenders and no attacker become one of each, so the second defender
    // is refused and stays.
    EXPECT_TRUE(city.needMoreAttackers(first));
    EXPECT_EQ(first.job, &job("attacker"));
    EXPECT_EQ(city.jobs.countOccupied(job("defender")), 1);
    EXPECT_EQ(city.jobs.countOccupied(job("attacker")), 1);

    EXPECT_FALSE(city.needMoreAttackers(second)) << "as many attackers as defenders now";
    EXPECT_EQ(second.job, &job("defender"));
}

TEST_F(Cities, RoadsJoinNearBuildingsOnlyAndBecomeTheRoadOfTheirGround) {
    City& city = found();
    Building& bonfire = finished(city, "bonfire", 60, 60);
    Building& farHouse = finished(city, "house_human", 60, 84);
    // The two buildings stand 24 tiles apart, and no other building is near enough yet to be
    // joined.
    city.makeRoadsBuildings(farHouse);
    EXPECT_TRUE(city.roadTilesToBuild.empty()) << "a way of more than 20 tiles is too long";

    finished(city, "house_human", 66, 60);
    city.makeRoadsBuildings(bonfire);
    ASSERT_FALSE(city.roadTilesToBuild.empty());
    for (const WorldTile* tile : city.roadTilesToBuild) {
        // The near house is 6 tiles from the bonfire and the far one 24, so a road towards the far
        // house would soon break this bound.
        EXPECT_LE(Toolbox::DistTile(*tile, *bonfire.currentTile), 7) << "only the near house is joined";
    }

    // The queue waits for the road builders, and nothing new is planned meanwhile.
    const std::vector<WorldTile*> queued = city.roadTilesToBuild;
    city.makeRoadsBuildings(farHouse);
    EXPECT_EQ(city.roadTilesToBuild, queued);

    Actor& builder = *city.units.front();
    WorldTile* next = city.getRoadTileToBuild(builder);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Type().name, "grass");
    world().createRoad(*next);
    EXPECT_EQ(next->Type().name, "road_grass");
    // Once the road lies there, the same tile must not be handed out again.
    EXPECT_NE(city.getRoadTileToBuild(builder), next);
}

TEST_F(Cities, ACityLetsGoOnlyOfItsOwnLand) {
    City& city = found();
    City& other = found(20, 20);
    TileZone& zone = *city.zones.back();
    // The zone now belongs to the other city while the first one still gives it up. The first must
    // drop it from its own list, from nine to eight, without clearing the owner, or the other city
    // would lose the land.
    zone.setCity(&other);

    city.removeZone(zone);
    EXPECT_EQ(city.zones.size(), 8u);
    EXPECT_EQ(zone.city, &other);

    TileZone& own = *city.zones.back();
    city.removeZone(own);
    EXPECT_EQ(own.city, nullptr);
    EXPECT_EQ(city.zones.size(), 7u);
}

TEST_F(Cities, ABabyIsBornOfAGrownCitizenInAFinishedHouse) {
    City& city = found();
    Actor& parent = *city.units.front();
    Building& house = finished(city, "house_human", 56, 56);
    city.data.storage.set("food", 1);
    // The free home is set anew for each try, so a refusal comes from the condition under test and
    // not from a lack of room.
    const auto tryBirth = [&] {
        city.status.homesFree = 1;
        city.newUnitTick();
    };

    parent.data.age = 18;
    tryBirth();
    EXPECT_EQ(city.data.born, 0) << "too young";

    parent.data.age = 19;
    house.data.underConstruction = true;
    tryBirth();
    EXPECT_EQ(city.data.born, 0) << "the first house is still being built";
    house.data.underConstruction = false;

    // A race without babies of its own: nothing is spent on a child that cannot be made.
    Race childless = *city.race;
    // The copy differs from the real race in its id alone. It is a local object, so the city gets
    // its own race back before the test goes on.
    childless.id = "childless";
    const Race* own = std::exchange(city.race, &childless);
    tryBirth();
    EXPECT_EQ(city.data.storage.get("food"), 1);
    EXPECT_EQ(parent.data.children, 0);
    EXPECT_EQ(city.data.born, 0);
    city.race = own;

    tryBirth();
    EXPECT_EQ(city.data.storage.get("food"), 0);
    EXPECT_EQ(parent.data.children, 1);
    EXPECT_EQ(city.data.born, 1);
    ASSERT_EQ(city.units.size(), 2u);
    EXPECT_EQ(city.units.back()->stats->id, "baby_human");
    EXPECT_EQ(city.units.back()->kingdom, city.kingdom);

    tryBirth();
    EXPECT_EQ(city.data.born, 1) << "no food left";
}

TEST_F(Cities, AnUpgradedHouseStaysTheFirstOfItsKind) {
    City& city = found();
    Building& first = finished(city, "tent_human", 56, 56);
    Building& site = place("house_human", 66, 66);
    city.addBuilding(site);
    site.data.underConstruction = true;

    // The tent is listed before the site and changes kind in place. If it were taken out and added
    // at the end, the unfinished site would become the first house, and births would stop until it
    // was done.
    first.upgradeBulding();
    ASSERT_EQ(first.stats->name, "1house_human");
    // Births look at the first house only: an upgrade must not hand that place to the building site.
    EXPECT_EQ(city.getBuildingType(BuildingType::House), &first);
    EXPECT_EQ(city.countBuildingsType(BuildingType::House), 2);
}

TEST_F(Cities, AFallenCityLeavesItsHousesEmptyAndItsPeopleWithoutAHome) {
    City& city = found();
    Actor& citizen = *city.units.front();
    city.update(0);
    // The false makes the search accept a bonfire that is still being built.
    Building& bonfire = *city.getBuildingType(BuildingType::Bonfire, false);
    bonfire.data.underConstruction = false;
    Building& house = finished(city, "house_human", 52, 52);
    Building& site = place("house_human", 66, 66);
    city.addBuilding(site);
    site.data.underConstruction = true;
    TileZone& zone = *city.zones.front();

    // The city must not be touched after this call, so the citizen, the zone and the buildings
    // were fetched beforehand.
    world().destroyCity(city);
    EXPECT_TRUE(world().citiesList.empty());
    EXPECT_TRUE(citizen.isAlive());
    EXPECT_EQ(citizen.city, nullptr);
    EXPECT_EQ(zone.city, nullptr);
    EXPECT_FALSE(house.data.alive) << "abandoned";
    EXPECT_EQ(house.city, nullptr);

    // Only a comparison of addresses: the bonfire is freed meanwhile.
    const auto standing = [](const Building* pBuilding) {
        const auto& all = world().buildingsList;
        return std::any_of(all.begin(), all.end(), [&](const auto& pEach) { return pEach.get() == pBuilding; });
    };
    EXPECT_TRUE(site.data.alive);
    runFor(5);
    EXPECT_TRUE(standing(&house));
    EXPECT_FALSE(standing(&bonfire));
    // The site may be gone by now, so its tile is asked instead. The message reads onSite only
    // when the check fails, and that happens only with a building there.
    const Building* onSite = map.tile(66, 66).building;
    EXPECT_TRUE(!onSite || onSite->stats->isRuin) << "the building site falls: " << onSite->stats->name;
}

TEST(CityStock, DeliveriesStopAt999AndTheBuildingsCapAllButGold) {
    City city;
    CityStorage& stock = city.data.storage;
    stock.set("wood", 995);
    stock.change("wood", 10);
    EXPECT_EQ(stock.get("wood"), 999);
    stock.change("stone", 1500);
    stock.change("gold", 1500);
    stock.change("herbs", 3);
    EXPECT_EQ(stock.get("stone"), 1500) << "a new slot is not capped";
    EXPECT_EQ(stock.get("herbs"), 3);

    // A city without buildings has room for 10 of a resource. Wood falls to 10 as well, which the
    // sum below relies on.
    city.updateMaxStorage();
    EXPECT_EQ(stock.get("stone"), 10);
    EXPECT_EQ(stock.get("gold"), 1500);

    stock.set("herbs", 0);
    // 10 - 1005 gives -995: a debt is kept and saved, while the empty herbs slot is left out of
    // the save.
    stock.change("wood", -1005);
    stock.save();
    std::vector<std::pair<std::string, int>> saved;
    for (const CityStorageSlot& slot : stock.savedResources) saved.emplace_back(slot.id, slot.amount);
    EXPECT_EQ(saved, (std::vector<std::pair<std::string, int>>{{"wood", -995}, {"stone", 10}, {"gold", 1500}}));
}

} // namespace
