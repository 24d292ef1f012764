/*
 * Runs a scenario for each world law twice, once with the law on and once off, and expects the
 * named effect to happen in the first run and not at all in the second. CASES pairs a law's key
 * with the ground to build the world from and a function that returns how much happened. WorldLaw
 * crosses that table with true and false; its body builds the world, sets the law and then runs
 * the case, in that order. The helpers work on the global world(), so a TestWorld must be alive
 * when they are called.
 */
#include "civilisation/WorldLaws.h"
#include "assets/AssetManager.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/tasks/TaskSteps.h"
#include "support/TestWorld.h"
#include "world/tiles/TileZone.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

int countTiles(std::string_view pType) {
    const auto& tiles = world().tilesList;
    return std::count_if(tiles.begin(), tiles.end(),
                         [&](const WorldTile& pTile) { return pTile.Type().name == pType; });
}

std::vector<Actor*> spawnMany(std::string_view pSpecies, int pCount, WorldTile& pTile) {
    std::vector<Actor*> spawned;
    for (int i = 0; i < pCount; ++i) spawned.push_back(world().createNewUnit(pSpecies, &pTile));
    return spawned;
}

// Founds a city on the tile's zone and moves pCitizens fresh humans in. Callers that take
// units.front() afterwards need at least one citizen.
City& settle(TestWorld& pMap, int pX, int pY, int pCitizens, Kingdom* pKingdom = nullptr) {
    City& city = *world().buildNewCity(*pMap.tile(pX, pY).zone, nullptr, *AssetManager::raceLibrary.get("human"), false,
                                       pKingdom);
    city.cityCenter = pMap.tile(pX, pY).posV3();
    for (Actor* citizen : spawnMany("unit_human", pCitizens, pMap.tile(pX, pY))) city.addNewUnit(*citizen);
    return city;
}

// Advances the kingdoms alone, in half-second steps: 60 seconds make 120 updates, while no
// creature or tile gets a frame.
void stepKingdoms(float pSeconds) {
    for (float time = 0; time < pSeconds; time += 0.5f) world().kingdoms->update(0.5f);
}

/// A world in which the law has something to do, and how much of it got done.
struct LawCase {
    const char* law;
    const char* ground;
    std::function<int(TestWorld&)> run;
};

const LawCase CASES[] = {
    {"world_law_grow_grass", "soil",
     [](TestWorld& pMap) {
         pMap.paint("grass", {60, 60, 4, 4});
         // Counted after painting, so the 16 seeded tiles cancel out and only the net spread is
         // returned.
         const int before = countTiles("grass");
         pMap.frames(1500);
         return countTiles("grass") - before;
     }},
    {"world_law_grow_trees", "soil",
     [](TestWorld& pMap) {
         pMap.paint("forest", {0, 0, 128, 128});
         pMap.frames(1500);
         return countOf(world().buildingsList);
     }},
    {"world_law_animals_spawn", "grass",
     [](TestWorld& pMap) {
         pMap.frames(1500);
         return countOf(world().creaturesList);
     }},
    {"world_law_hunger", "sand",
     [](TestWorld& pMap) {
         Actor& sheep = *world().createNewUnit("sheep", &pMap.tile(60, 60));
         // The value falls as the sheep gets hungrier, so a drop from 50 to 47 would return 3.
         sheep.data.hunger = 50;
         pMap.frames(1500);
         return 50 - sheep.data.hunger;
     }},
    {"world_law_old_age", "sand",
     [](TestWorld& pMap) {
         // With hunger off, no sheep starves before age can take it.
         world().worldLaws->world_law_hunger.boolVal = false;
         for (Actor* sheep : spawnMany("sheep", 20, pMap.tile(60, 60))) sheep->data.age = 100;
         pMap.frames(2500);
         return world().mapStats.deaths_age;
     }},
    {"world_law_kingdom_expansion", "soil",
     [](TestWorld& pMap) {
         Actor& settler = *world().createNewUnit("unit_human", &pMap.tile(60, 60));
         return TaskSteps::checkSettlerAction(settler) == StepResult::Failed ? 0 : 1;
     }},
    {"world_law_peaceful_monsters", "soil",
     [](TestWorld&) {
         const KingdomManager& kingdoms = *world().kingdoms;
         // Inverted, because this law prevents something: the absence of hostility is the effect
         // that counts as 1.
         return kingdoms.getHidden("wolves")->isHostileTo(*kingdoms.getHidden("nomads_human")) ? 0 : 1;
     }},
    {"world_law_diplomacy", "soil",
     [](TestWorld& pMap) {
         Kingdom& humans = *settle(pMap, 20, 20, 1).kingdom;
         Kingdom& others = *settle(pMap, 100, 100, 1).kingdom;
         for (Kingdom* kingdom : {&humans, &others}) kingdom->king = kingdom->units.front();
         stepKingdoms(60);
         return world().kingdoms->diplomacyManager.getRelation(humans, others).timeout > 0 ? 1 : 0;
     }},
    {"world_law_rebellions", "soil",
     [](TestWorld& pMap) {
         City& capital = settle(pMap, 20, 20, 1);
         City& far = settle(pMap, 100, 100, 1, capital.kingdom);
         capital.kingdom->capital = &capital;
         capital.kingdom->timerLoyalty = 0;
         far.leader = far.units.front();
         // Only the stored centre moves, which puts the city far from its capital while its tiles
         // stay where they are.
         far.cityCenter.x += 5000;
         stepKingdoms(60);
         // The founding kingdom is taken off, so one breakaway gives 2 - 1 = 1.
         return countOf(world().kingdoms->list_civs) - 1;
     }},
};

class WorldLaw : public testing::TestWithParam<std::tuple<LawCase, bool>> {};

} // namespace

TEST_P(WorldLaw, StopsWhatItNames) {
    const auto& [lawCase, on] = GetParam();
    TestWorld map(lawCase.ground);
    PlayerOptionData* law = world().worldLaws->find(lawCase.law);
    ASSERT_TRUE(law);
    // Set before run, since some cases read the law's effect at once without stepping a frame.
    law->boolVal = on;
    const int happened = lawCase.run(map);
    if (on) {
        EXPECT_GT(happened, 0) << lawCase.law << " on";
    } else {
        EXPECT_EQ(happened, 0) << lawCase.law << " off";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLaw, WorldLaw, testing::Combine(testing::ValuesIn(CASES), testing::Bool()),
                         [](const testing::TestParamInfo<WorldLaw::ParamType>& pInfo) {
                             // Gives names such as world_law_hunger_off; gtest needs them unique
                             // and made of letters, digits and underscores.
                             return std::string(std::get<0>(pInfo.param).law) +
                                    (std::get<1>(pInfo.param) ? "_on" : "_off");
                         });
