// A recording that voices can play.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One channel of 16-bit sound, as the baker writes it.
struct Waveform {
    std::vector<int16_t> samples;
    int sampleRate = 0;

    static std::optional<Waveform> read(const std::string& pFile);
};

class AudioClip {
public:
    /// The baked sound of that resource path, or nothing.
    static std::unique_ptr<AudioClip> load(std::string_view pPath);

    explicit AudioClip(const Waveform& pWaveform);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// In seconds.
    double length() const { return seconds; }

private:
    friend class Voice;
    double seconds;
    unsigned buffer = 0;
};
