// Plays one clip at a time.
#pragma once

#include "platform/core/Math.h"

class AudioClip;

struct Playback {
    float volume = 1;
    /// 2 is an octave higher and twice as fast.
    float pitch = 1;
    bool loop = false;
    /// Seconds into the clip.
    float startTime = 0;
    /// At 0 the sound is heard the same everywhere; at 1 it comes from `position` and rolls off fully.
    float spatialBlend = 0;
    /// From the listener, in its own space: x to its right, y up, and ahead along -z.
    Vec3 position{0};
    /// Full volume up to this distance from the listener, and half of it with every doubling.
    float rolloffDistance = 1;
};

class Voice {
public:
    Voice() = default;
    ~Voice() { stop(); }
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// The clip must last until the voice is stopped.
    void play(const AudioClip& pClip, const Playback& pPlayback);

    /// Also hands back the device's channel, of which there are only so many: stop a voice that has finished.
    void stop();

    bool isPlaying() const;

    /// Seconds into the clip; 0 when not playing.
    float time() const;

    float volume() const { return playback.volume; }
    /// Held to 0..1.
    void setVolume(float pVolume);
    /// Of a sound that comes from a place, which it keeps until it is played again.
    void setPosition(Vec3 pPosition);

private:
    void startOnDevice();
    double secondsPlayed() const;

    const AudioClip* clip = nullptr;
    Playback playback;
    double startedAt = 0;
    /// 0 with no device or no free channel, and then the frame clock stands in.
    unsigned source = 0;
};
