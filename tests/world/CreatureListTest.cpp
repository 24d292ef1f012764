/*
 * Compares CreatureWalk with a plain walk by index while sheep are destroyed and created during
 * the visits. Each round records what the real walk did, replays the record on a copy of the list
 * taken beforehand, and expects the same visits and the same final order. The rounds build on each
 * other, as each starts from the creatures that the last one left.
 */
#include "creatures/Actor.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

/// What happened while one creature was visited: who left, and who came.
struct Visit {
    Actor* visited = nullptr;
    std::vector<Actor*> left;
    std::vector<Actor*> came;
};

/// The visits of a walk by index over a list that closes up at once, given who leaves and comes at each visit.
std::vector<Actor*> walkByIndex(std::vector<Actor*> pList, const std::vector<Visit>& pVisits) {
    std::vector<Actor*> visited;
    // The size is read anew each time, so newcomers at the end are visited too. A departure at or
    // before i moves the rest down, and one creature is passed over: if A leaves A B C D during
    // the visit to B, the next visit is D.
    for (size_t i = 0; i < pList.size(); ++i) {
        visited.push_back(pList[i]);
        // More visits than were recorded means the walks differ; stopping here avoids reading past
        // pVisits and leaves a longer list for the comparison to reject.
        if (visited.size() > pVisits.size()) break;
        const Visit& visit = pVisits[visited.size() - 1];
        // Departures come before arrivals, in the order in which the test makes them. The pointers
        // may belong to destroyed creatures, so they are only compared, never followed.
        for (Actor* leaving : visit.left) std::erase(pList, leaving);
        pList.insert(pList.end(), visit.came.begin(), visit.came.end());
    }
    return visited;
}

TEST(Creatures, AWalkStepsAsAWalkByIndexWhileCreaturesComeAndGo) {
    TestWorld map("grass");
    Random chance(9);
    for (int i = 0; i < 150; ++i) world().createNewUnit("sheep", &map.tile(chance.range(0, 128), chance.range(0, 128)));

    for (int round = 0; round < 30; ++round) {
        std::vector<Actor*> before;
        for (const auto& actor : world().creaturesList) before.push_back(actor.get());

        std::vector<Visit> visits;
        for (CreatureWalk walk(world().creaturesList); Actor* actor = walk.next();) {
            // The reference holds until the next emplace_back, which comes only with the next
            // visit.
            Visit& visit = visits.emplace_back(Visit{.visited = actor});
            // Some leave, the visited one among them at times, before or after it; some arrive.
            for (int leaving = chance.range(0, 3) == 0 ? chance.range(1, 4) : 0; leaving > 0; --leaving) {
                const auto& list = world().creaturesList;
                Actor& gone = **std::next(list.begin(), chance.range(0, countOf(list)));
                visit.left.push_back(&gone);
                world().destroyActor(gone);
            }
            if (chance.range(0, 4) == 0) {
                visit.came.push_back(world().createNewUnit("sheep", &map.tile(chance.range(0, 128), 5)));
            }
            if (world().creaturesList.empty()) break;
        }
        std::vector<Actor*> visited;
        for (const Visit& visit : visits) visited.push_back(visit.visited);
        ASSERT_EQ(visited, walkByIndex(before, visits)) << "round " << round;

        std::vector<Actor*> after = before;
        for (const Visit& visit : visits) {
            for (Actor* leaving : visit.left) std::erase(after, leaving);
            after.insert(after.end(), visit.came.begin(), visit.came.end());
        }
        // Called once the walk has gone out of scope, before order, size and membership are
        // checked.
        world().creaturesList.tidy();
        std::vector<Actor*> listed;
        for (const auto& actor : world().creaturesList) listed.push_back(actor.get());
        ASSERT_EQ(listed, after) << "round " << round;
        ASSERT_EQ(world().creaturesList.size(), after.size());
        for (Actor* actor : after) ASSERT_TRUE(world().creaturesList.contains(*actor));
    }
}

} // namespace
