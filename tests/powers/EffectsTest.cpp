/*
 * Drives the pooled visual effects, projectiles, clouds, waves and print pictures, mostly one
 * controller at a time in fixed steps. An effect is taken from its pool, runs through its life,
 * and goes back to be handed out again, so a pointer or reference to a finished effect can still
 * be read. Several tests rely on that to compare addresses or last positions. Pause and low
 * resolution are global or world-wide switches that the tests set and put back by hand.
 */
#include "assets/AssetManager.h"
#include "assets/ProjectileAsset.h"
#include "assets/items/ItemAsset.h"
#include "assets/items/ItemLibrary.h"
#include "platform/core/Time.h"
#include "platform/graphics/Image.h"
#include "platform/storage/Resources.h"
#include "powers/PowerLibrary.h"
#include "powers/PrintLibrary.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/CloudController.h"
#include "powers/effects/lasting/WaveController.h"
#include "render/terrain/QualityChanger.h"
#include "support/TestWorld.h"
#include "world/Config.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

StackEffects& effects() {
    return *world().stackEffects;
}

/// Steps the pools until that one is empty, and counts the steps.
int stepsUntilEmpty(const BaseEffectController& pPool) {
    // The limit of 1000 turns a pool that does not empty into a wrong count instead of an endless
    // loop.
    int steps = 0;
    for (; !pPool.active.empty() && steps < 1000; ++steps) effects().update(Time::FIXED_STEP);
    return steps;
}

} // namespace

TEST(Effects, EveryPoolHasTheFramesThatTheGameCountsOn) {
    TestWorld test;
    for (const EffectTemplate& row : EFFECT_TABLE) {
        if (row.hasOwnFrames) {
            EXPECT_FALSE(Resources::sheet("effects/" + std::string(row.id)).empty()) << row.id;
        }
    }
    // These minimums guard effects whose code counts on particular frames, where a shorter sheet
    // would not be enough.
    EXPECT_GE(Resources::sheet("effects/spawn_big").size(), 15u);
    EXPECT_GE(Resources::sheet("effects/antimatterEffect").size(), 16u);
    EXPECT_GE(Resources::sheet("effects/infinityCoin").size(), 33u);
    // This has to follow the lookups above, because a sheet is noted as missing when it is asked
    // for.
    for (const std::string& path : Resources::missing()) EXPECT_FALSE(path.starts_with("effects/")) << path;
    for (const ProjectileAsset* asset : AssetManager::projectiles.list) {
        // An empty name means no end effect; any other name must belong to a known pool.
        EXPECT_TRUE(asset->endEffect.empty() || EffectId::find(asset->endEffect)) << asset->id;
    }
}

TEST(Effects, APoolAllowsItsLimitAndOneMoreAndReusesWhatIsReturned) {
    TestWorld test;
    BaseEffectController& hits = effects().get("hit");
    // Eleven are let in, the limit and one more, and the twelfth gets null.
    for (int i = 0; i < 11; ++i) ASSERT_TRUE(hits.spawnAt(test.tile(1, 1), 0, 1));
    EXPECT_FALSE(hits.spawnAt(test.tile(1, 1), 0, 1));

    BaseEffect* returned = hits.active[3];
    returned->spriteRenderer.rotation = 45;
    returned->kill();
    // Killing twice must return the effect once. Returned twice, it would be handed out to two
    // users, which the second spawnNew below would show.
    returned->kill();
    EXPECT_EQ(&hits.spawnNew(), returned);
    // A reused effect must start afresh, without the turn its last user gave it.
    EXPECT_EQ(returned->spriteRenderer.rotation, 0);
    // With this one twelve are active: spawnNew always gives an effect, while spawnAt refuses
    // beyond the limit.
    EXPECT_NE(&hits.spawnNew(), returned);

    world().setMapSize(1, 1);
    EXPECT_TRUE(hits.active.empty());
}

TEST(Effects, EachEndsByItselfEvenWhileThePlayIsPausedAndIsKeptForTheNext) {
    TestWorld test("soil");
    WorldTile& tile = test.tile(60, 60);
    struct Case {
        EffectId pool;
        std::function<void()> spawn;
    };
    const ProjectileAsset& arrow = *AssetManager::projectiles.get("arrow");
    // Each row pairs a pool with the call that starts one effect in it. The lambdas hold tile and
    // arrow by reference, so they must not outlive this test.
    const Case cases[] = {
        {"spawn_big", [&] { effects().startBigSpawn(tile); }},
        {"antimatterEffect", [&] { effects().spawnAntimatterEffect(tile); }},
        {"infinityCoin", [&] { effects().get("infinityCoin").spawnAt(tile, 0.5f, 0.25f); }},
        {"projectile",
         [&] {
             effects().startProjectile({10, 10, 0}, {20, 10, 0}, arrow);
         }},
        {"nukeFlash", [&] { effects().spawnNukeFlash(tile, "atomicBomb"); }},
        {"napalmFlash", [&] { effects().spawnNapalmFlash(tile, "napalmBomb"); }},
        {"statusParticle", [&] { effects().spawnStatusParticle(tile.posV3(), Color::WHITE); }},
        {"explosionWave", [&] { effects().get("explosionWave").spawnNew<ExplosionFlash>().startFlash(tile, 5); }},
    };
    Config::paused = true;
    for (const Case& each : cases) {
        BaseEffectController& pool = effects().get(each.pool);
        each.spawn();
        ASSERT_EQ(pool.active.size(), 1u) << pool.effectTemplate.id;
        const BaseEffect* effect = pool.active[0];
        // Frames of the whole world are run while paused, so an effect tied to the play's clock
        // would still be active afterwards.
        test.frames(600);
        EXPECT_TRUE(pool.active.empty()) << pool.effectTemplate.id;
        // The same address shows that the finished effect was kept and not made anew.
        EXPECT_EQ(&pool.spawnNew(), effect) << pool.effectTemplate.id;
        // The check above has just taken an effect out again, so the pool is emptied before the
        // next row.
        pool.clear();
    }
    // The big spawn locks the controls, and its end must have released them.
    EXPECT_FALSE(effects().isLocked());
    Config::paused = false;
}

TEST(Effects, BombFlashesSetOffTheirBlastOnceAsTheyGrow) {
    TestWorld test("soil");
    effects().spawnNapalmFlash(test.tile(30, 30), "napalmBomb");
    effects().spawnAntimatterEffect(test.tile(90, 90));
    effects().spawnNukeFlash(test.tile(30, 90), "atomicBomb");
    effects().spawnNukeFlash(test.tile(90, 30), "grenade");
    std::vector<size_t> clouds;
    for (int i = 0; i < 100; ++i) {
        effects().update(Time::FIXED_STEP);
        // The pool size is noted after every step, so the list shows both when the cloud appeared
        // and whether a second one followed.
        clouds.push_back(effects().get("explosionNuke").active.size());
    }
    // One mushroom cloud, for the bomb that makes one, once the flash has grown from 0.1 to 0.8 by 0.05 a step.
    EXPECT_EQ(std::ranges::count(clouds, 0), 13);
    EXPECT_EQ(clouds.back(), 1u);

    // The last tile inside and the first outside are both checked: fire reaches 12 tiles, and the
    // antimatter pit below reaches 11.
    EXPECT_TRUE(test.tile(30 + 12, 30).data.fire);
    EXPECT_FALSE(test.tile(30 + 13, 30).data.fire);
    EXPECT_EQ(test.typeAt(90 + 11, 90), "pit_deep_ocean");
    EXPECT_EQ(test.typeAt(90 + 12, 90), "soil");
}

TEST(Effects, AStatusParticleShrinksAwayInASecondAndAQuarter) {
    TestWorld test;
    effects().spawnStatusParticle({5, 5, 0}, Color::WHITE);
    // With a step of a fiftieth of a second, 1.25 seconds make 62.5 steps, so the particle is gone
    // in the 63rd.
    EXPECT_EQ(stepsUntilEmpty(effects().get("statusParticle")), 63);
}

TEST(Effects, FireworksWaitOutTheirTimeoutAlsoWhilePausedAndSparksKnowNoLimit) {
    TestWorld test;
    // A rocket may come from either pool, so the two are counted together.
    const auto rockets = [] {
        return effects().get("fireworks1").active.size() + effects().get("fireworks2").active.size();
    };
    effects().spawnFireworks(test.tile(20, 20), 0.2f);
    // This second call falls within the 0.2 second timeout and adds nothing.
    effects().spawnFireworks(test.tile(20, 20), 0.2f);
    EXPECT_EQ(rockets(), 1u);
    Config::paused = true;
    // Thirteen frames outlast the timeout, so the next call is let through although the play
    // stands still.
    test.frames(13);
    effects().spawnFireworks(test.tile(20, 20), 0.2f);
    EXPECT_EQ(rockets(), 2u);
    Config::paused = false;

    for (int i = 0; i < 12; ++i) effects().spawnStatusParticle({5, 5, 0}, Color::WHITE);
    EXPECT_EQ(effects().get("statusParticle").active.size(), 12u);

    const ItemAsset& sword = *AssetManager::items.get("sword");
    // In low resolution the slash is skipped altogether; the same call at full resolution then
    // draws one.
    world().qualityChanger->lowRes = true;
    effects().slash({5, 5, 0}, sword, 0);
    EXPECT_TRUE(effects().get("slash").active.empty());
    world().qualityChanger->lowRes = false;
    effects().slash({5, 5, 0}, sword, 0);
    EXPECT_EQ(effects().get("slash").active.size(), 1u);
}

// The first row gives the plain rule: 9 tiles in half a second is a speed of 18. A target height
// above zero sends the arrow to twice the distance, and a very near flier still takes 0.7 seconds.
TEST(Projectiles, FlyForTheirDistanceOverTheirSpeedAndThenMiss) {
    const struct {
        const char* story;
        float distance;
        float targetZ;
        float seconds;
        float peak;
    } cases[] = {
        {"on the ground", 9, 0, 0.5f, 2},
        {"at the shooter's feet", 0, 0, 0, 0},
        {"a low flier counts as 20 high, and is overshot", 8, 3, 2, 3},
        {"a near flier takes the least time", 1, 6, 0.7f, 6},
    };
    TestWorld test;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.story);
        // The rows share one world, so the miss left by the row before has to go before this one
        // is counted.
        effects().clear();
        const ProjectileAsset& asset = *AssetManager::projectiles.get("arrow");
        const Projectile& arrow =
            effects().startProjectile({10, 10, 0}, {10 + each.distance, 10, 0}, asset, each.targetZ);
        float seconds = 0;
        float peak = 0;
        for (; !arrow.isKilled() && seconds < 10; seconds += Time::FIXED_STEP) {
            effects().update(Time::FIXED_STEP);
            // Height is drawn by raising y, and the shot starts at y = 10, so the rest is the
            // height of the arc.
            peak = std::max(peak, arrow.position().y - 10);
        }
        // The tolerance is a little more than one step, since a flight can only end on a step.
        EXPECT_NEAR(seconds, each.seconds, 0.025f);
        EXPECT_NEAR(peak, each.peak, 0.05f);
        // The low flier 8 tiles off makes the arrow end at 10 + 16 = 26; on the ground it stops at
        // the target itself.
        EXPECT_FLOAT_EQ(arrow.position().x, 10 + each.distance * (each.targetZ > 0 ? 2.0f : 1.0f));
        EXPECT_EQ(effects().get("miss").active.size(), 1u);
    }
}

TEST(Projectiles, ASnowballFreezesWhereItLandsButNothingOffTheMap) {
    TestWorld test("sand");
    const ProjectileAsset& snowball = *AssetManager::projectiles.get("snowball");
    // The landing point (20.5, 10.5) lies in tile (20, 10).
    effects().startProjectile({10, 10, 0}, {20.5f, 10.5f, 0}, snowball);
    effects().startProjectile({10, 10, 0}, {-5, 10, 0}, snowball);
    stepsUntilEmpty(effects().get("projectile"));
    EXPECT_EQ(test.typeAt(20, 10), "sand_frozen");
    // A landing at x = -5 must not be pulled in to the nearest tile on the edge.
    EXPECT_EQ(test.typeAt(0, 10), "sand");
}

TEST(Clouds, ABrushDissolvesOneAndTheOtherLeavesAtTheEdge) {
    TestWorld test;
    CloudController& clouds = *world().cloudController;
    const Handle<Cloud> touched = clouds.spawnCloud({60, 60}, "cloudRain");
    const Handle<Cloud> spared = clouds.spawnCloud({60, 60}, "cloudSnow");
    // The brush is 3 and 4 tiles away from both clouds, a distance of exactly 5, so the rim
    // counts. One call dissolves a single cloud, the one made first.
    clouds.checkTile(test.tile(63, 64), 5);
    const auto run = [&](int pSteps) {
        for (int i = 0; i < pSteps; ++i) clouds.update(Time::FIXED_STEP);
    };
    run(260);
    // A handle turns empty once its cloud is gone, so the handles can be asked after the clouds
    // themselves have ended.
    EXPECT_FALSE(touched);
    ASSERT_TRUE(spared);
    EXPECT_EQ(spared->alpha, 0.98f);
    run(4000);
    EXPECT_FALSE(spared);
}

TEST(Waves, RiseOnlyOnWaterAndEndByThemselves) {
    TestWorld test("soil");
    // Columns 0 to 63 are water and the rest is soil, hence the limit of 64 for every wave.
    test.paint("deep_ocean", {0, 0, 64, 128});
    size_t most = 0;
    for (int i = 0; i < 2000; ++i) {
        world().waveController->update(Time::FIXED_STEP);
        for (const BaseEffect* wave : world().waveController->active) ASSERT_LT(wave->position().x, 64);
        // The peak is kept because waves come and go; it shows that some rose and that no more
        // than eleven were up together.
        most = std::max(most, world().waveController->active.size());
    }
    EXPECT_GT(most, 0u);
    EXPECT_LT(most, 12u);
}

TEST(Waves, NoneRiseOnDryLandOrWhileThePlayIsPaused) {
    TestWorld dry("soil");
    WaveController& waves = *world().waveController;
    for (int i = 0; i < 500; ++i) waves.update(Time::FIXED_STEP);
    EXPECT_TRUE(waves.active.empty());

    // Now there is water everywhere, so the pause is all that holds the waves back.
    dry.paint("deep_ocean", {0, 0, 128, 128});
    Config::paused = true;
    dry.frames(1);
    for (int i = 0; i < 500; ++i) waves.update(Time::FIXED_STEP);
    EXPECT_TRUE(waves.active.empty());
}

TEST(Waves, AWaveCountsItselfUpwardButNotPastTheTopAndStaysWhereItRose) {
    TestWorld sea;
    WaveController& waves = *world().waveController;
    Wave& top = waves.spawnNew<Wave>();
    top.place(sea.tile(5, 127));
    Wave& low = waves.spawnNew<Wave>();
    low.place(sea.tile(5, 10));
    for (int step = 0; step < 32; ++step) {
        top.update(Time::FIXED_STEP);
        low.update(Time::FIXED_STEP);
    }
    // A killed wave loses its tile, so both must be alive before their tiles are compared.
    ASSERT_FALSE(top.isKilled() || low.isKilled());
    EXPECT_EQ(top.tile, &sea.tile(5, 127));
    EXPECT_EQ(low.tile, &sea.tile(5, 11));
    // The wave moves up by a tile in its own count, while its drawn place stays at row 10.
    EXPECT_EQ(low.position(), sea.tile(5, 10).posV3());
}

TEST(Waves, ADrawnBrushTakesAwayTheOldestWaveWithinItsReachAndNoOther) {
    TestWorld sea;
    WaveController& waves = *world().waveController;
    // The return type is spelled out because a plain lambda would return a copy, and the kill
    // flags are read from the waves in the pool.
    const auto waveAt = [&](int pX) -> Wave& {
        Wave& wave = waves.spawnNew<Wave>();
        wave.place(sea.tile(pX, 10));
        return wave;
    };
    const Wave& far = waveAt(20);
    const Wave& older = waveAt(12);
    const Wave& newer = waveAt(10);
    // The waves lie 10, 2 and 0 tiles away. The one at 2 is on the rim and older than the one at
    // 0, so it goes first; the oldest of all is out of reach.
    waves.checkTile(sea.tile(10, 10), 2);
    EXPECT_TRUE(older.isKilled());
    EXPECT_FALSE(newer.isKilled());
    waves.checkTile(sea.tile(10, 10), 2);
    // The third call finds nothing left within reach and must not go on to the far wave.
    waves.checkTile(sea.tile(10, 10), 2);
    EXPECT_TRUE(newer.isKilled());
    EXPECT_FALSE(far.isKilled());
    EXPECT_EQ(older.tile, nullptr);
}

TEST(Prints, DarkerPixelsAreWorkedMoreOftenAndTheBorderNever) {
    Image picture(10, 10, {0xFF, 0xFF, 0xFF, 0xFF});
    // The black pixel at (0, 4) is on the border and must give no steps, though (6, 6) is just as
    // dark.
    picture.at(0, 4) = picture.at(6, 6) = {0, 0, 0, 0xFF};
    picture.at(7, 6) = {0x7F, 0x7F, 0x7F, 0xFF};
    picture.at(8, 6) = {0xCC, 0xCC, 0xCC, 0xFF};
    std::vector<int> columns;
    for (const PrintStep& step : PrintTemplate("test", picture).steps) columns.push_back(step.x);
    std::sort(columns.begin(), columns.end());
    // Black at column 6 gives three steps, 0x7F at 7 gives two and 0xCC at 8 gives one, and those
    // columns come out as 0, 1 and 2. Sorting leaves the order of the steps out of the check.
    EXPECT_EQ(columns, (std::vector{0, 0, 0, 1, 1, 2}));
}

TEST(Prints, EveryPrinterHasItsPictureAndTurningAQuakeAddsNoCracks) {
    TestWorld test;
    const PrintLibrary& prints = *world().printLibrary;
    for (const GodPower* power : AssetManager::powers.list) {
        EXPECT_TRUE(power->printersPrint.empty() || prints.get(power->printersPrint)) << power->id;
    }
    ASSERT_EQ(prints.listQuakes.size(), 12u);
    for (size_t i = 0; i < prints.listQuakes.size(); ++i) {
        // Turning rounds a little, but a clear row that came into the picture would add 95 steps.
        EXPECT_NEAR(countOf(prints.listQuakes[i].steps), countOf(prints.listQuakes[i / 4 * 4].steps), 60) << i;
    }
}

TEST(Prints, EveryPictureStandsOnOpaqueWhite) {
    TestWorld test;
    const auto pictures = Resources::images("prints");
    ASSERT_EQ(pictures.size(), 11u);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Image& picture = *pictures[i];
        // A see-through pixel would be worked as a crack or a wall, so none may be left in the art.
        int transparent = 0;
        for (int x = 0; x < picture.width; ++x) {
            // The comparison adds 1 for each pixel that is not fully opaque.
            for (int y = 0; y < picture.height; ++y) transparent += picture.at(x, y).a != 0xFF;
        }
        EXPECT_EQ(transparent, 0) << i;
        EXPECT_EQ(picture.at(0, 0), (Color32{0xFF, 0xFF, 0xFF, 0xFF})) << i;
    }
}
