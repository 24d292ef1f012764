/*
 * Checks how a creature's animation keeps the place of its head in step with the frame on show.
 * The fixture spawns a human in a small world and takes away its frame time, so that an update
 * steps at once. The tests then compare the head's place with the marker stored in each frame,
 * first near, then far out, then with frames borrowed from another species.
 */
#include "creatures/Actor.h"
#include "creatures/looks/ActorAnimationLoader.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "render/terrain/QualityChanger.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

class CreatureFrames : public testing::Test {
protected:
    CreatureFrames() {
        animation.timeBetweenFrames = 0;
        animation.isOn = true;
        animation.resetAnim();
    }

    Actor& spawn(std::string_view pSpecies) { return *world().createNewUnit(pSpecies, &land.tile(64, 64)); }

    /// Where the frame of the creature's walk carries the head.
    Vec2 headOf(int pFrame) const { return animation.frames[pFrame]->marker("head").value(); }

    // The order matters: the world has to stand before a unit can be spawned in it, and the
    // animation is a part of that unit.
    TestWorld land{"grass"};
    Actor& human = spawn("unit_human");
    UnitSpriteAnimation& animation = human.spriteAnimation;
};

TEST_F(CreatureFrames, TheHeadFollowsTheFrameAndFarOutWaitsOneStepThatCountsNothing) {
    ASSERT_EQ(countOf(animation.frames), 4);
    // Were these two equal, the check for a head that lags behind could not fail.
    ASSERT_NE(headOf(1), headOf(2));
    EXPECT_TRUE(animation.visible_head);
    EXPECT_EQ(animation.posHead, headOf(0));
    animation.update(0.02f, false);
    EXPECT_EQ(animation.posHead, headOf(1));

    world().qualityChanger->lowRes = true;
    animation.update(0.02f, false);
    // Far out, the step to frame 2 leaves the head at frame 1. The next update only brings the
    // head along, and the one after it steps again.
    EXPECT_EQ(animation.currentFrameIndex, 2);
    EXPECT_EQ(animation.posHead, headOf(1));
    animation.update(0.02f, false);
    EXPECT_EQ(animation.currentFrameIndex, 2);
    EXPECT_EQ(animation.posHead, headOf(2));
    animation.update(0.02f, false);
    EXPECT_EQ(animation.currentFrameIndex, 3);
}

TEST_F(CreatureFrames, AFrameOfAnotherSheetIsReportedOnceAndKeepsTheLastPlaces) {
    animation.update(0.02f, false);
    const Vec2 before = animation.posHead;
    std::vector<std::string> heard;
    const Log::Listener listener([&](LogType, std::string_view pLine) { heard.emplace_back(pLine); });

    const Actor& sheep = spawn("sheep");
    // Drops whatever the spawning itself logged, so that the count below covers the borrowed
    // frames alone.
    heard.clear();
    animation.setFrames(sheep.spriteAnimation.frames);
    // Shows the same foreign frame again, and the update after it does so too, yet one line in all
    // is expected.
    animation.stopAt(animation.currentFrameIndex, true);
    animation.update(0.02f, false);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "frame error: " + human.spriteRenderer.sprite->name);
    EXPECT_EQ(human.spriteRenderer.sprite, sheep.spriteAnimation.frames[1]);
    EXPECT_TRUE(animation.visible_head);
    EXPECT_EQ(animation.posHead, before);
}

TEST_F(CreatureFrames, ANewCreatureCountsDownItsFirstFrameBeforeItSteps) {
    // The fixture cleared the frame time of the human only, so this one still has its own.
    SpriteAnimation& lamb = spawn("sheep").spriteAnimation;
    lamb.isOn = true;
    const int first = lamb.currentFrameIndex;
    lamb.update(0.02f, false);
    EXPECT_EQ(lamb.currentFrameIndex, first);
}

} // namespace
