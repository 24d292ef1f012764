// Every sound effect of the game, and how it may be played. What they sound like is in resources/sounds.
#pragma once

#include <span>
#include <string_view>

struct SoundRule {
    std::string_view name;
    /// The repeat block: the least time between two starts, in seconds.
    float timeoutInterval = 0;
    /// How many more may join the first while it is heard.
    int copies = 0;
    /// Each play's pitch is off by up to this much, so that repeats do not drone.
    float randomizePitch = 0;
    /// Life in the world: heard from its place, quieter as the camera draws back, and with an option of its own.
    bool ambientSound = false;
    /// The loudness of every copy, before the zoom takes its share.
    float originVolume = 1;
};

std::span<const SoundRule> soundRules();
