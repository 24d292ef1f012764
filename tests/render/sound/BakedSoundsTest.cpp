/*
 * Reads the baked sound and music files and checks the samples themselves: loud enough, not
 * clipped, silent at the ends of an effect and smooth across the seam of a loop. The rule tables
 * decide which files are looked up. A last test goes the other way, from the sounds named by
 * creatures, buildings and powers back to the rules and files.
 */
#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "assets/creatures/ActorStats.h"
#include "platform/audio/AudioClip.h"
#include "platform/storage/Resources.h"
#include "powers/PowerLibrary.h"
#include "render/sound/MusicRules.h"
#include "render/sound/SoundRules.h"
#include "support/LibrariesTest.h"

#include <gtest/gtest.h>

namespace {

using Samples = std::vector<int16_t>;

Samples samplesOf(const std::string& pPath) {
    const std::optional<std::string> file = Resources::soundFile(pPath);
    // No file gives an empty list, which the callers assert against. A file that cannot be read
    // throws here instead of passing as empty.
    return file ? Waveform::read(*file).value().samples : Samples();
}

void expectAudibleAndUnclipped(const Samples& pSamples) {
    int peak = 0;
    // Widened to int, since the lowest 16-bit sample, -32768, has no positive counterpart in 16
    // bits.
    for (const int sample : pSamples) peak = std::max(peak, std::abs(sample));
    // The peak has to lie above 1310 and below about 29490, of 32767 possible.
    EXPECT_GT(peak, INT16_MAX / 25);
    EXPECT_LT(peak, INT16_MAX * 0.9);
}

TEST(BakedSounds, EveryEffectIsAudibleAndStartsAndEndsInSilence) {
    EXPECT_EQ(soundRules().size(), 74u);
    for (const SoundRule& rule : soundRules()) {
        std::string path = fmt::format("sounds/{}", rule.name);
        int take = 1;
        // The first take has the plain name and must exist; further takes end in _2, _3 and so on,
        // up to the first gap.
        do {
            SCOPED_TRACE(path);
            const Samples samples = samplesOf(path);
            ASSERT_FALSE(samples.empty());
            expectAudibleAndUnclipped(samples);
            // A jump from or to silence would be heard as a click. The assertion above keeps front
            // and back off an empty list.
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
        // The first loop of a box sets the length, and each later one is held to it. Layers of
        // unequal length would drift apart as they repeat.
        EXPECT_EQ(samples.size(), lengthOfBox.try_emplace(rule.godView, samples.size()).first->second);

        // The wave bends no more sharply across the seam than it does just before it.
        const size_t size = samples.size();
        // The second difference: 10, 20, 30 gives 0 and 10, 20, 10 gives 20. Indices wrap at the
        // end, but the one before does not, so it must not be asked at 0.
        const auto bendAt = [&](size_t pAt) {
            return std::abs(samples[(pAt + 1) % size] - 2 * samples[pAt % size] + samples[pAt - 1]);
        };
        // Starts at 2 so that a nearly silent ending still allows a bend of 3 at the seam.
        int usualBend = 2;
        for (size_t i = size - 500; i < size - 1; ++i) usualBend = std::max(usualBend, bendAt(i));
        // Asks at the last sample and, through the wrap, at the first: the two places whose
        // neighbours lie across the seam.
        EXPECT_LE(std::max(bendAt(size - 1), bendAt(size)), usualBend * 3 / 2);
    }
}

using SoundsOfTheTables = LibrariesTest;

/// Each sound that a definition names must have a rule, or it is never heard, and a baked clip.
TEST_F(SoundsOfTheTables, AreAllPlayableAndBaked) {
    std::set<std::string> named;
    for (const ActorStats* species : AssetManager::unitStats.list) {
        if (species->playRandomSound) named.insert(species->playRandomSound_id);
    }
    for (const BuildingAsset* building : BuildingLibrary::list) {
        // The word none stands for a building without a sound and is not a name to look up.
        if (building->sfx != "none") named.insert(building->sfx);
        if (!building->destroyedSound.empty()) named.insert(building->destroyedSound);
    }
    for (const GodPower* power : AssetManager::powers.list) {
        for (const std::string* sound : {&power->spawnSound, &power->constructionSound}) {
            if (!sound->empty()) named.insert(*sound);
        }
    }
    // Keeps the loop below from passing on libraries that were never filled.
    EXPECT_GT(named.size(), 30u);
    for (const std::string& name : named) {
        EXPECT_TRUE(std::ranges::any_of(soundRules(), [&](const SoundRule& pRule) { return pRule.name == name; }))
            << name << " has no rule";
        EXPECT_TRUE(Resources::exists("sounds/" + name)) << name << " is not baked";
    }
}

} // namespace
