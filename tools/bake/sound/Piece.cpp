/*
 * Turns the text of music loops into notes and renders them into signals that repeat. The
 * constructor fixes the bar length, key, scale and chords. `renderLoop` reads its lines into parts
 * against those chords, mixes them, and keeps the parts so that a later loop can take them over
 * with 'like'. Notes are timed in bars until `perform` places them in samples. Rendered notes are
 * kept with the piece and shared by its loops.
 */
#include "bake/sound/Piece.h"

#include "platform/core/Random.h"

namespace {

constexpr int SCALE_STEPS = 7;
constexpr float DEFAULT_LEVEL = -25;
constexpr float LOUDNESS_WINDOW = 0.5f;
constexpr float ACCENT = 1.45f;
/// No player strikes two notes alike, or dead on the beat.
constexpr float UNEVEN_GAIN = 0.1f;
constexpr float UNEVEN_SECONDS = 0.008f;

} // namespace

Piece::Piece(RecipeLine& pLine) {
    const double beats = pLine.integer("beats", 4, 1, 16);
    // Four beats at a tempo of 100 make a bar of 2.4 seconds.
    barSeconds = beats * 60 / pLine.number("tempo", 100, 20, 300);
    key = pLine.number("key", 440, 20, 2000);
    scaleSemitones = pLine.numbers("scale");
    if (scaleSemitones.size() != SCALE_STEPS) pLine.fail("a scale has seven notes");
    for (const std::string& chord : pLine.notes) {
        if (chord.size() != 1 || chord[0] < '1' || chord[0] > '7')
            pLine.fail(fmt::format("'{}' is not a chord", chord));
        // The upper chords are taken from below, which keeps an accompaniment close to the key note.
        const int root = chord[0] - '1';
        // So '4' stays at 3, while '5' goes from 4 to -3.
        chords.push_back(root > 3 ? root - SCALE_STEPS : root);
    }
    // Without chords the loop would have length 0, by which `wrapAround` takes remainders.
    if (chords.empty()) pLine.fail("a piece needs a chord for each bar");
    pLine.finish(1);
}

Signal Piece::renderLoop(RecipeLine& pHeading, std::span<RecipeLine> pLines, const Instruments& pInstruments,
                         Random& pRandom) {
    const Mastering mastering(pHeading, DEFAULT_LEVEL);
    pHeading.finish(2);

    std::vector<Part> parts;
    for (RecipeLine& line : pLines) {
        if (line.word(0) != "like") {
            parts.push_back(readPart(line, pInstruments));
            continue;
        }
        const auto other = loops.find(line.word(1));
        if (other == loops.end()) line.fail(fmt::format("this piece has no loop '{}' so far", line.word(1)));
        line.finish(2);
        parts.insert(parts.end(), other->second.begin(), other->second.end());
    }

    const size_t length = samplesIn(barSeconds * static_cast<double>(chords.size()));
    Signal mix;
    mix.reserve(length * 2);
    for (const Part& part : parts) perform(part, mix, pRandom);
    mastering.addRoom(mix);
    // The room comes first so that its tail wraps round too, and the loudness last because the
    // wrapped tail adds to the level.
    wrapAround(mix, length);
    matchLoudness(mix, mastering.level, LOUDNESS_WINDOW);
    loops[pHeading.word(1)] = std::move(parts);
    return mix;
}

Piece::Part Piece::readPart(RecipeLine& pLine, const Instruments& pInstruments) const {
    const auto instrument = pInstruments.find(pLine.word(0));
    if (instrument == pInstruments.end()) pLine.fail(fmt::format("unknown instrument '{}'", pLine.word(0)));
    const int octave = pLine.integer("octave", 0, -4, 4);
    const float gain = pLine.number("gain", 1);
    pLine.finish(1);

    Part part{&instrument->second};
    const auto bars = readBars(pLine);
    size_t firstHeld = 0;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        // With four chords and two written bars, the bars play 1, 2, 1, 2, while chord tones
        // follow the chord of the bar being played.
        const std::vector<std::string>& steps = bars[bar % bars.size()];
        const double stepLength = 1.0 / static_cast<double>(steps.size());
        for (size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] == "-") {
                // Lengthens all notes struck in the last step, across a bar line too. After a rest
                // `firstHeld` is the end of the list, so nothing grows. In '1 - . -' the note
                // lasts half a bar.
                for (size_t i = firstHeld; i < part.notes.size(); ++i) part.notes[i].length += stepLength;
                continue;
            }
            firstHeld = part.notes.size();
            if (steps[step] == ".") continue;
            for (const std::string& text : splitAt(steps[step], '+')) {
                const Note note = readNote(pLine, text, chords[bar]);
                const double start = static_cast<double>(bar) + static_cast<double>(step) * stepLength;
                part.notes.push_back({start, stepLength, note.semitones + 12 * octave, note.gain * gain});
            }
        }
    }
    return part;
}

std::vector<std::vector<std::string>> Piece::readBars(const RecipeLine& pLine) const {
    std::vector<std::vector<std::string>> bars(1);
    for (const std::string& token : pLine.notes) {
        if (token == "|")
            bars.emplace_back();
        else
            bars.back().push_back(token);
    }
    for (const auto& bar : bars) {
        // `bars` starts with one empty entry, so a part with no notes at all ends here, before
        // `readPart` divides by the number of steps.
        if (bar.empty()) pLine.fail("a bar is empty; a silent one is written '.'");
    }
    if (chords.size() % bars.size() != 0) {
        pLine.fail(fmt::format("{} bars do not go evenly into the piece's {}", bars.size(), chords.size()));
    }
    return bars;
}

Piece::Note Piece::readNote(const RecipeLine& pLine, std::string_view pText, int pChord) const {
    const auto reject = [&] { pLine.fail(fmt::format("'{}' is not a note", pText)); };
    if (pText.empty()) reject();

    int step = 0;
    const size_t chordTone = std::string_view("rtf").find(pText[0]);
    if (chordTone != std::string_view::npos)
        step = pChord + 2 * static_cast<int>(chordTone);
    else if (pText[0] >= '1' && pText[0] <= '7')
        step = pText[0] - '1';
    else if (pText[0] != 'x')
        reject();

    Note note;
    // The step runs from -3 to 7, as roots run from -3 to 3 and chord tones add up to 4. Step -3
    // takes scale entry 4 an octave down, and step 7 takes entry 0 an octave up.
    note.semitones = static_cast<int>(scaleSemitones[(step + SCALE_STEPS) % SCALE_STEPS]) - (step < 0 ? 12 : 0);
    if (step >= SCALE_STEPS) note.semitones += 12;
    for (const char mark : pText.substr(1)) {
        switch (mark) {
        case '\'': note.semitones += 12; break;
        case ',': note.semitones -= 12; break;
        case '!': note.gain *= ACCENT; break;
        // Takes off twice the decibels that '!' adds: the gain falls to about 0.48.
        case '?': note.gain /= ACCENT * ACCENT; break;
        default: reject();
        }
    }
    return note;
}

void Piece::perform(const Part& pPart, Signal& pMix, Random& pRandom) {
    for (const Note& note : pPart.notes) {
        const float gain = note.gain * (1 + pRandom.range(-UNEVEN_GAIN, UNEVEN_GAIN));
        const size_t start = samplesIn(note.start * barSeconds + pRandom.range(0.0f, UNEVEN_SECONDS));
        mixInto(pMix, soundOf(*pPart.instrument, note, pRandom), start, gain);
    }
}

const Signal& Piece::soundOf(const Patch& pInstrument, const Note& pNote, Random& pRandom) {
    // An instrument that rings out gets 0, so its notes of one pitch share a sound whatever their
    // length. The key counts samples, so that lengths differing by a rounding error can meet.
    const double held = pInstrument.sustains() ? pNote.length * barSeconds : 0;
    Signal& sound = renderedNotes[{&pInstrument, pNote.semitones, samplesIn(held)}];
    if (sound.empty()) {
        sound =
            pInstrument.render(key * ratioOf(static_cast<float>(pNote.semitones)), static_cast<float>(held), pRandom);
    }
    return sound;
}
