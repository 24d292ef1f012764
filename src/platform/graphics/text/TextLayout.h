// Breaks a text into lines, and each line into the runs that are drawn, from left to right whatever the script.
// Lengths are in ems, so one layout serves every size.
#pragma once

#include "platform/graphics/text/Fonts.h"
#include "platform/graphics/text/Markup.h"

#include <cstdint>
#include <vector>

class TextLayout {
public:
    static constexpr float LINE_HEIGHT = 1.25f;
    /// From the top of a line.
    static constexpr float BASELINE = 0.98f;

    /// A stretch of the characters.
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
    };

    struct ColoredRun : Fonts::Run {
        Color32 color;
    };

    TextLayout() = default;
    /// With `pRightToLeft`, every paragraph that has such letters at all reads from the right.
    TextLayout(Markup::Parsed pText, bool pRightToLeft);

    /// Lines break after spaces and hyphens and between Chinese characters; within a word only if it has to be.
    std::vector<Line> breakLines(float pMaxWidth) const;
    std::vector<ColoredRun> runsOf(const Line& pLine) const;
    /// Narrower than this, words are cut.
    float widestWord() const;
    /// Of the characters from `pBegin` up to `pEnd`, side by side.
    float widthOf(int pBegin, int pEnd) const;
    /// The same text with each paragraph that is wider than this cut short, ending in an ellipsis.
    TextLayout cutTo(float pMaxWidth) const;

private:
    /// What stays together on a line.
    struct Word {
        int begin = 0;
        int end = 0;
        float width = 0;
        float spaceAfter = 0;
        bool endsParagraph = false;
    };

    void chooseFaces();
    void chooseDirections(bool pRightToLeft);
    void findWords();
    int endOfRun(int pBegin, int pLimit) const;
    ColoredRun runAt(int pBegin, int pEnd) const;
    Line cutToFit(Line pLine, float pMaxWidth, std::vector<Line>& pLines) const;
    int endThatFits(int pBegin, int pEnd, float pMaxWidth) const;

    Markup::Parsed text;
    bool rightToLeft = false;
    std::vector<uint8_t> faces;
    /// Each character's depth of embedding: odd ones read from the right.
    std::vector<int8_t> levels;
    std::vector<Word> words;
};
