/*
 * Runs tweens and routines by hand in steps of a quarter second, so that each expected value can
 * be worked out from a number of frames. runFrames raises the shared frame count, then updates
 * tweens and after them routines. Callbacks record what they are given, or fail the test where no
 * call may come.
 */
#include "platform/scene/Tween.h"

#include "platform/core/Color.h"
#include "platform/core/Time.h"
#include "platform/scene/Routine.h"

#include <gmock/gmock.h>

namespace {

void runFrames(int pCount) {
    for (int i = 0; i < pCount; ++i) {
        ++Time::frameCount;
        Tween::updateAll(0.25f);
        Routine::updateAll(0.25f);
    }
}

} // namespace

TEST(Ease, CurvesHaveTheirUsualShape) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::InBack, 0.5f, -0.0877f},     {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InOutBack, 0.75f, 1.0997f}, {Ease::InOutCirc, 0.25f, 0.067f},   {Ease::OutBack, 7, 1},
    };
    // The OutBack case at time 7 expects 1: a time past the end counts as the end.
    for (const auto& [curve, time, value] : cases) EXPECT_NEAR(ease(curve, time), value, 1e-4) << int(curve);
}

TEST(Tween, WaitsOutItsDelayThenEndsExactlyOnTargetAndCompletesOnce) {
    Tracked owner;
    float value = 0;
    int completions = 0;
    const Tween tween = Tween::to(
        owner, value, 0.1f, {.duration = 1, .ease = Ease::Linear, .delay = 0.5f, .onComplete = [&] { ++completions; }});
    runFrames(1);
    // Changed during the delay, because the start value must be read when the delay is over. After
    // four frames 0.5 s of waiting and 0.5 s of moving have passed, so the value is halfway from
    // 1000 to 0.1, which is 500.05.
    value = 1000;
    runFrames(3);
    EXPECT_FLOAT_EQ(value, 500.05f);
    EXPECT_TRUE(tween.isRunning());
    runFrames(5);
    EXPECT_EQ(value, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isRunning());
}

TEST(Tween, DiesUncompletedWithItsOwnerOrOnRequest) {
    auto doomed = std::make_unique<Tracked>();
    Tracked stopped;
    Tracked bystander;
    std::array<Color, 4> colors{};
    const TweenOptions never{.duration = 1, .ease = Ease::Linear, .onComplete = [] { ADD_FAILURE(); }};
    Tween::to(*doomed, colors[0], Color::WHITE, never);
    Tween::to(stopped, colors[1], Color::WHITE, never);
    Tween killed = Tween::to(bystander, colors[2], Color::WHITE, never);
    Tween::to(bystander, colors[3], Color::WHITE, {.duration = 1});
    runFrames(2);
    doomed.reset();
    Tween::killAll(stopped);
    killed.kill();
    // Completing a killed tween must neither move the colour on to white nor call onComplete.
    killed.complete();
    runFrames(4);
    const Color half = Color::WHITE * 0.5f;
    EXPECT_THAT(colors, testing::ElementsAre(half, half, half, Color::WHITE));
}

TEST(Tween, CallbacksMayStartAndKillTweens) {
    Tracked owner;
    std::vector<float> values(1000);
    Tween victim;
    const auto replaceVictim = [&] {
        victim.kill();
        // These are added while the update is still under way and must wait for the next frame:
        // the values are still 0 after the first frame and 1 after the second.
        for (float& value : values) Tween::to(owner, value, 1, {});
    };
    Tween::run(owner, {.onComplete = replaceVictim}, [](float) {});
    victim = Tween::run(owner, {}, [](float) { ADD_FAILURE(); });
    runFrames(1);
    EXPECT_THAT(values, testing::Each(0));
    runFrames(1);
    EXPECT_THAT(values, testing::Each(1));
}

TEST(Tween, TypesWholeCharactersAndWholeTags) {
    Tracked owner;
    std::vector<std::string> shown;
    Tween::type(owner, "é<b>世x</b>!", [&](const std::string& pText) { shown.push_back(pText); },
                {.duration = 1, .ease = Ease::Linear});
    // Tags take up no time: the four characters come one to a frame, the opening tag together with
    // the character after it and the closing tag with the final one.
    runFrames(9);
    EXPECT_THAT(shown, testing::ElementsAre("é", "é<b>世", "é<b>世x", "é<b>世x</b>!"));
}

TEST(Tween, AShakeKeepsWithinItsStrengthAndComesToRest) {
    for (const bool fadeOut : {true, false}) {
        Tracked owner;
        std::vector<Vec2> offsets;
        Tween::shake(
            owner, {4, 0}, [&](Vec2 pOffset) { offsets.push_back(pOffset); }, {.duration = 3}, fadeOut);
        runFrames(20);
        EXPECT_GT(std::abs(offsets.front().x), 1);
        for (const Vec2 offset : offsets) EXPECT_TRUE(std::abs(offset.x) <= 4 && offset.y == 0);
        // The last swings before the end: fading, they have all but died away.
        const float lastSwing = std::abs(offsets[offsets.size() - 2].x);
        EXPECT_EQ(lastSwing < 0.5f, fadeOut) << lastSwing;
        EXPECT_EQ(offsets.back(), Vec2(0, 0)) << "fade out " << fadeOut;
    }
}

TEST(Routine, RunsFromTheNextFrameUntilItEndsOrLosesItsOwner) {
    Tracked owner;
    Tracked doomed;
    int steps = 0;
    int64_t calledInFrame = 0;
    const Routine counting = Routine::everyFrame(owner, [&](float) { return ++steps < 3; });
    Routine::after(owner, 1, [&] { calledInFrame = Time::frameCount; });
    Routine::after(doomed, 1, [] { ADD_FAILURE(); });
    // The mark alone must end the routine waiting on doomed, since the object itself stays in
    // memory until the test returns.
    Routine::nextFrame(owner, [&] { doomed.markDestroyed(); });
    Routine::nextFrame(owner, [] { ADD_FAILURE(); }).stop();
    Routine::updateAll(0.25f);
    EXPECT_EQ(steps, 0);
    runFrames(9);
    EXPECT_EQ(steps, 3);
    // Four steps of 0.25 s make up the one second, so the call comes in frame 4 of a count that
    // starts at zero.
    EXPECT_EQ(calledInFrame, 4);
    EXPECT_FALSE(counting.isRunning());
}
