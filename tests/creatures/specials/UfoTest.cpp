// The saucer: where its beam strikes, whom it turns on, and its crash.
#include "creatures/specials/UFO.h"
#include "assets/AssetManager.h"
#include "civilisation/cities/City.h"
#include "support/WildsTest.h"
#include "world/Config.h"

#include <algorithm>

namespace {

class Ufos : public WildsTest {
protected:
    UFO& ufo(int pX = 64, int pY = 64) { return *spawn("UFO", pX, pY).getComponent<UFO>(); }

    /// Parked over its tile, with nowhere to go.
    static void park(UFO& pUfo) {
        // The movement is stopped first, so that no step under way carries it off the tile it is
        // put on.
        pUfo.actor.stopMovement();
        pUfo.actor.spawnOn(*pUfo.actor.currentTile, 8);
    }
};

TEST_F(Ufos, TheBeamStrikesADiscCutToTheSquareUnderTheSaucer) {
    struct Case {
        int x, y;
        size_t tiles;
    };
    // The square runs from 4 tiles before the centre to 3 after it, 64 tiles, of which the disc
    // keeps 47. At (0, 0) the map leaves 4 by 4, 16 tiles, and the disc 15; at (127, 127) it
    // leaves 5 by 5, 25 tiles, and the disc 17.
    const Case cases[] = {{64, 64, 47}, {0, 0, 15}, {127, 127, 17}};
    for (const Case& c : cases) {
        UFO& saucer = ufo(c.x, c.y);
        const std::vector<WorldTile*> tiles = saucer.beamTiles();
        EXPECT_EQ(tiles.size(), c.tiles) << c.x << ", " << c.y;
        for (const WorldTile* tile : tiles) {
            EXPECT_GE(tile->x, c.x - 4);
            EXPECT_LE(tile->x, c.x + 3);
            EXPECT_GE(tile->y, c.y - 4);
            EXPECT_LE(tile->y, c.y + 3);
        }
        saucer.actor.killHimself(true);
    }
}

TEST_F(Ufos, AClickFiresTheBeamOnceForItsEightFrames) {
    UFO& saucer = ufo();
    park(saucer);
    const UfoState before = saucer.state;
    saucer.click();
    ASSERT_TRUE(saucer.beamAnim.isOn);
    runFor(0.3f);
    const int frame = saucer.beamAnim.currentFrameIndex;
    saucer.click();
    EXPECT_EQ(saucer.beamAnim.currentFrameIndex, frame) << "a click while it fires changes nothing";
    EXPECT_EQ(saucer.state, before);
    EXPECT_EQ(saucer.beamAnim.frames.size(), 8u);
    // With the 0.3 seconds above this makes 0.9, which is enough for all eight frames.
    runFor(0.6f);
    EXPECT_FALSE(saucer.beamAnim.isOn) << "hidden on its last frame";
}

TEST_F(Ufos, APauseDoesNotHoldTheBeamOnItsStrikingFrame) {
    UFO& saucer = ufo();
    park(saucer);
    saucer.click();
    // Frame index 4 is the one that strikes. The pause has to begin exactly there, or the test
    // would show nothing about repeated strikes.
    ASSERT_TRUE(runUntil(1, [&] { return saucer.beamAnim.currentFrameIndex == 4; }));
    Config::paused = true;
    runFor(0.5f);
    Config::paused = false;
    EXPECT_FALSE(saucer.beamAnim.isOn) << "the beam plays to its end and goes out";
    // Striking in every paused step, its beam would heat its own tile until the saucer burned.
    EXPECT_TRUE(saucer.actor.isAlive());
}

TEST_F(Ufos, TheStrikingFrameScorchesTheTilesUnderTheBeam) {
    UFO& saucer = ufo();
    park(saucer);
    const std::vector<WorldTile*> tiles = saucer.beamTiles();
    saucer.click();
    runFor(0.9f);
    // Either sign will do, because a tile may have burnt out already by the time it is looked at.
    // One scorched tile is enough.
    const auto scorched = std::count_if(tiles.begin(), tiles.end(), [](const WorldTile* pTile) {
        return pTile->data.fire || pTile->burned_stages > 0;
    });
    EXPECT_GT(scorched, 0) << "the beam sets fire or burns where it strikes";
}

TEST_F(Ufos, ItBeamsABuildingOnlyWhileACityIsSingledOutAndMonstersMayFight) {
    map.paint("sand", {32, 32, 32, 32});
    map.settle();
    City* city = world().buildNewCity(*map.tile(40, 40).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    ASSERT_TRUE(city);
    place("tree", 40, 40);

    // Only the law differs between the two rounds. The saucer goes on to exploring in both,
    // whether it has fired or not.
    for (const bool peaceful : {false, true}) {
        world().worldLaws->world_law_peaceful_monsters.boolVal = peaceful;
        UFO& saucer = ufo(40, 40);
        park(saucer);
        saucer.cityToAttack = city;
        saucer.state = UfoState::Flying;
        saucer.nextAction();
        EXPECT_EQ(saucer.beamAnim.isOn, !peaceful) << "peaceful " << peaceful;
        EXPECT_EQ(saucer.state, UfoState::Exploring);
        saucer.actor.killHimself(true);
    }
}

TEST_F(Ufos, ItTurnsOnACreatureThatHitItAndPassesOverOtherAttackers) {
    UFO& saucer = ufo();
    park(saucer);
    Building& tower = place("tree", 10, 10);
    saucer.aggroTargets.emplace_back(tower);
    Actor& gone = spawn("sheep", 20, 20);
    saucer.aggroTargets.emplace_back(gone);
    // Killed after it was listed, so the list holds a dead creature beside a building; the saucer
    // must pass over both and leave the list empty.
    gone.killHimself(true);
    saucer.state = UfoState::Exploring;
    saucer.exploringTicks = 0;
    saucer.nextAction();
    EXPECT_EQ(saucer.state, UfoState::Flying) << "no creature to chase";
    EXPECT_TRUE(saucer.aggroTargets.empty());

    park(saucer);
    Actor& sheep = spawn("sheep", 30, 30);
    sheep.getHit(0); // a harmless reason to keep the sheep in the list
    saucer.aggroTargets.emplace_back(sheep);
    saucer.nextAction();
    EXPECT_EQ(saucer.state, UfoState::GoingToUnitTarget);
    EXPECT_FLOAT_EQ(saucer.speed, 50);
    EXPECT_EQ(saucer.actor.nextStepTile, sheep.currentTile);
}

TEST_F(Ufos, AFlyingSaucerSpeedsUpFromTwentyToThirty) {
    UFO& saucer = ufo();
    EXPECT_FLOAT_EQ(saucer.speed, 20);
    // Half a second adds 5, so the speed rises by about 10 a second and reaches 30 after one
    // second; the 2 seconds that follow show that it stays there.
    runFor(0.5f);
    EXPECT_NEAR(saucer.speed, 25, 0.2f);
    runFor(2);
    EXPECT_NEAR(saucer.speed, 30, 0.2f);
}

TEST_F(Ufos, ADeadSaucerFallsAndIsGoneWhenItHitsTheGround) {
    UFO& saucer = ufo();
    Actor& body = saucer.actor;
    body.getHit(100000);
    ASSERT_FALSE(body.isAlive());
    // Dead at once, but gone only after the fall, so the test waits for up to 5 seconds.
    EXPECT_TRUE(runUntil(5, [&] { return all("UFO").empty() && world().creaturesList.empty(); }));
}

TEST_F(Ufos, ANewWorldMadeWhileTheBeamFiresStartsUndisturbed) {
    UFO& saucer = ufo();
    park(saucer);
    saucer.click();
    // The beam is still running at this point, as the click test finds it on even after 0.3
    // seconds, so the world is cleared from under a firing saucer.
    runFor(0.2f);
    world().clearWorld();
    runFor(1);
    EXPECT_TRUE(world().creaturesList.empty());
}

} // namespace
