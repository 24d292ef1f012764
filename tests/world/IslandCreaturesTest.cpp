/*
 * Checks an island's own search for the elder of a race against a plain backward walk over a list.
 * The test keeps order as a mirror of the island's actor list and repeats on it the random swap
 * that stir() makes, so the two stay in step while creatures die or change islands. Each search
 * then expects both ways to name the same actor, or none.
 */
#include "assets/civilisation/Race.h"
#include "support/WildsTest.h"
#include "world/ListExtensions.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/TileIsland.h"

#include <gtest/gtest.h>

namespace {

using Herds = WildsTest;

/// The elder as a walk from the back of the whole list finds it.
const Actor* elderByScan(const std::vector<Handle<Actor>>& pOrder, const Race& pRace, int pBornTime,
                         const TileIsland& pIsland) {
    for (auto each = pOrder.rbegin(); each != pOrder.rend(); ++each) {
        const Actor* elder = living(*each);
        if (!elder || elder->race != &pRace || elder->data.bornTime > pBornTime) continue;
        if (elder->currentTile->island() == &pIsland) return elder;
    }
    return nullptr;
}

TEST_F(Herds, FindTheSameElderAsAWalkOverTheWholeIsland) {
    // Two islands, so that some creatures wander off the one that counted them.
    map.paint("deep_ocean", {60, 0, 8, 128});
    map.settle();
    Random chance(5);
    const std::vector<std::string_view> species{"sheep", "rabbit", "chicken", "wolf"};
    for (int i = 0; i < 300; ++i) {
        Actor& actor = spawn(species[chance.range(0, countOf(species))], chance.range(0, 60), chance.range(0, 128));
        // Herds of the same age, so that ties between elders are common.
        actor.data.bornTime = chance.range(0, 40);
    }
    world().islandsCalculator->recalcActors();
    TileIsland& island = *map.tile(10, 10).island();
    std::vector<Handle<Actor>> order;
    for (const auto& actor : world().creaturesList) {
        if (actor->currentTile->island() == &island) order.emplace_back(*actor);
    }
    // Only the sizes are compared here, but the replay below also needs both lists to begin in the
    // same order.
    ASSERT_EQ(order.size(), island.actors.size());

    for (int search = 0; search < 2000; ++search) {
        Actor& some = *order[chance.range(0, countOf(order))];
        if (chance.range(0, 10) == 0) some.killHimself();
        if (chance.range(0, 20) == 0) some.spawnOn(map.tile(chance.range(70, 128), chance.range(0, 128)));
        if (chance.range(0, 20) == 0) some.spawnOn(map.tile(chance.range(0, 60), chance.range(0, 128)));

        // stir() draws from this generator, so a copy taken beforehand yields the same index for
        // the swap in order. Copied after stir(), it would give a different draw.
        const Random before = ListExtensions::rnd;
        island.actors.stir();
        Random same = before;
        std::swap(order[0], order[same.range(0, countOf(order))]);
        const Actor& asking = *order[chance.range(0, countOf(order))];
        // Born times run from 0 to 39: a negative limit admits nobody, and one of 39 or more
        // admits every age.
        const int bornTime = chance.range(-5, 45);
        ASSERT_EQ(island.actors.lastElder(*asking.race, bornTime, island),
                  elderByScan(order, *asking.race, bornTime, island))
            << "search " << search;
    }
}

} // namespace
