#include "platform/audio/AudioClip.h"
#include "platform/storage/Resources.h"
#include "render/sound/MusicRules.h"
#include "render/sound/SoundRules.h"

#include <gtest/gtest.h>

namespace {

using Samples = std::vector<int16_t>;

Samples samplesOf(const std::string& pPath) {
    const std::optional<std::string> file = Resources::soundFile(pPath);
    return file ? Waveform::read(*file).value().samples : Samples();
}

void expectAudibleAndUnclipped(const Samples& pSamples) {
    int peak = 0;
    for (const int sample : pSamples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, INT16_MAX / 25);
    EXPECT_LT(peak, INT16_MAX * 0.9);
}

TEST(BakedSounds, EveryEffectIsAudibleAndStartsAndEndsInSilence) {
    EXPECT_EQ(soundRules().size(), 74u);
    for (const SoundRule& rule : soundRules()) {
        std::string path = fmt::format("sounds/{}", rule.name);
        int take = 1;
        do {
            SCOPED_TRACE(path);
            const Samples samples = samplesOf(path);
            ASSERT_FALSE(samples.empty());
            expectAudibleAndUnclipped(samples);
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 10);
            path = fmt::format("sounds/{}_{}", rule.name, ++take);
        } while (Resources::exists(path));
    }
}

TEST(BakedSounds, TheLoopsOfABoxAreSeamlessAndEquallyLong) {
    EXPECT_EQ(musicRules().size(), 40u);
    std::map<bool, size_t> lengthOfBox;
    for (const MusicRule& rule : musicRules()) {
        SCOPED_TRACE(rule.id);
        const Samples samples = samplesOf("music/" + rule.id);
        ASSERT_FALSE(samples.empty());
        expectAudibleAndUnclipped(samples);
        EXPECT_EQ(samples.size(), lengthOfBox.try_emplace(rule.godView, samples.size()).first->second);

        // The wave bends no more sharply across the seam than it does just before it.
        const size_t size = samples.size();
        const auto bendAt = [&](size_t pAt) {
            return std::abs(samples[(pAt + 1) % size] - 2 * samples[pAt % size] + samples[pAt - 1]);
        };
        int usualBend = 2;
        for (size_t i = size - 500; i < size - 1; ++i) usualBend = std::max(usualBend, bendAt(i));
        EXPECT_LE(std::max(bendAt(size - 1), bendAt(size)), usualBend * 3 / 2);
    }
}

} // namespace
