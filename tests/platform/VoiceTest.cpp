/*
 * Steps voices by hand through Audio::update to check pitch, looping and the end of a clip.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

namespace {

const Waveform ONE_SECOND{std::vector<int16_t>(8000), 8000};

TEST(Voice, WithNoDeviceItFollowsFrameTimeAtItsPitch) {
    const AudioClip clip(ONE_SECOND);
    Voice fast;
    Voice looping;
    fast.play(clip, {.pitch = 2});
    looping.play(clip, {.loop = true, .startTime = 0.75f});

    // fast moves on by 0.4 x 2, and looping reaches 1.15, which wraps to 0.15 in a one-second
    // clip.
    Audio::update(0.4f);
    EXPECT_NEAR(fast.time(), 0.8f, 1e-4f);
    EXPECT_NEAR(looping.time(), 0.15f, 1e-4f);

    Audio::update(0.2f);
    EXPECT_FALSE(fast.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
    looping.stop();
    EXPECT_FALSE(looping.isPlaying());
}

} // namespace
