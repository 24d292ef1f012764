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

/// However far the camera draws back, and on a wide or an upright screen, a sound at the side edge of the view is
/// turned the same way and by the same angle, and one beyond the edge no further; its distance stays that from the
/// listener above the view, by which it rolls off.
TEST(Sfx, AWorldSoundComesFromItsSideOfTheScreenAtItsOwnDistance) {
    constexpr float EDGE_DEGREES = 15;
    struct Case {
        float acrossTheHalfWidth;
        float up;
        float degrees;
    };
    constexpr Case CASES[] = {
        {0, 0, 0},
        {0, 30, 0},
        {0.5f, 0, EDGE_DEGREES / 2},
        {-0.5f, -8, -EDGE_DEGREES / 2},
        {1, 0, EDGE_DEGREES},
        {-1, 3, -EDGE_DEGREES},
        {3, 0, EDGE_DEGREES},
        {-40, 0, -EDGE_DEGREES},
    };
    for (const float zoom : {3.0f, 12.0f, 60.0f, 200.0f}) {
        for (const float aspect : {16 / 9.0f, 9 / 16.0f}) {
            const Sfx::View view{
                .position = {90, 40}, .orthographicSize = zoom, .orthographicSizeMax = 200, .aspect = aspect};
            for (const Case& sound : CASES) {
                const Vec2 offset{sound.acrossTheHalfWidth * zoom * aspect, sound.up};
                const Vec3 heard = view.heardFrom(view.position + offset);
                const auto label =
                    fmt::format("zoom {}, aspect {}, {} of the half width", zoom, aspect, sound.acrossTheHalfWidth);
                EXPECT_NEAR(glm::length(heard), glm::length(Vec3(offset, Sfx::LISTENER_HEIGHT)), 1e-3f) << label;
                EXPECT_NEAR(glm::degrees(std::atan2(heard.x, -heard.z)), sound.degrees, 1e-3f) << label;
                EXPECT_EQ(heard.y, 0) << label;
            }
        }
    }
    // A camera that has not been given its size yet.
    EXPECT_EQ(Sfx::View{}.heardFrom({7, 0}), Vec3(0, 0, -glm::length(Vec2(7, Sfx::LISTENER_HEIGHT))));
}

} // namespace
