/*
 * Drives the player's powers in a test world and checks what they do to tiles, creatures and their
 * own state. Each test owns a TestWorld, which the helpers reach through the global world(). A
 * power starts from a click with its asset or from a direct call, and the test then moves time on
 * by an update, a step or test.frames. The magnet also follows the mouse button, so its tests
 * press and release in a set order.
 */
#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "creatures/Actor.h"
#include "creatures/looks/ActorAnimationLoader.h"
#include "persistence/saves/SaveManager.h"
#include "platform/input/Input.h"
#include "powers/Brush.h"
#include "powers/PowerLibrary.h"
#include "powers/PrintLibrary.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/Earthquake.h"
#include "powers/effects/lasting/EffectInfinityCoin.h"
#include "powers/effects/lasting/HeatRayEffect.h"
#include "powers/use/PowerActionsModule.h"
#include "powers/use/TileMover.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/regions/UnitZones.h"
#include "world/tiles/TileType.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The snapshot holds addresses of types in tilesList order, so countChanged compares identity and
// position. Take a new one after the map is remade, and never compare it with a smaller map.
std::vector<const TileType*> allTypes() {
    std::vector<const TileType*> types;
    for (const WorldTile& tile : world().tilesList) types.push_back(&tile.Type());
    return types;
}

int countChanged(const std::vector<const TileType*>& pBefore) {
    int changed = 0;
    for (size_t i = 0; i < pBefore.size(); ++i) changed += pBefore[i] != &world().tilesList[i].Type();
    return changed;
}

/// A fresh world of one type, as the tests' own worlds begin.
void makeNewWorld(std::string_view pTileType) {
    world().setMapSize(2, 2);
    const TileType& type = *TileType::get(pTileType);
    for (WorldTile& each : world().tilesList) each.setTileType(type);
    Config::worldLoading = false;
}

/// One frame of input: the primary button as given, seen by the next reads.
void button(bool pDown) {
    Input::Inject::mouseButton(MouseButton::Left, pDown);
    Input::beginFrame();
}

void useMagnet(Vec2i pPos) {
    const GodPower* magnet = AssetManager::powers.get("magnet");
    world().Clicked(pPos, magnet->amountPerClick, magnet);
}

} // namespace

TEST(Earthquake, WalksItsPrintThreeHundredTilesATickThenStops) {
    TestWorld test("soil");
    const std::vector<const TileType*> before = allTypes();
    world().earthquakeManager->startQuake(test.tile(64, 64));
    ASSERT_TRUE(world().earthquakeManager->quakeActive);
    EXPECT_TRUE(world().isActionHappening());

    world().earthquakeManager->update(0.02f);
    const int firstTick = countChanged(before);
    EXPECT_GT(firstTick, 0);
    EXPECT_LE(firstTick, 300);
    // 0.05 s to the next tick: two more steps of 0.02 s leave the tiles as they are.
    for (int i = 0; i < 2; ++i) world().earthquakeManager->update(0.02f);
    EXPECT_EQ(countChanged(before), firstTick);

    // The cap is 40 s of quake time (2000 steps of 0.02 s): a quake that never ends fails the next
    // check instead of hanging the run.
    for (int i = 0; i < 2000 && world().earthquakeManager->quakeActive; ++i) world().earthquakeManager->update(0.02f);
    EXPECT_FALSE(world().earthquakeManager->quakeActive);
    EXPECT_GT(countChanged(before), firstTick);
}

TEST(Earthquake, ANewWorldMadeDuringAQuakeIsLeftAlone) {
    TestWorld test("soil");
    world().earthquakeManager->startQuake(test.tile(64, 64));
    test.frames(3);
    makeNewWorld("soil");
    EXPECT_FALSE(world().earthquakeManager->quakeActive);
    // Taken after the remake, so a single tile changed by a leftover quake in the next 60 frames
    // shows up.
    const std::vector<const TileType*> before = allTypes();
    test.frames(60);
    EXPECT_EQ(countChanged(before), 0);
}

TEST(Vortex, PushesTypesOnlyOntoNeighboursThatExist) {
    TestWorld test("soil");
    test.paint("sand", {0, 0, 1, 1});
    // Radius 0 in the corner: the one tile always moves, onto its right or upper neighbour.
    world().tileMover->moveTiles(test.tile(0, 0), 0);
    // On two bools EXPECT_NE means exactly one is true: the sand went one way, and was neither
    // lost nor doubled.
    EXPECT_NE(test.typeAt(1, 0) == "sand", test.typeAt(0, 1) == "sand");

    test.paint("sand", {60, 60, 1, 1});
    world().tileMover->moveTiles(test.tile(60, 60), 0);
    int sandAround = 0;
    for (const Vec2i at : {Vec2i(59, 60), Vec2i(61, 60), Vec2i(60, 59), Vec2i(60, 61)}) {
        sandAround += test.typeAt(at.x, at.y) == "sand";
    }
    EXPECT_EQ(sandAround, 1);
}

class Magnet : public testing::Test {
protected:
    void SetUp() override {
        Config::currentBrush = "circ_2";
        for (int i = 0; i < 3; ++i) sheep.push_back(world().createNewUnit("sheep", &test.tile(30, 30)));
        world().unitZones->recalc();
    }
    // Runs while the world still stands, since members are destroyed after it. Without the release
    // a held button would carry over into the next test.
    void TearDown() override {
        Input::Inject::releaseAll();
        Input::beginFrame();
    }

    /// Arms the magnet with one held frame, and lifts the flock with the next.
    void pickUp() {
        button(true);
        useMagnet({30, 30});
        // A failed ASSERT leaves pickUp only, not the test that called it. The magnet already
        // counts as carrying here, though the flock goes up with the next call.
        ASSERT_EQ(world().powerActions->magnetState, PowerActionsModule::MagnetState::Carrying);
        useMagnet({30, 30});
    }

    // Built before SetUp runs, which already needs the world. The pointers in sheep own nothing.
    TestWorld test{"soil"};
    std::vector<Actor*> sheep;
};

TEST_F(Magnet, CarriesCreaturesOutOfTheWorldAndDropsThemOnRelease) {
    pickUp();
    EXPECT_TRUE(world().creaturesList.empty());
    useMagnet({50, 50});
    for (const Actor* each : sheep) EXPECT_GE(each->zPosition.y, 7);

    button(false);
    // The action gets no tile, so the flock has to come down where the magnet last was, around x
    // 50, and not at 30 where it was lifted.
    world().powerActions->magnetAction(true, nullptr);
    EXPECT_EQ(world().powerActions->magnetState, PowerActionsModule::MagnetState::Dropped);
    ASSERT_EQ(world().creaturesList.size(), 3u);
    for (const Actor* each : sheep) EXPECT_NEAR(each->currentTile->x, 50, 3);

    // The next press first settles the magnet, then arms it.
    button(true);
    useMagnet({50, 50});
    EXPECT_EQ(world().powerActions->magnetState, PowerActionsModule::MagnetState::Idle);
}

TEST_F(Magnet, ACreatureDestroyedInTheAirIsNotDropped) {
    pickUp();
    world().destroyActor(*sheep[1]);
    test.frames(1);
    world().powerActions->dropPickedUnits();
    EXPECT_EQ(world().creaturesList.size(), 2u);
}

TEST_F(Magnet, ASaveSetsTheCarriedCreaturesDownAndKeepsThem) {
    pickUp();
    // Lifted creatures are missing from creaturesList, so a save of that list alone would lose
    // them. Both the running world and the slot read back must show all three.
    ASSERT_TRUE(SaveManager::saveSlot(1));
    EXPECT_FALSE(world().powerActions->isCarrying());
    EXPECT_EQ(world().creaturesList.size(), 3u);
    EXPECT_EQ(SaveManager::readSlot(1)->actors.size(), 3u);
}

TEST_F(Magnet, ANewWorldTakesTheCarriedCreaturesWithTheRest) {
    pickUp();
    makeNewWorld("soil");
    EXPECT_FALSE(world().powerActions->isCarrying());
    EXPECT_TRUE(world().creaturesList.empty());
    // Release is the moment a flock would be dropped, so carried creatures left over from the old
    // world would appear in these two frames.
    button(false);
    test.frames(2);
    EXPECT_TRUE(world().creaturesList.empty());
}

TEST_F(Magnet, LiftsASailingBoatWithThePictureOfItsHeading) {
    test.paint("shallow_waters", {28, 31, 5, 3});
    Actor& boat = *world().createNewUnit("boat_fishing", &test.tile(30, 31));
    world().unitZones->recalc();
    // Under way northwards, and never stepped since it was made.
    boat.core.is_moving = true;
    // The next step lies straight up in y, a heading of 90 degrees, hence the key 90 looked up
    // below.
    boat.nextStepPosition = boat.currentPosition + Vec3(0, 1, 0);
    pickUp();
    ASSERT_TRUE(world().powerActions->isCarrying());
    const SpriteList north = ActorAnimationLoader::loadAnimationBoat("boat_fishing").dict.at(90).frames;
    // Two empty lists would compare equal, so an empty one must stop the test here.
    ASSERT_FALSE(north.empty());
    EXPECT_TRUE(std::ranges::equal(boat.spriteAnimation.frames, north));
}

TEST(HeatRay, ScorchesOnlyOnceItReachesTheGroundAndLingersFourStepsAfterUse) {
    TestWorld test("soil");
    HeatRayEffect& ray = *world().heatRayFx;
    const GodPower* heatray = AssetManager::powers.get("heatray");
    int held = 0;
    // Each round clicks before it steps, so the click of the last round still finds the ray short
    // of the ground. A step adds 7000 * 0.02 = 140: 14 steps make 1960, and the 15th passes 2000.
    for (; held < 100 && !ray.isReady(); ++held) {
        world().Clicked({64, 64}, heatray->amountPerClick, heatray);
        ray.step(0.02f);
        if (!ray.isReady()) {
            EXPECT_EQ(test.tile(64, 64).heat, 0) << held;
        }
    }
    // 2000 at 7000 a second, in steps of 0.02 s.
    EXPECT_EQ(held, 15);
    world().Clicked({64, 64}, heatray->amountPerClick, heatray);
    EXPECT_GT(test.tile(64, 64).heat, 0);

    // No click comes any more: the ray stays ready for five steps, and the sixth both ends that
    // and leaves it shorter than 2000.
    for (int i = 0; i < 5; ++i) ray.step(0.02f);
    EXPECT_TRUE(ray.isReady());
    ray.step(0.02f);
    EXPECT_FALSE(ray.isReady());
    EXPECT_LT(ray.rayScaleY, 2000);
}

TEST(InfinityCoin, StrikesHalfOfThoseThatAreNeitherNatureNorCrabsAndSparesNoCrab) {
    TestWorld test("soil");
    std::vector<Actor*> all;
    for (int i = 0; i < 5; ++i) all.push_back(world().createNewUnit("sheep", &test.tile(30 + i, 30)));
    for (int i = 0; i < 2; ++i) all.push_back(world().createNewUnit("giantCrab", &test.tile(60 + 10 * i, 60)));
    ASSERT_TRUE(all.back()->isRace(RaceID::Crab));
    // 5 count, so 3 die; a crab reached in the shuffle dies like the rest.
    EXPECT_EQ(EffectInfinityCoin::doAction(), 3);
    int alive = 0;
    for (const auto& actor : world().creaturesList) alive += actor->isAlive();
    EXPECT_EQ(alive, 4);
}

TEST(InfinityCoin, StrikesOnceWhenItLands) {
    TestWorld test("soil");
    for (int i = 0; i < 4; ++i) world().createNewUnit("sheep", &test.tile(30 + i, 30));
    world().Clicked({64, 64}, 1, AssetManager::powers.get("infinityCoin"));
    // These 300 steps make 6 s of effect time. One strike takes 4 sheep to 2; a second would go on
    // to 1.
    for (int i = 0; i < 300; ++i) world().stackEffects->update(0.02f);
    int alive = 0;
    for (const auto& actor : world().creaturesList) alive += actor->isAlive();
    EXPECT_EQ(alive, 2);
}

TEST(BowlingBall, BouncesSevenTimesAndExplodesOnItsEighthLanding) {
    struct Case {
        const char* where;
        Vec2i tile;
    };
    // Thrown from a corner, it may well leave the map: it bounces on unseen all the same.
    for (const Case& each : {Case{"middle", {64, 64}}, Case{"corner", {0, 0}}}) {
        TestWorld test("soil");
        world().Clicked(each.tile, 1, AssetManager::powers.get("bowlingBall"));
        ASSERT_EQ(world().creaturesList.size(), 1u) << each.where;
        Actor& ball = *world().creaturesList.front();
        // The handle turns false once the ball is gone; from then on the reference must not be
        // used. The counter lives outside the ball, so it can still be read.
        const Handle<Actor> alive(ball);
        int landings = 0;
        ball.callbacks_landed.push_back([&](Actor&) { ++landings; });
        for (int frame = 0; frame < 3000 && alive; ++frame) test.frames(1);
        EXPECT_FALSE(alive) << each.where;
        EXPECT_EQ(landings, 8) << each.where;
    }
}
