/*
 * Steps an animation by hand and spells what it shows as a string, one character an update. The
 * fixture gives four frames named 0 to 3 to an animation that draws into a bare renderer, and with
 * no time between frames each running update moves one frame on.
 */
#include "render/SpriteAnimation.h"

#include "platform/graphics/Sprite.h"

#include <gtest/gtest.h>

namespace {

struct Animating : testing::Test {
    Animating() { restart(); }

    void restart() {
        animation = SpriteAnimation(renderer);
        animation.timeBetweenFrames = 0;
        animation.setFrames(frames);
    }

    /// The frame on show after each update, or "!" where the effect is to end.
    std::string play(int pUpdates, bool pWorldPaused = false) {
        std::string shown;
        for (int i = 0; i < pUpdates; ++i) {
            const bool ended = animation.update(0.25f, pWorldPaused);
            shown += ended ? "!" : renderer.sprite->name;
        }
        return shown;
    }

    const Sprite sprites[4] = {{"0"}, {"1"}, {"2"}, {"3"}};
    const std::vector<const Sprite*> frames{&sprites[0], &sprites[1], &sprites[2], &sprites[3]};
    SpriteRenderer renderer;
    SpriteAnimation animation{renderer};
};

} // namespace

TEST_F(Animating, APassWrapsStaysOrEndsItsEffect) {
    using enum AnimPlayType;
    // Each run starts on frame 0, and the first character is read after a step. A pass that
    // returns to the pool ends where it would have wrapped, even when looped.
    const std::tuple<AnimPlayType, bool, bool, std::string> cases[] = {
        {Forward, true, false, "12301"}, {Forward, false, false, "12333"}, {Backward, true, false, "32103"},
        {Backward, false, false, "00"},  {Forward, true, true, "123!"},
    };
    for (const auto& [playType, looped, returnToPool, shown] : cases) {
        restart();
        animation.playType = playType;
        animation.looped = looped;
        animation.returnToPool = returnToPool;
        EXPECT_EQ(play(countOf(shown)), shown);
    }
}

TEST_F(Animating, AFrameLastsItsCountdownPlusOneUpdateAndPausesCountNothing) {
    animation.timeBetweenFrames = 0.5f;
    animation.create();
    // At 0.25 an update, two updates use up the 0.5 and the third steps, so frame 1 fills updates
    // three to five.
    EXPECT_EQ(play(6, /*pWorldPaused=*/true), "001112");
    animation.ignorePause = false;
    EXPECT_EQ(play(4, /*pWorldPaused=*/true), "2222");
    animation.dirty = true;
    renderer.sprite = nullptr;
    // The dirty update puts the lost sprite back without counting, so frame 3 comes on the fourth
    // update instead of the third.
    EXPECT_EQ(play(4), "2223");
}

TEST_F(Animating, NewFramesKeepTheIndexWhereItFits) {
    play(2);
    animation.setFrames(SpriteList(frames).subspan(1));
    EXPECT_EQ(renderer.sprite->name, "3");
    // Index 2 is past the end of a list of two, so the first frame is shown.
    animation.setFrames(SpriteList(frames).subspan(1, 2));
    EXPECT_EQ(renderer.sprite->name, "1");
}

TEST_F(Animating, AStopShowsItsFrameAndIgnoresOneOutsideTheList) {
    animation.stopAt(2, false);
    EXPECT_EQ(renderer.sprite->name, "0");
    // The stop without a forced show reaches the renderer only with the next update, and then
    // holds.
    EXPECT_EQ(play(2), "22");
    animation.stopAt(4, true);
    EXPECT_EQ(animation.currentFrameIndex, 2);
    animation.currentFrameIndex = -1;
    animation.forceUpdateFrame();
    EXPECT_EQ(renderer.sprite->name, "2");
}
