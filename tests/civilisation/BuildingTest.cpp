/*
 * Takes buildings through placing, construction, damage, harvest and removal in a TestWorld, and
 * checks both the building and whatever refers to it. place and build set the scene, runFor moves
 * on just the awake buildings, the tweens and the freeing of destroyed objects, and
 * expectConsistent compares tiles, zones and kingdoms with the world's list of buildings. Where a
 * building may be freed, a test holds a Handle, which turns empty, and lets time run before it
 * looks.
 */
#include "civilisation/buildings/Building.h"

#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/buildings/AwakeBuildings.h"
#include "civilisation/buildings/components/BuildingTower.h"
#include "civilisation/buildings/components/Wheat.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "platform/core/Time.h"
#include "platform/graphics/Sprite.h"
#include "support/TestWorld.h"
#include "world/ListExtensions.h"
#include "world/regions/UnitZones.h"
#include "world/tiles/ZoneCalculator.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class Buildings : public testing::Test {
protected:
    Building& place(std::string_view pName, int pX, int pY, const BuildingData* pSaved = nullptr) {
        return *world().addBuilding(*BuildingLibrary::get(pName), map.tile(pX, pY), pSaved);
    }
    Building& build(std::string_view pName, int pX, int pY) {
        Building& building = place(pName, pX, pY);
        // One call with a large amount finishes the construction that otherwise takes eleven
        // strikes.
        building.updateBuild(1000);
        return building;
    }
    bool fits(std::string_view pName, int pX, int pY) {
        return world().canBuildFrom(map.tile(pX, pY), *BuildingLibrary::get(pName));
    }
    /// The buildings alone: nothing grows, spreads or wanders in.
    static void runFor(float pSeconds) {
        for (float time = 0; time < pSeconds; time += Time::FIXED_STEP) {
            world().awakeBuildings->update(Time::FIXED_STEP);
            Tween::updateAll(Time::FIXED_STEP);
            // Freeing comes last in a step, after the buildings and tweens that may still use an
            // object destroyed in that step.
            freeDestroyedObjects();
        }
    }

    TestWorld map{"grass"};
    // This must stay below map: members are initialised in the order of their declaration, and the
    // kingdoms can be asked for only once the world exists.
    Kingdom& nature = *world().kingdoms->getHidden("nature");
};

/// Tiles, zones and kingdoms name exactly the buildings that name them.
void expectConsistent() {
    // Each count is raised from the side of the buildings and lowered from the other side, so it
    // ends at 0 if nobody holds a stale or doubled entry. If the other side has more, the unsigned
    // count wraps to a huge number and fails too.
    size_t tiles = 0;
    size_t filings = 0;
    size_t members = 0;
    for (const auto& building : world().buildingsList) {
        for (const WorldTile* tile : building->tiles) {
            ASSERT_EQ(tile->building, building.get());
            ASSERT_TRUE(listContains(building->zones, tile->zone));
        }
        ASSERT_TRUE(!building->kingdom || listContains(building->kingdom->buildings, building.get()));
        tiles += building->tiles.size();
        filings += building->zones.size();
        members += building->kingdom != nullptr;
    }
    for (const WorldTile& tile : world().tilesList) tiles -= tile.building != nullptr;
    for (const TileZone* zone : world().zoneCalculator->zones) {
        // A building is filed once in each of its zones, under one of these eight lists. One that
        // changed its kind but stayed in its former list as well would upset the sum.
        for (const auto* list : {&zone->buildings, &zone->ruins, &zone->trees, &zone->stone, &zone->ore, &zone->gold,
                                 &zone->food, &zone->wheat}) {
            filings -= list->size();
        }
    }
    for (const Kingdom* kingdom : world().kingdoms->list) members -= kingdom->buildings.size();
    EXPECT_EQ(tiles, 0u);
    EXPECT_EQ(filings, 0u);
    EXPECT_EQ(members, 0u);
}

} // namespace

TEST_F(Buildings, FitWhereTheGroundAndTheNeighboursAllow) {
    build("well", 20, 20);
    place("tree", 40, 20);
    place("tree_dead", 50, 20);
    map.paint("shallow_waters", {60, 20, 1, 1});
    map.paint("sand", {70, 20, 4, 4});
    map.tile(80, 20).setBurned();

    // Many cases stand on either side of a limit: east of the well a statue is refused at x 23 and
    // fits at 24, and at the map's edge it is refused at x 1 and fits at 2. A living tree gives
    // way to a statue but not to another tree, while a dead one gives way to a tree.
    const std::tuple<const char*, int, int, bool> cases[] = {
        {"statue", 23, 20, false}, {"statue", 24, 20, true},  {"statue", 17, 20, false},     {"statue", 20, 24, false},
        {"statue", 20, 25, true},  {"statue", 20, 16, false}, {"statue", 20, 15, true},      {"statue", 1, 50, false},
        {"statue", 2, 50, true},   {"statue", 50, 1, false},  {"statue", 40, 20, true},      {"statue", 60, 20, false},
        {"tree", 40, 20, false},   {"tree", 50, 20, true},    {"tree", 71, 21, false},       {"palm", 71, 21, true},
        {"tree", 80, 20, false},   {"tree", 0, 50, false},    {"docks_human", 90, 90, false}};
    for (const auto& [name, x, y, expected] : cases) {
        EXPECT_EQ(fits(name, x, y), expected) << name << " at " << x << ", " << y;
    }
}

TEST_F(Buildings, ElevenStrikesFinishAHouseThatGrowsOnlyWhereThereIsRoom) {
    Building& house = place("3house_human", 20, 20);
    for (int strike = 0; strike < 10; ++strike) house.updateBuild();
    // The number after # tells which look was picked, so only the part before it is compared.
    EXPECT_TRUE(house.spriteRenderer.sprite->name.starts_with("construction_site_small#"));
    EXPECT_FALSE(house.canBeUpgraded());
    house.updateBuild();
    EXPECT_TRUE(house.spriteRenderer.sprite->name.starts_with("3house_human#"));

    Building& well = build("well", 24, 20);
    // The well stands in the way of the wider stage, so this call must leave the house as it is.
    house.upgradeBulding();
    EXPECT_EQ(house.data.templateID, "3house_human");
    // No time runs before the next upgrade, so startRemove has to give up the well's tiles at once
    // and not when the well is freed.
    well.startRemove();
    house.upgradeBulding();
    EXPECT_EQ(house.data.templateID, "4house_human");
    EXPECT_EQ(house.data.health, 350);
    EXPECT_EQ(map.tile(23, 20).building, &house);
}

TEST_F(Buildings, ABurningHouseFallsIntoRuinsThatTakeThreeHundredMore) {
    const Handle<Building> house = build("house_human", 20, 20);
    // One burning tile is enough. The house still stands after 9 seconds and is a ruin by 15.
    map.tile(20, 20).setFire();
    runFor(9);
    EXPECT_FALSE(house->isRuin());
    runFor(6);
    EXPECT_EQ(house->data.templateID, "ruins_small");
    EXPECT_EQ(house->data.health, 0);
    EXPECT_EQ(map.tile(20, 20).zone->ruins, std::vector{house.get()});
    EXPECT_EQ(world().mapStats.housesDestroyed, 1);

    // The ruin's health is already 0, yet it withstands 300.9 and falls to one point more.
    house->getHit(300.9f);
    runFor(1);
    ASSERT_TRUE(house);
    house->getHit(1);
    // The tile is free as soon as the hit lands, while the building itself lives on until time
    // runs.
    EXPECT_EQ(map.tile(20, 20).building, nullptr);
    runFor(1);
    EXPECT_FALSE(house);
    expectConsistent();
}

TEST_F(Buildings, AWitheringTreeLeavesItsTilesToWhatWasBuiltMeanwhile) {
    const Handle<Building> tree = place("tree", 20, 20);
    tree->startRemove(true);
    // The stone takes over tiles of the tree while the tree is still withering.
    const Handle<Building> stone = place("stone", 21, 20);
    runFor(0.3f);
    EXPECT_EQ(tree->data.templateID, "tree_dead");
    runFor(1);
    EXPECT_FALSE(tree);
    ASSERT_TRUE(stone);
    // When the tree goes at last, it must clear only the tiles that still name it, or the stone
    // would lose its place.
    EXPECT_EQ(map.tile(20, 20).building, stone.get());
    EXPECT_EQ(nature.buildings, std::vector{stone.get()});
}

TEST_F(Buildings, DepositsShrinkAsTheyAreMined) {
    const Handle<Building> stone = place("stone", 20, 20);
    // left is what remains after each strike: 97 after the first, so a stone starts with 100. At
    // 52 it looks whole, from 49 to 25 it is stone_m, and from 22 down to 1 it is stone_s.
    for (int left = 97; left > 0; left -= 3) {
        EXPECT_EQ(stone->extractResources(), 3);
        EXPECT_EQ(stone->data.templateID, left > 49 ? "stone" : left > 22 ? "stone_m" : "stone_s") << left;
    }
    // This takes the last 1, after which the stone goes.
    stone->extractResources();
    runFor(1);
    EXPECT_FALSE(stone);
}

TEST_F(Buildings, BushesBearAgainAndWheatRipens) {
    map.paint("field", {30, 30, 1, 1});
    Building& wheat = place("0wheat", 30, 30);
    Building& bush = place("fruit_bush", 20, 20);
    // The look is kept as text because the empty bush and the one that bears again must both show
    // the same number.
    const std::string look = std::to_string(bush.data.frameID);
    runFor(1);
    bush.extractResources();
    EXPECT_EQ(bush.spriteRenderer.sprite->name, "fruit_bush_empty#" + look);
    wheat.getComponent<Wheat>()->growWheat();

    // The two runs close in on a limit near 90 seconds: at 89 the bush is still bare and the wheat
    // one stage short, and 2 seconds later both are done.
    runFor(89);
    EXPECT_FALSE(bush.haveResources);
    EXPECT_EQ(wheat.data.templateID, "3wheat");
    runFor(2);
    EXPECT_EQ(bush.spriteRenderer.sprite->name, "fruit_bush#" + look);
    EXPECT_EQ(wheat.data.templateID, "4wheat");
    // With the fruit back and the wheat ripe, neither has anything left to wait for, so both must
    // be asleep.
    EXPECT_EQ(world().awakeBuildings->count(), 0);
}

TEST_F(Buildings, ATreeSleepsInItsPlaceUntilItIsFelled) {
    const Handle<Building> tree = place("tree", 20, 20);
    tree->getHit(1);
    runFor(1);
    EXPECT_EQ(world().awakeBuildings->count(), 0);
    // The hit may move the tree for a moment, but it has to end exactly at the middle of its tile
    // and at full scale.
    EXPECT_EQ(Vec2(tree->spriteRenderer.position), Vec2(20.5f, 20.5f));
    EXPECT_EQ(tree->spriteRenderer.scale, Building::defaultScale);

    tree->chopTree();
    runFor(1.2f);
    // The tree may fall to either side, so the sign is dropped.
    EXPECT_EQ(std::abs(tree->spriteRenderer.rotation), 90);
    runFor(0.5f);
    EXPECT_FALSE(tree);
}

TEST_F(Buildings, SavedOnesComeBackAsTheyWere) {
    // The flag is global, so it has to be set back below, or later tests would place their
    // buildings as if a world were loading.
    Config::worldLoading = true;
    BuildingData saved;
    for (saved.frameID = 0; saved.frameID < 7; ++saved.frameID) {
        const Building& tree = place("tree", 10 + 3 * saved.frameID, 10, &saved);
        EXPECT_EQ(tree.data.frameID, saved.frameID);
        EXPECT_EQ(tree.spriteRenderer.sprite->name, "tree#" + std::to_string(saved.frameID));
    }
    EXPECT_EQ(world().awakeBuildings->count(), 0);

    // No house has a look of this number, so placing it must fall back on one that exists.
    saved.frameID = 99;
    // Neither alive nor under construction means abandoned: the house keeps its own picture, but
    // tinted, and is filed among the ruins.
    saved.underConstruction = saved.alive = false;
    const Building& abandoned = place("house_human", 20, 20, &saved);
    EXPECT_TRUE(abandoned.spriteRenderer.sprite->name.starts_with("house_human#"));
    EXPECT_NE(abandoned.spriteRenderer.color, Color::WHITE);
    EXPECT_TRUE(listContains(map.tile(20, 20).zone->ruins, &abandoned));

    // Also outside a load, what was saved finished stands at its full height at once.
    Config::worldLoading = false;
    saved.alive = true;
    EXPECT_EQ(place("tree", 40, 40, &saved).spriteRenderer.scale, Building::defaultScale);
    saved.underConstruction = true;
    // No time has run since placing, so an unfinished building is caught while it is still lower
    // than its full height.
    EXPECT_LT(place("house_human", 50, 50, &saved).spriteRenderer.scale.y, Building::defaultScale.y);
}

TEST_F(Buildings, ATowerAimsAtTheNearestEnemyInItsChunks) {
    const Handle<BuildingTower> tower = place("corruptedBrain", 70, 70).getComponent<BuildingTower>();
    const auto target = [&] {
        // No units are updated here, so the zones must be recounted by hand before the tower
        // searches.
        world().unitZones->recalc();
        return tower->findTarget();
    };
    place("tree", 75, 70);
    // At 27 tiles this one is not found, while the next, 37 tiles away on the other side, is. What
    // counts is the chunk it stands in, and distance only decides among those in reach.
    place("goldenBrain", 97, 70);
    EXPECT_EQ(target(), nullptr);
    const Building& far = place("goldenBrain", 33, 70);
    EXPECT_EQ(target(), &far);
    const Building& near = place("goldenBrain", 70, 90);
    EXPECT_EQ(target(), &near);
    world().worldLaws->world_law_peaceful_monsters.boolVal = true;
    EXPECT_EQ(target(), nullptr);

    // A new map size clears the old world, and the handle to the tower must turn empty with it.
    world().setMapSize(1, 1);
    EXPECT_FALSE(tower);
}

TEST_F(Buildings, AnIceTowerFreezesItsOwnIslandOnly) {
    // The strip runs the full height of the map and cuts the tower's land off at x 20.
    map.paint("deep_ocean", {20, 0, 2, 128});
    map.settle();
    place("iceTower", 10, 10);
    runFor(60);
    int frozen = 0;
    for (const WorldTile& tile : world().tilesList) {
        if (!tile.Type().frozen) continue;
        ++frozen;
        EXPECT_TRUE(tile.x < 20 && tile.y <= 60) << tile.x << ", " << tile.y;
    }
    // Without this the test would pass if nothing froze at all.
    EXPECT_GT(frozen, 20);
}

TEST_F(Buildings, TilesZonesAndKingdomsStayInStepThroughAnyHavoc) {
    std::vector<const BuildingAsset*> templates = BuildingLibrary::list;
    std::erase_if(templates, [](const BuildingAsset* pEach) { return pEach->name.starts_with('!'); });
    // What was already missing is noted first, so the end compares just the pictures that this
    // test asked for.
    const std::vector<std::string> missingBefore = Resources::missing();
    // Places and actions follow from this seed, while templates and buildings are drawn by
    // GetRandom, which is not handed this generator.
    Random chance(5);
    // The loop stops at the first failure, as a broken link would otherwise be reported again and
    // again.
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        const int x = chance.range(0, 70);
        const int y = chance.range(0, 70);
        // The ground is not asked with canBuildFrom first, so buildings also land where others
        // already stand.
        if (round % 2 == 0) world().addBuilding(*ListExtensions::GetRandom(templates), map.tile(x, y));
        if (world().buildingsList.empty()) continue;
        Building& building = *ListExtensions::GetRandom(world().buildingsList);
        switch (chance.range(0, 10)) {
        case 0: building.getHit(chance.range(0.0f, 500.0f)); break;
        case 1: building.startDestroyBuilding(); break;
        case 2: building.startRemove(chance.value() < 0.5f); break;
        case 3: building.updateBuild(1000); break;
        case 4: building.upgradeBulding(); break;
        case 5: building.extractResources(); break;
        case 6: building.chopTree(); break;
        case 7: building.makeAbandoned(); break;
        case 8: building.completeRemoveBuilding(); break;
        default: map.paint(round % 3 == 0 ? "shallow_waters" : "grass", {x, y, 3, 3});
        }
        // One step a round leaves removals and tweens unfinished, so that later rounds strike
        // buildings in the middle of them.
        runFor(Time::FIXED_STEP);
        // The check walks every building, tile and zone, so it runs once in 50 rounds.
        if (round % 50 == 0) expectConsistent();
    }
    EXPECT_EQ(Resources::missing(), missingBefore);
}

TEST_F(Buildings, ACityForgetsWhatFallsAndGivesUpTheLandLeftEmpty) {
    const Handle<City> city =
        world().buildNewCity(*map.tile(40, 40).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    ASSERT_TRUE(city);
    // The two buildings stand in different zones, so losing one can free its land while the other
    // keeps the city alive.
    Building& well = build("well", 42, 42);
    Building& bonfire = build("bonfire", 50, 50);
    city->addBuilding(well);
    city->addBuilding(bonfire);
    EXPECT_EQ(well.kingdom, city->kingdom);

    well.getHit(1000);
    runFor(1);
    EXPECT_EQ(city->buildings, std::vector{&bonfire});
    EXPECT_FALSE(map.tile(42, 42).zone->city);
    EXPECT_EQ(map.tile(50, 50).zone->city.get(), city.get());
    // The well stays in the world as a ruin, so it must drop its own ties to the city, the saved
    // id included.
    EXPECT_TRUE(well.isRuin() && well.data.cityID.empty() && !well.city);

    bonfire.getHit(1000);
    runFor(1);
    // A city without a building left comes to its end.
    EXPECT_FALSE(city);
    expectConsistent();
}

TEST_F(Buildings, AHomeTakesTheLookOfAnyStageOfItsOwnRace) {
    Building& house = place("house_elf", 20, 20);
    Building& hall = place("2hall_dwarf", 40, 40);
    Building& well = place("well", 60, 60);
    std::set<std::string> looks;
    // If the seven looks are equally likely, 60 draws skip a given one with a chance of (6/7)^60,
    // about 1 in 10,000.
    for (int i = 0; i < 60; ++i) {
        house.setRandomTemplate();
        hall.setRandomTemplate();
        well.setRandomTemplate();
        looks.insert(house.stats->name);
        // The hall may change its stage but must stay a hall of the dwarves.
        EXPECT_TRUE(hall.stats->name.ends_with("hall_dwarf")) << hall.stats->name;
    }
    EXPECT_EQ(looks, (std::set<std::string>{"tent_elf", "house_elf", "1house_elf", "2house_elf", "3house_elf",
                                            "4house_elf", "5house_elf"}));
    EXPECT_EQ(house.data.templateID, house.stats->name);
    // A well is no home with stages, so the call leaves it as it is.
    EXPECT_EQ(well.stats->name, "well");
}
