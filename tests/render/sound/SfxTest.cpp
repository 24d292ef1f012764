#include "render/sound/Sfx.h"

#include "persistence/PlayerConfig.h"
#include "platform/audio/Audio.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

void pass(float pSeconds) {
    Audio::update(pSeconds);
    Sfx::update(pSeconds);
}

TEST(Sfx, NothingPlaysBeforeTheStartOrUnderAnUnknownName) {
    Sfx::play("click");
    Sfx::timeout("click");
    Sfx::start();
    Sfx::play("none");
    EXPECT_EQ(Sfx::countPlaying("click") + Sfx::countPlaying("none"), 0);

    Sfx::play(std::string("click"));
    EXPECT_EQ(Sfx::countPlaying("click"), 1);
}

/// Asked for by every pixel of a brush, every creature of a brushful, or every animal on the map.
TEST(Sfx, AFloodOfRequestsStartsOneSound) {
    Sfx::start();
    constexpr const char* FLOODED[] = {
        "force",        "vortex",        "temperatureU", "temperatureD", "heatray",
        "conway",       "goo1",          "bowlingBall",  "fallingSand",  "fallingWater",
        "acid",         "lava",          "snow",         "spawn",        "sheep spawn",
        "rabbit spawn", "chicken spawn", "spawn_tree",   "spawn_bush",   "spawn_ore_deposit",
        "punch",        "sheep",         "wolf",
    };
    for (const char* name : FLOODED) {
        for (int pixel = 0; pixel < 500; ++pixel) Sfx::play(name, 5, 5);
        EXPECT_EQ(Sfx::countPlaying(name), 1) << name;
    }
}

TEST(Sfx, BusyVoicesDropARequestWhichStillStartsTheBlock) {
    Sfx::start();
    // Time passes for the repeat block alone, so that no voice finishes.
    for (int request = 0; request < 4; ++request) {
        Sfx::update(10);
        Sfx::play("earthquake");
    }
    EXPECT_EQ(Sfx::countPlaying("earthquake"), 3);

    Audio::update(10);
    Sfx::play("earthquake");
    EXPECT_EQ(Sfx::countPlaying("earthquake"), 0);
    pass(10);
    Sfx::play("earthquake");
    EXPECT_EQ(Sfx::countPlaying("earthquake"), 1);
}

TEST(Sfx, ATimeoutSilencesOneInterval) {
    Sfx::start();
    Sfx::timeout("sheep");
    pass(1);
    Sfx::play("sheep", 5, 5);
    EXPECT_EQ(Sfx::countPlaying("sheep"), 0);
    pass(2.1f);
    Sfx::play("sheep", 5, 5);
    EXPECT_EQ(Sfx::countPlaying("sheep"), 1);
}

TEST(Sfx, TheOptionsRefuseSoundsWithoutBlockingThem) {
    Sfx::start();
    PlayerConfig::switches.sound = false;
    Sfx::play("click");
    Sfx::timeout("sheep");
    EXPECT_EQ(Sfx::countPlaying("click"), 0);

    PlayerConfig::switches = {.sound = true, .soundAmbient = false};
    Sfx::play("click");
    Sfx::play("sheep", 5, 5);
    EXPECT_EQ(Sfx::countPlaying("click"), 1);
    EXPECT_EQ(Sfx::countPlaying("sheep"), 0);

    PlayerConfig::switches.soundAmbient = true;
    Sfx::play("sheep", 5, 5);
    EXPECT_EQ(Sfx::countPlaying("sheep"), 1);
}

TEST(Sfx, AmbientCopiesTakeTheirBaseVolumeTimesTheZoom) {
    Sfx::start();
    Sfx::setView({.orthographicSize = 80, .orthographicSizeMax = 80});
    Sfx::play("click");
    Sfx::play("punch", 5, 5);
    // The repeat block runs out while both voices go on.
    Sfx::update(1);
    Sfx::play("punch", 6, 6);
    Sfx::update(1);
    Sfx::play("punch", 0, 7);
    EXPECT_FLOAT_EQ(Sfx::volumeOf("click", 0), 1);
    EXPECT_FLOAT_EQ(Sfx::volumeOf("punch", 0), 0.3f);
    EXPECT_FLOAT_EQ(Sfx::volumeOf("punch", 1), 0.3f);
    EXPECT_FLOAT_EQ(Sfx::volumeOf("punch", 2), 1);

    Sfx::update(0);
    EXPECT_FLOAT_EQ(Sfx::volumeOf("punch", 2), 0.3f);
    Sfx::setView({.orthographicSize = 10, .orthographicSizeMax = 80});
    Sfx::update(0);
    for (int copy = 0; copy < 3; ++copy) EXPECT_FLOAT_EQ(Sfx::volumeOf("punch", copy), 1 - 0.7f / 8);
    // A camera with no world under it yet.
    Sfx::setView({.orthographicSize = 10, .orthographicSizeMax = 0});
    Sfx::update(0);
    EXPECT_FLOAT_EQ(Sfx::volumeOf("punch", 0), 1);
    Sfx::setView({});
}

/// However far the camera draws back, and on a wide or an upright screen, a world sound leans to its own side of the
/// screen, the further the further out it lies, but never so far that one ear alone hears it, at the edge or beyond;
/// and it stays as far away as from the listener above the view, by which it rolls off.
TEST(Sfx, AWorldSoundComesFromItsSideOfTheScreenAtItsOwnDistance) {
    // A stereo pair stands 30 degrees to either side, and a sound turned as far as one of them comes from it alone.
    // Two thirds of the way there, the other ear still hears it clearly.
    constexpr float MOST_DEGREES = 20;
    // In half widths of the view, from the middle out to far beyond the edge.
    std::vector<float> across;
    for (int step = 0; step <= 30; ++step) across.push_back(step / 10.0f);
    across.push_back(40);

    for (const float zoom : {3.0f, 12.0f, 60.0f, 200.0f}) {
        for (const float aspect : {16 / 9.0f, 9 / 16.0f}) {
            const Sfx::View view{
                .position = {90, 40}, .orthographicSize = zoom, .orthographicSizeMax = 200, .aspect = aspect};
            for (const float up : {0.0f, 30.0f, -8.0f}) {
                float lastLean = 0;
                for (const float out : across) {
                    const auto label =
                        fmt::format("zoom {}, aspect {}, {} half widths out, {} up", zoom, aspect, out, up);
                    float lean[2];
                    for (const int side : {-1, 1}) {
                        const Vec2 offset{side * out * zoom * aspect, up};
                        const Vec3 heard = view.heardFrom(view.position + offset);
                        const float distance = glm::length(Vec3(offset, Sfx::LISTENER_HEIGHT));
                        EXPECT_NEAR(glm::length(heard), distance, distance * 1e-6f) << label;
                        lean[side > 0] = side * glm::degrees(std::atan2(heard.x, -heard.z));
                    }
                    EXPECT_FLOAT_EQ(lean[0], lean[1]) << label << ": the same to either side";
                    if (out == 0) {
                        EXPECT_EQ(lean[1], 0) << label;
                    } else if (out <= 1) {
                        EXPECT_GT(lean[1], lastLean) << label << ": further over than a sound nearer the middle";
                    } else {
                        EXPECT_GE(lean[1], lastLean - 1e-3f) << label << ": no nearer the middle than one inside";
                    }
                    EXPECT_LE(lean[1], MOST_DEGREES) << label;
                    lastLean = lean[1];
                }
            }
        }
    }
    // A camera that has not been given its size yet hears a sound straight ahead, as far away as it is.
    const Vec3 heard = Sfx::View{}.heardFrom({7, 0});
    EXPECT_EQ(heard.x, 0);
    EXPECT_FLOAT_EQ(glm::length(heard), glm::length(Vec2(7, Sfx::LISTENER_HEIGHT)));
}

} // namespace
