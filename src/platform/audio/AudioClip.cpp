/*
 * Reads 16-bit mono WAV files and hands their samples to an OpenAL buffer. `load` finds the file,
 * `Waveform::read` decodes it and the constructor uploads it. The length comes from the samples,
 * so a clip made without a device has one too, while its `buffer` stays 0.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

#include <AL/al.h>
#include <SDL_audio.h>
#include <cstring>

std::optional<Waveform> Waveform::read(const std::string& pFile) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(pFile.c_str(), &format, &bytes, &size)) return std::nullopt;
    // Takes over SDL's memory at once, so that the early return below frees it too.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1 || size == 0) return std::nullopt;

    // Two bytes make a sample: 88200 bytes give 44100 samples, one second at 44100 Hz. An odd last
    // byte is dropped.
    Waveform waveform{std::vector<int16_t>(size / sizeof(int16_t)), format.freq};
    std::memcpy(waveform.samples.data(), bytes, waveform.samples.size() * sizeof(int16_t));
    return waveform;
}

std::unique_ptr<AudioClip> AudioClip::load(std::string_view pPath) {
    const std::optional<std::string> file = Resources::soundFile(pPath);
    if (!file) return nullptr;
    const std::optional<Waveform> waveform = Waveform::read(*file);
    if (!waveform) {
        Log::error("Cannot read the sound {}", *file);
        return nullptr;
    }
    return std::make_unique<AudioClip>(*waveform);
}

AudioClip::AudioClip(const Waveform& pWaveform)
    : seconds(static_cast<double>(pWaveform.samples.size()) / pWaveform.sampleRate) {
    if (!Audio::hasDevice()) return;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pWaveform.samples.data(),
                 static_cast<ALsizei>(pWaveform.samples.size() * sizeof(int16_t)), pWaveform.sampleRate);
}

AudioClip::~AudioClip() {
    if (buffer && Audio::hasDevice()) alDeleteBuffers(1, &buffer);
}
