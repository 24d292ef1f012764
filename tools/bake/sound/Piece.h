// A piece of music: the tempo, key and chords that all its loops share, so that any of them can be heard together.
#pragma once

#include "bake/sound/Patch.h"

#include <tuple>

class Piece {
public:
    explicit Piece(RecipeLine& pLine);

    /// One part a line. The result is exactly as long as the piece, and runs into its own start without a seam.
    Signal renderLoop(RecipeLine& pHeading, std::span<RecipeLine> pLines, const Instruments& pInstruments,
                      Random& pRandom);

private:
    struct Note {
        /// In bars.
        double start = 0;
        double length = 0;
        int semitones = 0;
        float gain = 1;
    };
    struct Part {
        const Patch* instrument = nullptr;
        std::vector<Note> notes;
    };

    Part readPart(RecipeLine& pLine, const Instruments& pInstruments) const;
    std::vector<std::vector<std::string>> readBars(const RecipeLine& pLine) const;
    Note readNote(const RecipeLine& pLine, std::string_view pText, int pChord) const;
    void perform(const Part& pPart, Signal& pMix, Random& pRandom);
    const Signal& soundOf(const Patch& pInstrument, const Note& pNote, Random& pRandom);

    double barSeconds = 0;
    /// The pitch of the key note, in hertz.
    float key = 0;
    std::vector<float> scaleSemitones;
    /// The root of each bar's chord, in steps of the scale from the key note.
    std::vector<int> chords;
    std::map<std::string, std::vector<Part>> loops;
    /// A piece has thousands of notes but few different ones.
    std::map<std::tuple<const Patch*, int, size_t>, Signal> renderedNotes;
};
