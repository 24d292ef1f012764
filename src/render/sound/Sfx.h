// Plays the game's sound effects by name. Ask as often as you like: each sound limits how often it starts and how many
// of it are heard at once (SoundRules.cpp), and a request that is turned down costs next to nothing.
#pragma once

#include "platform/core/Math.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

/// A sound's name, boiled down to a number. A literal is converted while compiling; a definition whose sound is played
/// every step holds one of these, and not the text.
class SoundId {
public:
    constexpr SoundId() = default;
    template <size_t N>
    consteval SoundId(const char (&pName)[N]) : key(keyOf(pName)) {}
    template <std::convertible_to<std::string_view> Text>
    constexpr SoundId(const Text& pName) : key(keyOf(pName)) {}

    bool operator==(const SoundId&) const = default;

    uint64_t key = 0;

private:
    static constexpr uint64_t keyOf(std::string_view pName) {
        uint64_t hash = 0;
        for (const char letter : pName) hash = (hash ^ static_cast<uint8_t>(letter)) * 0x100000001B3;
        return hash;
    }
};

namespace Sfx {

/// The player listens from this many tiles above the middle of the view, and what is right below is at full volume.
constexpr float LISTENER_HEIGHT = 20;

/// Where the player listens from: the camera.
struct View {
    Vec2 position{0};
    float orthographicSize = 0;
    float orthographicSizeMax = 1;
    /// Of the screen, its width over its height.
    float aspect = 1;

    /// What the zoom leaves of an ambient sound.
    float zoomVolume() const;

    /// Where a sound at a map place is heard from, in the listener's own space: x to the right, y up, and the view
    /// ahead along -z. It is as far away as from the listener above the view, so that it rolls off by its distance
    /// alone, and it comes from its side of the screen, by no more at the edge than leaves the other ear hearing it.
    Vec3 heardFrom(Vec2 pPlace) const;
};

/// Builds the registry, anew if there is one. Until then nothing plays.
void start();

/// Once a frame, with the frame time, also while the world is paused.
void update(float pElapsed);

/// The camera reports here whenever it has moved or zoomed.
void setView(const View& pView);

/// A sound with no place in the world. An unknown name, such as "none", plays nothing.
void play(SoundId pName);

/// A sound at a map position, in tiles.
void play(SoundId pName, float pX, float pY);

/// Starts the sound's repeat block without playing it.
void timeout(SoundId pName);

/// How many of this sound are being heard.
int countPlaying(SoundId pName);

/// The volume of one of the sound's voices, 0 the first; 0 for one that is silent or a sound that is unknown.
float volumeOf(SoundId pName, int pCopy);

} // namespace Sfx
