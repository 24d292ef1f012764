#include "platform/graphics/text/TextBlock.h"
#include "platform/graphics/text/Utf8.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 RED{255, 0, 0, 255};

/// The lines as they are drawn, with a bar between their runs.
std::vector<std::string> linesOf(std::string_view pMarkup, float pWidthInEms, bool pRightToLeft = false) {
    const TextLayout layout(Markup::parse(pMarkup, WHITE), pRightToLeft);
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.breakLines(pWidthInEms)) {
        std::string& text = lines.emplace_back();
        for (const auto& run : layout.runsOf(line)) text += (text.empty() ? "" : "|") + Utf8::encode(run.characters);
    }
    return lines;
}

TEST(Text, TagsColourAndNamesStayAsTheyWereTyped) {
    const Markup::Parsed tagged = Markup::parse("a<color=#FF0000>b</color>c<color=oops>", WHITE);
    EXPECT_EQ(tagged.characters, U"abc<color=oops>");
    EXPECT_EQ(tagged.colors[1], RED);
    EXPECT_EQ(tagged.colors[2], WHITE);

    for (const std::string name : {"<color=#00FF00>Bob", "Bob</color>", "<", "<<x<"}) {
        const Markup::Parsed parsed = Markup::parse(Markup::colored(Markup::literal(name), RED), WHITE);
        EXPECT_EQ(Utf8::encode(parsed.characters), name);
        EXPECT_THAT(parsed.colors, testing::Each(RED));
    }
}

TEST(Text, ANameKeepsItsOwnOrderOnOneLine) {
    // The marks that would turn the letters round them show nothing, and turn nothing.
    const std::string marked = "ab\u202Ecd\u200Fef\u2067gh";
    const TextLayout layout(Markup::parse(Markup::literal(marked), WHITE), false);
    std::u32string shown;
    for (const auto& run : layout.runsOf(layout.breakLines(99)[0])) {
        EXPECT_FALSE(run.rightToLeft);
        shown += run.characters;
    }
    EXPECT_EQ(shown, U"ab\u2060cd\u2060ef\u2060gh");
    EXPECT_THAT(linesOf(Markup::literal("one\ntwo"), 99), ElementsAre("one two"));
    EXPECT_THAT(linesOf(Markup::literal("%s {0} $name$"), 99), ElementsAre("%s {0} $name$"));
    // One character for each, so that a caret counts in either.
    EXPECT_EQ(Markup::parse(Markup::literal(marked + "<b>"), WHITE).characters.size(), Utf8::decode(marked).size() + 3);

    EXPECT_EQ(Utf8::shortened("Oakham", 6), "Oakham");
    EXPECT_EQ(Utf8::shortened("Oakhamshire", 6), "Oakha…");
    EXPECT_EQ(Utf8::shortened("миру мир", 4), "мир…");
    EXPECT_EQ(Utf8::shortened("миру", 4), "миру");
}

TEST(Text, DamagedBytesAreReplaced) {
    EXPECT_EQ(Utf8::decode("a\xE4\xB8z\xFF"), U"a\uFFFDz\uFFFD");
    EXPECT_EQ(Utf8::length("a\xE4\xB8z\xFF"), 4);
    EXPECT_EQ(Utf8::toUpper("мир größe"), "МИР GRÖßE");
}

TEST(Text, LinesBreakWhereTheScriptAllows) {
    EXPECT_THAT(linesOf("one two three\n\nfour", 4), ElementsAre("one two", "three", "", "four"));
    EXPECT_THAT(linesOf("mmmmmm", 3), ElementsAre("mmm", "mmm"));
    EXPECT_THAT(linesOf("创造世界。毁灭", 4), ElementsAre("创造世", "界。毁灭"));
}

TEST(Text, ABlockTellsItsSizeAndWhereItsShownLinesBegin) {
    TextBlock word;
    word.setText("aaa");
    const float wordWidth = word.measure().x;
    TextBlock block;
    block.setText("<color=#FF0000>aaa</color> aaa\naaa");
    EXPECT_THAT(block.lineStarts(), ElementsAre(0, 8));
    EXPECT_THAT(block.lineStarts(wordWidth * 1.5f), ElementsAre(0, 4, 8));
    EXPECT_EQ(block.measure(wordWidth * 1.5f).y, 3 * block.measure().y / 2);
    EXPECT_GT(block.measure().x, 2 * wordWidth);
}

TEST(Text, RightToLeftLinesStartAtTheRightAndKeepTheirOrder) {
    // The spaces on both sides of the number are the Hebrew words' own.
    EXPECT_THAT(linesOf("שלום 12 עולם", 99, true), ElementsAre(" עולם|12|שלום "));
    EXPECT_THAT(linesOf("שלום עולם", 3, true), ElementsAre("שלום", "עולם"));
}

/// The widths of the empty stretches between the letters of a one-line picture, from left to right.
std::vector<int> gapsIn(const Image& pPicture) {
    std::vector<int> gaps;
    std::optional<int> empty;
    for (int x = 0; x < pPicture.width; ++x) {
        bool ink = false;
        for (int y = 0; y < pPicture.height; ++y) ink = ink || pPicture.at(x, y).a > 60;
        if (ink && empty > 0) gaps.push_back(*empty);
        if (ink) empty = 0;
        if (!ink && empty) ++*empty;
    }
    return gaps;
}

TEST(Text, ANameInARightToLeftLineHasASpaceAsWideOnEachSide) {
    // Letters as wide on their left as on their right, so that only the spaces tell the two gaps apart. The gaps
    // are whole pixels, and a size may round either one up: a space that is too wide on one side shows as the same
    // side winning at size after size.
    for (const std::string name : {"HHH", "000"}) {
        int rightWiderBy = 0;
        for (int pixels = 12; pixels <= 26; ++pixels) {
            TextBlock line;
            line.style = {.size = static_cast<float>(pixels), .wrap = false};
            line.setReadsFromRight(true);
            line.setText("ססס " + name + " ססס");
            std::vector<int> gaps = gapsIn(line.picture({800, 60}, 1).texture.image);
            // Within a letter no stretch is as wide as a space: the two widest are the spaces, in their order.
            ASSERT_GE(gaps.size(), 2u);
            while (gaps.size() > 2) gaps.erase(std::ranges::min_element(gaps));
            const std::vector<int>& spaces = gaps;
            EXPECT_LE(std::abs(spaces[1] - spaces[0]), 2) << name << " at " << pixels << " px";
            rightWiderBy += spaces[1] - spaces[0];
        }
        EXPECT_LE(std::abs(rightWiderBy), 5) << name;
    }
}

TEST(Text, PersianLettersJoin) {
    TextBlock joined;
    TextBlock single;
    joined.setText("ببببب");
    single.setText("ب");
    EXPECT_LT(joined.measure().x, 3 * single.measure().x);
}

TEST(Text, ShrinksIntoItsBoxAtTheScreensResolution) {
    TextBlock block;
    block.style = {.size = 12, .minSize = 4, .wrap = false};
    block.setText("Antimatter Bomb");
    ASSERT_GT(block.measure().x, 80);

    const TextBlock::Picture& picture = block.picture({60, 20}, 3);
    EXPECT_THAT(picture.texture.width() - 2 * picture.margin, testing::AllOf(testing::Gt(165), testing::Le(182)));
    EXPECT_THAT(picture.texture.image.pixels, testing::Contains(WHITE));

    const uint64_t revision = picture.texture.revision();
    block.setText("Antimatter Bomb");
    EXPECT_EQ(block.picture({60, 20}, 3).texture.revision(), revision);
}

TEST(Text, ALineTooLongForItsBoxIsCutShortWithAnEllipsis) {
    // Each line by itself.
    const TextLayout words(Markup::parse("short\nWide Wide Wide Wide", WHITE), false);
    const float ellipsis = TextLayout(Markup::parse("…", WHITE), false).widthOf(0, 1);
    const TextLayout cut = words.cutTo(words.widthOf(6, 16) + ellipsis + 0.01f);
    std::vector<std::string> shown;
    for (const TextLayout::Line& line : cut.breakLines(TextBlock::UNBOUNDED))
        shown.push_back(Utf8::encode(cut.runsOf(line)[0].characters));
    EXPECT_THAT(shown, ElementsAre("short", "Wide Wide…"));

    // Right to left, the cut end is at the left.
    const TextLayout hebrew(Markup::parse("שלום עולם שלום עולם", WHITE), false);
    const TextLayout hebrewCut = hebrew.cutTo(hebrew.widthOf(0, 5));
    EXPECT_EQ(Utf8::encode(hebrewCut.runsOf(hebrewCut.breakLines(TextBlock::UNBOUNDED)[0])[0].characters), "…");

    const std::string marks = "<color=#FF0000>x</color><b>%s %n {0} $name$\u202E\u200F";
    std::string wide;
    while (wide.size() < 5000) wide += "Wide ";
    for (const std::string& name : {std::string(5000, 'W'), marks + std::string(5000, 'W'), wide}) {
        TextBlock block;
        block.style = {.size = 8, .minSize = 5, .wrap = false, .markup = false};
        block.setText(name);
        const TextBlock::Picture& picture = block.picture({100, 12}, 2);
        EXPECT_LE(picture.texture.width() - 2 * picture.margin, 200) << name.substr(0, 60);
        EXPECT_GT(picture.texture.width() - 2 * picture.margin, 150) << "at its full size";
        EXPECT_THAT(picture.texture.image.pixels, testing::Contains(WHITE));
    }
}

} // namespace
