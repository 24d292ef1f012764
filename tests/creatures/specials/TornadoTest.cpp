// A tornado's size: how it grows, shrinks, splits and ends.
#include "creatures/specials/Tornado.h"
#include "assets/AssetManager.h"
#include "persistence/Achievements.h"
#include "support/WildsTest.h"
#include "world/Config.h"

namespace {

class Tornados : public WildsTest {
protected:
    Tornado& tornado(int pX = 64, int pY = 64) { return *spawn("tornado", pX, pY).getComponent<Tornado>(); }

    /// As though the last resize were long ago.
    static void cooledDown(Tornado& pTornado, float pScale) {
        pTornado.scale = pScale;
        pTornado.resizeCooldown = 0;
    }

    // Read from the species' own counter rather than from the creature list, so a test can see
    // when a death is counted apart from when the body is removed.
    static int living() { return AssetManager::unitStats.get("tornado")->currentAmount; }
};

TEST_F(Tornados, ANewTornadoIsSmallAndSlow) {
    const Tornado& fresh = tornado();
    map.frames(1);
    EXPECT_FLOAT_EQ(fresh.scale, 0.5f);
    EXPECT_FLOAT_EQ(fresh.actor.curStats.speed, 3);
    EXPECT_FLOAT_EQ(fresh.actor.curStats.damage, 5);
}

TEST_F(Tornados, GrowthStopsAtTheLargestSizeAndWaitsOutItsCooldown) {
    Tornado& t = tornado();
    // Growth adds a tenth: 19 would become 20.9 and is held at 20, while 2 becomes 2.2.
    cooledDown(t, 19);
    t.grow();
    EXPECT_FLOAT_EQ(t.scale, 20) << "capped, not 20.9";
    // Without this reset the cooldown of the growth above would block the next call, and the check
    // would pass without trying the cap at 20.
    t.resizeCooldown = 0;
    t.grow();
    EXPECT_FLOAT_EQ(t.scale, 20);

    cooledDown(t, 2);
    t.grow();
    t.grow();
    EXPECT_FLOAT_EQ(t.scale, 2.2f) << "the second growth came within the cooldown";
}

TEST_F(Tornados, AResizeFlashesItRedOrWhiteForAMomentThatAPauseHolds) {
    struct Case {
        bool grow;
        Flash flash;
    };
    for (const Case c : {Case{true, Flash::Red}, Case{false, Flash::White}}) {
        Tornado& t = tornado();
        cooledDown(t, 2);
        c.grow ? t.grow() : t.shrink();
        EXPECT_EQ(t.actor.spriteRenderer.flash, c.flash);
        Config::paused = true;
        // Longer than the 0.4 seconds in which the flash ends after the pause, so a flash that ran
        // on through the pause would be caught.
        runFor(0.5f);
        Config::paused = false;
        EXPECT_EQ(t.actor.spriteRenderer.flash, c.flash) << "held through the pause";
        runFor(0.4f);
        EXPECT_EQ(t.actor.spriteRenderer.flash, Flash::None);
        t.actor.killHimself(true);
    }
}

TEST_F(Tornados, ATinyTornadoLivesThroughOneShrinkButNotTheNext) {
    Tornado& t = tornado();
    const int before = living();
    // Shrinking takes a tenth off: 0.105 becomes 0.0945. The next shrink kills instead, although
    // the cooldown has not been reset in between.
    cooledDown(t, 0.105f);
    t.shrink();
    EXPECT_NEAR(t.scale, 0.0945f, 1e-6);
    EXPECT_TRUE(t.actor.isAlive());
    t.shrink();
    EXPECT_FALSE(t.actor.isAlive());
    EXPECT_EQ(living(), before - 1) << "its death counts at once";

    // Both ways to die are tried again on a dead tornado; the counter must not fall a second time,
    // neither now nor once the body is removed.
    t.shrink();
    t.killTornado();
    runFor(1);
    EXPECT_EQ(living(), before - 1) << "and only once";
    EXPECT_TRUE(all("tornado").empty());
}

TEST_F(Tornados, LightningSplitsATornadoInTwoAndEndsASmallOne) {
    Tornado& big = tornado();
    cooledDown(big, 4);
    // A split halves the size, 4 into 2 and 2, and the new tornado starts on the tile of the old
    // one. A tornado at 0.15 dies instead, yet split still returns true.
    EXPECT_TRUE(big.split(true));
    const std::vector<Actor*> pair = all("tornado");
    ASSERT_EQ(pair.size(), 2u);
    for (const Actor* each : pair) EXPECT_FLOAT_EQ(each->getComponent<Tornado>()->scale, 2);
    EXPECT_EQ(pair[1]->currentTile, big.actor.currentTile);

    Tornado& small = *pair[1]->getComponent<Tornado>();
    cooledDown(small, 0.15f);
    EXPECT_TRUE(small.split(true));
    EXPECT_FALSE(small.actor.isAlive());
    EXPECT_TRUE(Achievements::unlocked("achievementBabyTornado"));
    EXPECT_FALSE(small.split(true)) << "a dead tornado does not split";
}

TEST_F(Tornados, AStrikeOfTheLightningPowerSplitsATornadoUnderIt) {
    Tornado& big = tornado();
    cooledDown(big, 4);
    world().spawnLightning(*big.actor.currentTile, 2);
    const std::vector<Actor*> pair = all("tornado");
    ASSERT_EQ(pair.size(), 2u) << "the strike splits it once, and the new one is not struck again";
    for (const Actor* each : pair) EXPECT_FLOAT_EQ(each->getComponent<Tornado>()->scale, 2);
}

TEST_F(Tornados, ItsFunnelWobblesWithoutEndAlsoInAPause) {
    const Tornado& t = tornado();
    Config::paused = true;
    float widest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        map.frames(1);
        // A pixel of its picture, which is drawn at its size, give or take the swing of a resize.
        EXPECT_LE(std::abs(t.actor.spriteOffset.x), t.scale * 1.2f);
        // Only the last 49 frames count, so a wobble that starts and then dies out would fail.
        if (frame > 100) widest = std::max(widest, std::abs(t.actor.spriteOffset.x));
    }
    Config::paused = false;
    EXPECT_GT(widest, 0.1f) << "still wobbling after several shakes";
}

TEST_F(Tornados, ATornadoWandersAndStripsTheGrassItPasses) {
    const Tornado& t = tornado();
    const Vec3 start = t.actor.currentPosition;
    runFor(10);
    EXPECT_NE(t.actor.currentPosition, start);
    EXPECT_NE(map.typeAt(64, 64), "grass");
}

TEST_F(Tornados, AThrownTornadoHoldsStillUntilItLandsAndDiesLandingOffTheMap) {
    for (const bool offTheMap : {false, true}) {
        Tornado& t = tornado();
        // It gets a moment to set off first, so that the empty targetTile in the air shows a curve
        // dropped rather than one never begun.
        runFor(0.1f);
        t.actor.addForce(0, 0, 1);
        runFor(0.1f);
        ASSERT_GT(t.actor.zPosition.y, 0);
        EXPECT_EQ(t.targetTile, nullptr) << "its curve is dropped in the air";
        const Vec3 aloft = t.actor.currentPosition;
        runFor(0.1f);
        EXPECT_EQ(t.actor.currentPosition, aloft) << "and it does not glide on";

        // Moved while still in the air, since it is the landing that decides: at x -3 there is no
        // tile beneath it, so it dies.
        if (offTheMap) t.actor.currentPosition.x = -3;
        ASSERT_TRUE(runUntil(5, [&] { return t.actor.zPosition.y == 0; }));
        EXPECT_EQ(t.actor.isAlive(), !offTheMap) << "off the map " << offTheMap;
        EXPECT_EQ(t.targetTile != nullptr, !offTheMap) << "a new curve from where it landed";
        t.actor.killHimself(true);
    }
}

TEST_F(Tornados, ANewWorldMadeWhileATornadoDiesStartsUndisturbed) {
    Tornado& t = tornado();
    tornado(30, 30);
    t.killTornado();
    world().clearWorld();
    // One tornado was dying and one alive when the world was cleared; this second gives anything
    // left over from the death time to show, such as a counter pushed below 0.
    runFor(1);
    EXPECT_TRUE(world().creaturesList.empty());
    EXPECT_EQ(living(), 0);
}

} // namespace
