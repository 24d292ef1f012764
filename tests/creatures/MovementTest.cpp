// How creatures step, hop, fly, are pushed and know which tile they stand on.
#include "support/WildsTest.h"
#include "world/ListExtensions.h"
#include "world/regions/MapRegion.h"
#include "world/regions/TileIsland.h"

namespace {

// The fixture gives each test here a sea over tiles 0 to 15 on both axes. Tile (8, 8) is therefore
// open water, and (16, 8) is the land that touches its eastern edge. settle() follows every paint,
// before the creatures are spawned on the new ground.
class Movement : public WildsTest {
protected:
    Movement() {
        map.paint("deep_ocean", {0, 0, 16, 16});
        map.settle();
    }
};

// At speed 40 grass gives 4 tiles a second, sand 0.7 of that and road 1.5 times it. Speed 5 on
// sand would come to 5 / 10 * 0.7 = 0.35, so the floor lifts it to 0.7.
TEST_F(Movement, TheGroundSetsThePaceButNobodyCrawlsSlowerThanSevenTenths) {
    struct Case {
        const char* ground;
        float speed;
        float tilesInASecond;
    };
    for (const auto& [ground, speed, tilesInASecond] :
         {Case{"grass", 40, 4}, {"sand", 40, 2.8f}, {"road", 40, 6}, {"grass", 0, 0.7f}, {"sand", 5, 0.7f}}) {
        map.paint(ground, {20, 20, 30, 1});
        map.settle();
        Actor& walker = spawn("sheep", 20, 20);
        walker.curStats.speed = speed;
        // The speed was written by hand, so the stats are marked as up to date for it to last
        // through the run.
        walker.statsDirty = false;
        // Tile 49 is the last of the painted strip. Even the road's 6 tiles leave the walker far
        // short of it, so a whole second is spent walking on one kind of ground.
        walker.moveTo(map.tile(49, 20));
        runFor(1);
        // A creature spawned on tile 20 stands at x = 20.5, which is subtracted to leave the
        // distance walked.
        EXPECT_NEAR(walker.currentPosition.x - 20.5f, tilesInASecond, 0.01f) << ground << " at " << speed;
        world().destroyActor(walker);
    }
}

TEST_F(Movement, AFlyerGoesStraightThereWithoutClaimingTheTile) {
    Actor& bee = spawn("bee", 20, 20);
    ASSERT_TRUE(bee.isInAir());
    EXPECT_EQ(bee.planPath(&map.tile(8, 8)), ExecuteEvent::True);
    EXPECT_EQ(bee.current_path, std::vector<WorldTile*>{&map.tile(8, 8)});
    EXPECT_EQ(bee.tileTarget, nullptr);
}

TEST_F(Movement, OnlyAFighterStepsIntoFire) {
    map.tile(21, 20).setFire();
    Actor& sheep = spawn("sheep", 20, 20);
    // The task is there to be lost: refusing the fire must also cancel what the sheep was doing.
    sheep.setTask(*ActorTask::get("random_move"));
    sheep.moveTo(map.tile(21, 20));
    EXPECT_FALSE(sheep.core.is_moving);
    EXPECT_EQ(sheep.currentTask, nullptr);

    Actor& fighter = spawn("sheep", 20, 21);
    // Having an attack target is what sets this sheep apart from the refused one. Both make for
    // the same burning tile from a tile beside it.
    fighter.core.attackTarget = spawn("wolf", 22, 22);
    fighter.moveTo(map.tile(21, 20));
    EXPECT_TRUE(fighter.core.is_moving);
    EXPECT_EQ(fighter.nextStepTile, &map.tile(21, 20));
}

TEST_F(Movement, APushMissesWhatIsAloftAndSparesAFight) {
    Actor& aloft = spawn("sheep", 20, 20);
    aloft.zPosition.y = 2;
    aloft.addForce(1, 0, 1);
    EXPECT_EQ(aloft.core.forceVector, Vec3(0));

    Actor& fighter = spawn("sheep", 24, 20);
    // No task of the table bears the name, but a push spares one that does.
    const ActorTask fighting{.name = "fighting", .sub_tasks = {{.state = ActorState::Wait}}};
    // The creature keeps a pointer to this local task, as the address check below shows, so the
    // task has to outlive its use. The cancelling push lets go of it before the test ends.
    fighter.setTask(fighting);
    fighter.addForce(1, 0, 1);
    EXPECT_EQ(fighter.currentTask, &fighting);
    EXPECT_EQ(fighter.core.forceVector, Vec3(0.6f, 0, 2));
    fighter.core.forceVector = {};
    fighter.addForce(1, 0, 1, /*pCancelTasks=*/true);
    EXPECT_EQ(fighter.currentTask, nullptr);
    EXPECT_EQ(fighter.core.timer_action, 0.3f);
}

TEST_F(Movement, TheHopStopsInTheWaterAndIsFinishedWhenTheWalkEnds) {
    Actor& walker = spawn("sheep", 30, 30);
    Actor& swimmer = spawn("sheep", 8, 8);
    walker.moveTo(map.tile(50, 30));
    swimmer.moveTo(map.tile(8, 2));
    for (Actor* sheep : {&walker, &swimmer}) {
        // A long wait keeps the next task decision from falling within the frames measured.
        sheep->core.timer_action = 100;
        sheep->setVisible(true);
    }
    float highest = 0;
    for (int frame = 0; frame < 5; ++frame) {
        map.frames(1);
        // The hop rises and falls, so the peak over the five frames is kept rather than the last
        // height.
        highest = std::max(highest, walker.moveJumpOffset.y);
        EXPECT_EQ(swimmer.moveJumpOffset.y, 0);
    }
    ASSERT_GT(highest, 0);

    walker.stopMovement();
    map.frames(1);
    EXPECT_GT(walker.moveJumpOffset.y, 0) << "still in the air";
    map.frames(20);
    EXPECT_EQ(walker.moveJumpOffset.y, 0);
}

TEST_F(Movement, AHopIsBegunOnlyInSightButFinishedOutOfIt) {
    Actor& unseen = spawn("sheep", 30, 30);
    Actor& leaving = spawn("sheep", 30, 34);
    leaving.setVisible(true);
    for (Actor* sheep : {&unseen, &leaving}) {
        sheep->moveTo(map.tile(50, sheep->currentTile->y));
        sheep->core.timer_action = 100;
    }
    map.frames(3);
    EXPECT_EQ(unseen.moveJumpOffset.y, 0);
    ASSERT_GT(leaving.moveJumpOffset.y, 0);

    leaving.setVisible(false);
    // The hop must still be rising at this point, or the comparison after the next frame would
    // fail for a hop that merely went on down.
    const float before = leaving.moveJumpOffset.y;
    map.frames(1);
    EXPECT_GT(leaving.moveJumpOffset.y, before) << "the hop goes on rising";
    ASSERT_TRUE(runUntil(1, [&] { return leaving.moveJumpOffset.y == 0; }));
    map.frames(3);
    EXPECT_EQ(leaving.moveJumpOffset.y, 0) << "and no new one begun";
}

TEST_F(Movement, AFishOnTheShoreCountsAsInTheWater) {
    Actor& piranha = spawn("piranha", 16, 8);
    // The point lies 0.1 inside the western edge of tile 16, right beside the water of tile 15, so
    // looking at the neighbours can settle on the sea.
    piranha.currentPosition = {16.1f, 8.6f, 0};
    piranha.findCurrentTile(/*pCheckNeighbours=*/true);
    EXPECT_TRUE(piranha.currentTile->Type().liquid);
    EXPECT_TRUE(piranha.isNearbyTile(map.tile(16, 8)));

    piranha.currentPosition = {16.5f, 8, 0};
    piranha.findCurrentTile(/*pCheckNeighbours=*/true);
    EXPECT_EQ(piranha.currentTile, &map.tile(16, 8)) << "on the standing point itself";
}

/// The shore as a walk over every bound of the sea would choose it, on a generator of its own, and the tile that the
/// swimmer would then make for.
WorldTile* shoreTileByScan(const WorldTile& pFrom, Random pChance) {
    MapRegion* nearest = nullptr;
    float nearestDistance = 0;
    // The generator came by value, so these draws leave the caller's untouched. Each ground region
    // costs one draw, whether or not it wins, and the order of the bounds decides which region
    // gets which number.
    for (MapRegion* region : pFrom.island()->bounds) {
        if (region->type != TileLayerType::Ground) continue;
        const float distance = Toolbox::DistTile(pFrom, *region->tiles[pChance.range(0, countOf(region->tiles))]);
        // A tie keeps the earlier region: of distances 5, 3 and 3 the second is chosen.
        if (nearest && distance >= nearestDistance) continue;
        nearest = region;
        nearestDistance = distance;
    }
    // The tile is drawn afresh, so it may differ from the one whose distance won the region.
    // Without a ground region the result is null.
    return nearest ? nearest->tiles[pChance.range(0, countOf(nearest->tiles))] : nullptr;
}

TEST_F(Movement, ASwimmerMakesForTheShoreThatAWalkOverEveryBoundWouldChoose) {
    // A sea with islands of many sizes, so that the nearest shore changes from place to place and from draw to draw.
    map.paint("deep_ocean", {0, 0, 128, 128});
    Random chance(3);
    for (int island = 0; island < 25; ++island) {
        map.paint("grass", {chance.range(0, 120), chance.range(0, 120), chance.range(1, 12), chance.range(1, 12)});
    }
    map.settle();
    Actor& swimmer = spawn("sheep", 0, 0);
    int swims = 0;
    for (int trial = 0; trial < 300; ++trial) {
        WorldTile& from = map.tile(chance.range(0, 128), chance.range(0, 128));
        if (!from.island() || from.Type().layerType == TileLayerType::Ground) continue;
        swimmer.spawnOn(from);
        // This must come before swimToIsland(). The copy taken here then holds the state from
        // which the swimmer will draw, and both see the same numbers.
        const WorldTile* expected = shoreTileByScan(from, ListExtensions::rnd);
        ASSERT_TRUE(expected);
        swimmer.swimToIsland();
        ASSERT_EQ(swimmer.pathTarget, expected) << "from " << from.x << ", " << from.y;
        ++swims;
    }
    // Starts on land are skipped, so this makes sure that enough of the 300 trials really compared
    // something.
    EXPECT_GT(swims, 200);
}

} // namespace
