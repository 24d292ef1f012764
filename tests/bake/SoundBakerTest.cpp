/*
 * Bakes short sound sources into wave files and measures the samples that come back. bake writes
 * the source to a scratch folder and runs bakeSounds, and baked then reads one result by its path,
 * so a bake has to come first. Pitch, repeatability and loudness are judged from the samples, and
 * faulty sources by the SourceError they raise.
 */
#include "bake/sound/SoundBaker.h"

#include "bake/SourceError.h"
#include "platform/audio/AudioClip.h"

#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SoundBaking : public testing::Test {
protected:
    ~SoundBaking() override { fs::remove_all(folder); }

    void bake(const std::string& pSource) {
        fs::create_directories(folder);
        // The stream is a temporary that closes at the end of this statement, so the source is
        // fully written before bakeSounds reads it.
        std::ofstream(folder / "test.sound") << pSource;
        bakeSounds(folder, folder / "baked");
    }

    Waveform baked(const std::string& pPath) { return Waveform::read(folder / "baked" / (pPath + ".wav")).value(); }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("vellmora-sounds-{}", getpid());
};

const std::string PIECE = "instrument beep\n  sine 1\n"
                          "piece tempo=120 beats=4 key=400 scale=0,2,4,5,7,9,11 : 1 5\n";

TEST_F(SoundBaking, NotesSoundAtTheirTimeAndPitch) {
    bake(PIECE + "loop tune\n  beep : 1 5'\n    | r .\n");
    const Waveform loop = baked("music/tune");
    // At 120 beats a minute a bar of 4 beats lasts 2 seconds, so two bars make 4.
    ASSERT_EQ(loop.samples.size(), 4u * loop.sampleRate);

    // With 1 at 400 hertz, the fifth step lies seven semitones up at about 599. An octave above
    // that is 1199 and an octave below it 300; the dot is silence.
    const int expectedHertz[] = {400, 1199, 300, 0};
    for (int second = 0; second < 4; ++second) {
        int rises = 0;
        // The middle half of each second is measured, away from where notes start and end. Upward
        // crossings in half a second, doubled, give the hertz.
        const int start = second * loop.sampleRate + loop.sampleRate / 4;
        for (int i = start; i < start + loop.sampleRate / 2; ++i)
            rises += loop.samples[i - 1] < 0 && loop.samples[i] >= 0;
        EXPECT_NEAR(rises * 2, expectedHertz[second], 3) << "second " << second;
    }
}

TEST_F(SoundBaking, ASoundIsTheSameWhateverIsBakedBeforeIt) {
    const std::string hiss = "sound hiss takes=2\n  noise decay=.1\n";
    bake(hiss);
    const Waveform first = baked("sounds/hiss");
    // Another noise is baked first, so the samples would differ if both drew on one running random
    // sequence.
    bake("sound other\n  noise decay=.2\n" + hiss);
    EXPECT_EQ(baked("sounds/hiss").samples, first.samples);
    EXPECT_NE(baked("sounds/hiss_2").samples, first.samples);
}

TEST_F(SoundBaking, ASoundIsBroughtToItsLevelUnlessThatWouldClip) {
    bake("sound tone level=-20\n  sine 1000 len=1\n"
         "sound blast level=-3\n  crackle 20 decay=.5\n");
    const auto peakOf = [](const Waveform& pWave) {
        int peak = 0;
        for (const int sample : pWave.samples) peak = std::max(peak, std::abs(sample));
        return static_cast<float>(peak) / INT16_MAX;
    };
    // A steady sine at -20 dB has its peaks at 0.1 times the square root of two.
    EXPECT_NEAR(peakOf(baked("sounds/tone")), 0.1414f, 0.004f);
    // At -3 dB the crackle's peaks would clip, so its peak is held at 0.85 and the asked level is
    // not reached.
    EXPECT_NEAR(peakOf(baked("sounds/blast")), 0.85f, 0.004f);
}

TEST_F(SoundBaking, AFaultNamesItsFileAndLine) {
    // A fault in one layer is reported at that layer's line, and one of the whole sound at the
    // line that opens it.
    const std::pair<std::string, std::string> cases[] = {
        {"sound a\n  kazoo 440 len=1\n", "2: error: 'kazoo' is neither"},
        {"# note\nsound a\n  sine 440 len=1 lenght=2\n", "3: error: unknown setting 'lenght'"},
        {"sound a\n  sine 440>x len=1\n", "2: error: 'x' is not a number"},
        {"sound a\n  sine 440\n", "1: error: every layer"},
        {"sound a\n  sine 440 len=1 gain=0\n", "1: error: 'sounds/a' is silent"},
        {PIECE + "loop a\n  beep : 1 | 2 | 3\n", "5: error: 3 bars"},
        {PIECE + "loop a\n  beep : 1 9\n", "5: error: '9' is not a note"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { bake(fault.first); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr("test.sound:" + fault.second)));
    }
}

} // namespace
