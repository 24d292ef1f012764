/*
 * Plays a clip through an OpenAL source or, without one, works out from the frame clock how far it
 * would have come. `play` notes the clip, the settings and the start time before it asks for a
 * source. While `source` is 0, `isPlaying` and `time` rely on `secondsPlayed` instead.
 */
#include "platform/audio/Voice.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"

#include <AL/al.h>

void Voice::play(const AudioClip& pClip, const Playback& pPlayback) {
    // Gives back the earlier source, which `startOnDevice` would otherwise overwrite.
    stop();
    clip = &pClip;
    playback = pPlayback;
    playback.volume = clamp01(playback.volume);
    startedAt = Audio::clock();
    if (Audio::hasDevice()) startOnDevice();
}

void Voice::startOnDevice() {
    alGenSources(1, &source);
    if (!source) return;
    const bool placed = playback.spatialBlend > 0;
    const Vec3 position = placed ? playback.position : Vec3(0);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip->buffer));
    alSourcei(source, AL_LOOPING, playback.loop);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, position.x, position.y, position.z);
    // Gain is reference / (reference + rolloff * (distance - reference)). With a reference of 2,
    // at distance 4, a blend of 1 gives 2 / 4 and a blend of 0.5 gives 2 / 3.
    alSourcef(source, AL_ROLLOFF_FACTOR, playback.spatialBlend);
    alSourcef(source, AL_REFERENCE_DISTANCE, playback.rolloffDistance);
    alSourcef(source, AL_GAIN, playback.volume);
    alSourcef(source, AL_PITCH, playback.pitch);
    alSourcef(source, AL_SEC_OFFSET, playback.startTime);
    alSourcePlay(source);
}

void Voice::stop() {
    if (source && Audio::hasDevice()) alDeleteSources(1, &source);
    source = 0;
    clip = nullptr;
}

bool Voice::isPlaying() const {
    if (!clip) return false;
    if (!source || !Audio::hasDevice()) return playback.loop || secondsPlayed() < clip->length();
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float Voice::time() const {
    if (!isPlaying()) return 0;
    // Wraps for loops: 7 seconds played of a 3-second clip read as 1.
    if (!source || !Audio::hasDevice()) return static_cast<float>(std::fmod(secondsPlayed(), clip->length()));
    float seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void Voice::setVolume(float pVolume) {
    playback.volume = clamp01(pVolume);
    if (source && Audio::hasDevice()) alSourcef(source, AL_GAIN, playback.volume);
}

void Voice::setPosition(Vec3 pPosition) {
    if (playback.spatialBlend <= 0) return;
    playback.position = pPosition;
    if (source && Audio::hasDevice()) alSource3f(source, AL_POSITION, pPosition.x, pPosition.y, pPosition.z);
}

double Voice::secondsPlayed() const {
    // Started at second 1 with pitch 1.5, a voice is at 1 + 2 * 1.5 = 4 after two seconds.
    return playback.startTime + (Audio::clock() - startedAt) * playback.pitch;
}
