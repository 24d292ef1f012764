/*
 * Drives the camera through injected mouse, wheel, key and touch input and checks where the view
 * ends up. A test queues input, runs whole frames through `frames`, then reads `Camera::main()` or
 * the world's flags. Input that is injected but not followed by a frame has no effect yet, so the
 * order is inject, step, check. The expected positions rest on the starting view, centred on tile
 * (64, 64) with an orthographic size of 36.
 */
#include "platform/graphics/Camera.h"

#include "platform/input/Input.h"
#include "render/camera/MoveCamera.h"
#include "support/TestWorld.h"
#include "world/Config.h"

#include <gtest/gtest.h>

namespace {

struct MapCamera : testing::Test {
    /// Ten pixels a tile.
    MapCamera() {
        world().centerCamera();
        // The orthographic size is half the view's height in tiles, so 36 shows 72 tiles over 720
        // pixels, which gives the ten pixels a tile used in the sums below.
        world().moveCamera->jumpTo({64, 64}, 36);
    }

    static void frames(int pCount) {
        for (int frame = 0; frame < pCount; ++frame) {
            // Input is taken in before the update, so an event injected just before `frames(1)`
            // already acts in that frame.
            Input::beginFrame();
            Scene::startPending();
            world().update();
            Scene::lateUpdate();
        }
    }

    static void becomePhone() {
        Config::isMobile = true;
        Config::isComputer = false;
    }

    static void expectNear(Vec2 pActual, Vec2 pExpected) {
        EXPECT_LT(glm::distance(pActual, pExpected), 0.01f) << pActual.x << ", " << pActual.y;
    }

    // Members are built in the order they are declared, so the world exists before `camera` is
    // bound and before the constructor's body moves the view.
    TestWorld map;
    Camera& camera = Camera::main();
};

} // namespace

TEST_F(MapCamera, TheZoomStaysWithinItsLimits) {
    // The second round starts from 140, so its 70 notches have to cross the whole range down to
    // 10. The exact comparison also asks that the easing lands on the limit and does not just come
    // near it.
    for (const auto& [notches, limit] : {std::pair(-1.0f, 140.0f), std::pair(1.0f, 10.0f)}) {
        for (int turn = 0; turn < 70; ++turn) {
            Input::Inject::wheel(notches);
            frames(1);
        }
        EXPECT_EQ(camera.orthographicSize, limit);
    }
}

TEST_F(MapCamera, ADragKeepsTheGrabbedPointUnderThePointerAsFarAsTheMapsEdge) {
    Input::Inject::mouseMove({600, 300});
    Input::Inject::mouseButton(MouseButton::Right, true);
    frames(1);
    Input::Inject::mouseMove({500, 350});
    frames(2);
    // The pointer went 100 pixels left and 50 up, so the camera goes 10 tiles right and 5 down:
    // (64 + 10, 64 - 5).
    expectNear(camera.position, {74, 59});

    Input::Inject::mouseMove({1270, 350});
    frames(1);
    // Another 770 pixels to the right would put the camera at 74 - 77 = -3, so x is held at the
    // map's edge, 0, while y stays as it was.
    expectNear(camera.position, {0, 59});
}

TEST_F(MapCamera, KeysPanAndTheViewCoastsToRest) {
    Input::Inject::key(Key::W, true);
    Input::Inject::key(Key::Left, true);
    frames(5);
    Input::Inject::releaseAll();
    frames(40);
    const Vec2 rest = camera.position;
    frames(5);
    EXPECT_EQ(camera.position, rest);
    EXPECT_GT(rest.y, 70);
    // Up and left are panned by equal amounts, so the sum of the coordinates keeps its starting
    // value, 64 + 64.
    EXPECT_NEAR(rest.x + rest.y, 128, 0.01f);
}

TEST_F(MapCamera, WAndDTogetherPanDiagonallyNoFasterThanTheLimitOnEitherAxis) {
    Input::Inject::key(Key::W, true);
    Input::Inject::key(Key::D, true);
    // The limit grows with the zoom: at a target of 36 it is 0.06 * 36 = 2.16 tiles a frame.
    const float limit = 0.06f * world().moveCamera->targetZoom;
    float fastest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const Vec2 before = camera.position;
        frames(1);
        const Vec2 step = camera.position - before;
        ASSERT_FLOAT_EQ(step.x, step.y) << frame;
        ASSERT_LE(step.x, limit) << frame;
        fastest = std::max(fastest, step.x);
    }
    // Guards against passing with a camera that hardly moves, since the loop above only sets an
    // upper bound.
    EXPECT_GT(fastest, limit / 2);
}

TEST_F(MapCamera, LocatingAPointGoesThereAndEasesToTheClosestZoom) {
    world().locatePosition({30, 40});
    EXPECT_EQ(camera.position, Vec2(30, 40));
    frames(120);
    EXPECT_EQ(camera.orthographicSize, MoveCamera::ORTHOGRAPHIC_SIZE_MIN);
    EXPECT_EQ(camera.position, Vec2(30, 40));
}

TEST_F(MapCamera, APointerJustBesideTheMapOrOnTheViewsEdgeFindsNoTile) {
    const auto tileAt = [&](Vec2 pPointer) {
        Input::Inject::mouseMove(pPointer);
        Input::beginFrame();
        return world().getMouseTilePos();
    };
    // The pointer is on the lowest row of the view, where the camera still looks at the map, so it
    // is the view's edge that rules the tile out.
    EXPECT_EQ(tileAt({640, 0}), nullptr);
    camera.position = {0, 0};
    // With the camera on the map's corner, the view's centre (640, 360) is world (0, 0). This
    // pointer is at (0.5, 1.5), in tile (0, 1); the next two fall at x = -0.5 and y = -0.5, which
    // must not be rounded to tile 0.
    EXPECT_EQ(tileAt({645, 375}), &map.tile(0, 1));
    EXPECT_EQ(tileAt({635, 375}), nullptr);
    EXPECT_EQ(tileAt({645, 355}), nullptr);
}

TEST_F(MapCamera, OneFingerPansAndSoonClaimsTheTouch) {
    becomePhone();
    Input::Inject::touchDown(1, {600, 300});
    frames(6);
    EXPECT_FALSE(world().alreadyUsedZoom);
    Input::Inject::touchMove(1, {650, 300});
    frames(1);
    expectNear(camera.position, {59, 64});
    EXPECT_TRUE(world().alreadyUsedZoom);

    Input::Inject::touchUp(1);
    frames(2);
    EXPECT_FALSE(world().alreadyUsedZoom);
}

TEST_F(MapCamera, AFingerBecomesTheCamerasOnceItHasMovedFarEnoughOrStayedLongEnough) {
    becomePhone();
    struct Case {
        int frames;
        float moved;
        bool claimed;
    };
    // At 60 frames a second the finger has been down a frame longer than the frames counted here.
    const Case cases[] = {{2, 25, false}, {4, 25, true}, {4, 15, false}, {16, 0, false}, {19, 0, true}};
    for (const Case& each : cases) {
        Input::Inject::touchDown(1, {600, 300});
        frames(1);
        Input::Inject::touchMove(1, {600 + each.moved, 300});
        frames(each.frames);
        EXPECT_EQ(world().alreadyUsedZoom, each.claimed) << each.frames << " frames, " << each.moved << " pixels";
        Input::Inject::touchUp(1);
        // Lets the release be seen and the claim be dropped, so that the next case starts with a
        // fresh finger.
        frames(2);
    }
}

TEST_F(MapCamera, APinchZoomsAboutThePointBetweenTheFingersAndSurvivesTheirMeeting) {
    becomePhone();
    Input::Inject::touchDown(1, {300, 200});
    Input::Inject::touchDown(2, {400, 200});
    frames(1);
    const Vec2 between = camera.screenToWorld({350, 200});
    // Both fingers move by the same amount, so their midpoint stays at (350, 200) while the gap
    // grows from 100 to 200 pixels.
    for (float spread = 52; spread <= 100; spread += 2) {
        Input::Inject::touchMove(1, {350 - spread, 200});
        Input::Inject::touchMove(2, {350 + spread, 200});
        frames(1);
    }
    EXPECT_LT(camera.orthographicSize, 30);
    expectNear(camera.screenToWorld({350, 200}), between);

    // The second finger rests at 350 + 100 = 450, so the gap is now zero; a zoom worked out by
    // dividing by it would turn infinite or NaN.
    Input::Inject::touchMove(1, {450, 200});
    frames(3);
    EXPECT_TRUE(std::isfinite(camera.position.x) && std::isfinite(camera.orthographicSize));
    EXPECT_LT(camera.orthographicSize, 40);
}

TEST_F(MapCamera, FingersThatComeDownOnOneSpotAndPartDoNotSnapTheZoom) {
    becomePhone();
    Input::Inject::touchDown(1, {400, 300});
    Input::Inject::touchDown(2, {400, 300});
    // The pinch begins with a gap of zero, so the 10 pixels that follow have no usable ratio to
    // the starting distance.
    frames(1);
    Input::Inject::touchMove(2, {410, 300});
    frames(1);
    // Only the easing towards the pinch's target moves the zoom, by a little.
    EXPECT_GT(camera.orthographicSize, 34);
    EXPECT_LT(camera.orthographicSize, 36);
}

TEST_F(MapCamera, AShakeMovesOnlyItsAxesAndEndsAtRest) {
    world().startShake(0.2f, 0.01f, 2, false, true);
    frames(3);
    EXPECT_EQ(camera.shakeOffset.x, 0);
    EXPECT_NE(camera.shakeOffset.y, 0);
    // With the 3 frames above this makes 13, about 0.217 s at 60 frames a second, just past the
    // 0.2 s given to the shake.
    frames(10);
    EXPECT_EQ(camera.shakeOffset, Vec2(0));
}
