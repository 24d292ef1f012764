/*
 * Keeps the process's one OpenAL device and context, and a clock that sums frame times with or
 * without them. `hasDevice` tests the context, so a device that got no context counts as none.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Log.h"
#include "platform/core/MutedStandardError.h"

#include <AL/al.h>
#include <AL/alc.h>

namespace {

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
double secondsPassed = 0;

bool connect() {
    const MutedStandardError muted;
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    return context && alcMakeContextCurrent(context);
}

} // namespace

void Audio::openDevice() {
    if (hasDevice()) return;
    if (!connect()) {
        // Undoes a half-made connection, so that `hasDevice` stays false and a later call can try
        // again.
        closeDevice();
        Log::info("No sound device: playing in silence");
        return;
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(0);
}

void Audio::closeDevice() {
    if (context) {
        // A context has to be released before it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
    context = nullptr;
    device = nullptr;
}

bool Audio::hasDevice() {
    return context != nullptr;
}

void Audio::update(float pElapsed) {
    secondsPassed += pElapsed;
}

double Audio::clock() {
    return secondsPassed;
}
