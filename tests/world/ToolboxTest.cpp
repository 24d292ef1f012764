/*
 * Covers the general helpers: random draws, shuffles, points on a line, colour and time text, and
 * sprites loaded from disk. The random tests seed the generators first, so their results repeat
 * from run to run. Shuffles are checked in two ways, by how many items move over many rounds and
 * by replaying the exact swaps with a second generator. The sprite test writes its own pictures
 * into the data folder and reads them back.
 */
#include "world/Toolbox.h"

#include "platform/graphics/Image.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "world/ListExtensions.h"

#include <gmock/gmock.h>
#include <numeric>
#include <set>

namespace {

TEST(Toolbox, IntegerDrawsCoverTheirRangeWithoutItsEnd) {
    const struct {
        int min, max;
        // The start can always be drawn and the end is left out, whichever is larger: (2, 0) gives
        // 2 and 1. When both are equal, that value is returned although the range is empty.
        std::set<int> expected;
    } cases[] = {{0, 1, {0}}, {3, 3, {3}}, {-2, 2, {-2, -1, 0, 1}}, {2, 0, {2, 1}}};

    Toolbox::seedAll(1);
    for (const auto& [min, max, expected] : cases) {
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(Toolbox::randomInt(min, max));
        EXPECT_EQ(drawn, expected) << min << " to " << max;
    }
}

TEST(Toolbox, OneSeedRepeatsEveryGeneratorWhateverIsDrawnForShow) {
    const auto play = [](int pCosmeticDraws) {
        Toolbox::seedAll(7);
        for (int i = 0; i < pCosmeticDraws; ++i) Toolbox::cosmeticRandom.bits();
        // Braces make the draws happen from left to right. In a plain function call their order
        // would be unspecified, and draws sharing a generator could land in different places.
        return std::tuple{Toolbox::randomInt(0, 1 << 30), Toolbox::rand.bits(), ListExtensions::rnd.bits(),
                          Toolbox::generateID()};
    };
    EXPECT_EQ(play(0), play(5));
    EXPECT_THAT(Toolbox::generateID(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Toolbox, ShuffleLeavesPartOfTheBackHalfInPlace) {
    Toolbox::seedAll(3);
    const auto itemsLeftInPlace = [](auto pShuffle) {
        std::vector<int> list(1000);
        std::iota(list.begin(), list.end(), 0);
        pShuffle(list);
        int index = 0;
        // Each item was filled with its own index, so an item equal to the running index has not
        // moved.
        return std::count_if(list.begin(), list.end(), [&](int pItem) { return pItem == index++; });
    };
    // Only places 0 to 500 get a swap. A place behind them escapes all 501 draws with a chance of
    // 499 / 1000, so about 249 of the 499 stay put, well over 200. A full shuffle leaves about one
    // item in place on average.
    EXPECT_GT(itemsLeftInPlace(ListExtensions::Shuffle<std::vector<int>>), 200);
    EXPECT_LT(itemsLeftInPlace(ListExtensions::ShuffleFull<std::vector<int>>), 10);
}

TEST(ListExtensions, EachShuffleMovesOnlyWhatItShould) {
    using List = std::vector<int>;
    const struct {
        const char* name;
        void (*shuffle)(List&);
        int count;
        int mostMovedInOneGo;
        std::set<int> movable;
    } cases[] = {
        {"Shuffle", ListExtensions::Shuffle<List>, 1, 0, {}},
        {"ShuffleFull", ListExtensions::ShuffleFull<List>, 3, 3, {0, 1, 2}},
        {"ShuffleOne", ListExtensions::ShuffleOne<List>, 0, 0, {}},
        {"ShuffleOne", ListExtensions::ShuffleOne<List>, 4, 2, {0, 1, 2, 3}},
    };
    Toolbox::seedAll(5);
    for (const auto& [name, shuffle, count, mostMovedInOneGo, movable] : cases) {
        // `moved` gathers places over all 300 rounds, while `mostMoved` keeps the largest count of
        // a single round. For `ShuffleOne` on four items that means any place can change, but
        // never more than two at once.
        std::set<int> moved;
        int mostMoved = 0;
        for (int round = 0; round < 300; ++round) {
            List list(count);
            std::iota(list.begin(), list.end(), 0);
            shuffle(list);
            int movedNow = 0;
            for (int i = 0; i < count; ++i) {
                if (list[i] == i) continue;
                moved.insert(i);
                ++movedNow;
            }
            mostMoved = std::max(mostMoved, movedNow);
        }
        EXPECT_EQ(moved, movable) << name << " of " << count;
        EXPECT_EQ(mostMoved, mostMovedInOneGo) << name << " of " << count;
    }
}

// Replays the shuffle with a second generator given the same seed. For 9 items the places 0 to 4
// are swapped, for 4 items 0 to 2. The check against `count` matters for an empty list, where
// place 0 would pass `place <= count / 2` although it does not exist.
TEST(ListExtensions, AShuffleSwapsEachPlaceOfTheFirstHalfAndTheMiddleWithOneAtOrBehindIt) {
    for (const int count : {0, 1, 4, 5, 9}) {
        ListExtensions::rnd.seed(count);
        Random mirror(count);
        std::vector<int> list(count);
        std::iota(list.begin(), list.end(), 0);
        std::vector<int> expected = list;
        for (int place = 0; place <= count / 2 && place < count; ++place) {
            std::swap(expected[place], expected[mirror.range(place, count)]);
        }
        ListExtensions::Shuffle(list);
        EXPECT_EQ(list, expected) << count;
        // Equal next values show that both generators have made the same number of draws. An extra
        // draw would leave this list correct but shift everything drawn later from the same seed.
        EXPECT_EQ(ListExtensions::rnd.bits(), mirror.bits()) << "draws taken from a list of " << count;
    }
}

TEST(Toolbox, PointsAlongALine) {
    EXPECT_FLOAT_EQ(Toolbox::getNewPoint(0, 0, 10, 0, 4, false).x, 4);
    EXPECT_FLOAT_EQ(Toolbox::getNewPoint(0, 0, 10, 0, 10, false).x, 10);
    // The line is 10 long. With the last argument false, a distance of 15 runs on past the end;
    // with it true, the result is 7.5, back between the two points.
    EXPECT_FLOAT_EQ(Toolbox::getNewPoint(0, 0, 10, 0, 15, false).x, 15);
    EXPECT_FLOAT_EQ(Toolbox::getNewPoint(0, 0, 10, 0, 15, true).x, 7.5f);
    // Two equal points give no direction, so the start itself is returned, not a division by zero.
    EXPECT_EQ(Toolbox::getNewPoint(2, 3, 2, 3, 5, false), Vec3(2, 3, 0));
}

TEST(Toolbox, ColoursAndTimersAsText) {
    // Every channel value goes from text to colour and back, in red and blue at once, to show that
    // no value is lost to rounding.
    for (int channel = 0; channel < 256; ++channel) {
        const std::string text = fmt::format("#{0:02X}12{0:02X}", channel);
        ASSERT_EQ(Toolbox::colorToHex(Toolbox::makeColor(text), false), text);
    }
    // Channels are limited to 0 to 1 and then cut, not rounded: 0.5 * 255 = 127.5 becomes 7F, 2
    // becomes FF and -1 becomes 00. The final pair is the alpha.
    EXPECT_EQ(Toolbox::colorToHex({0.5f, 2, -1, 0.5f}, true), "#7FFF007F");
    for (const char* text : {"", "#12345", "1234567", "#12345G", "#-12345"}) EXPECT_FALSE(parseColor(text)) << text;

    EXPECT_EQ(Toolbox::formatTimer(0), "00:00");
    // Part seconds are dropped, so 65.7 shows as 01:05. There is no hour field: 6000 seconds are
    // 100 minutes, and the minutes simply grow to three digits.
    EXPECT_EQ(Toolbox::formatTimer(65.7f), "01:05");
    EXPECT_EQ(Toolbox::formatTimer(6000), "100:00");
}

TEST(Toolbox, ASpriteFromAFileShowsAllOfItAroundItsMiddle) {
    Image picture(4, 2, {10, 20, 30, 255});
    // A single odd pixel in the last corner, with four different channels, would reveal swapped
    // axes, a flipped row or a changed channel order.
    picture.at(3, 1) = {1, 2, 3, 4};
    const std::string path = DataFolder::path("picture.png");
    ASSERT_TRUE(Files::write(path, encodePng(picture)));
    ASSERT_TRUE(Files::write(DataFolder::path("notes.png"), "not a picture"));

    const std::unique_ptr<Toolbox::FileSprite> loaded = Toolbox::LoadSprite(path);
    ASSERT_TRUE(loaded);
    // The sprite points at the texture stored beside it, so the loaded object has to stay alive
    // for as long as the sprite is used.
    EXPECT_EQ(loaded->sprite.texture, &loaded->texture);
    EXPECT_EQ(loaded->sprite.area, RectInt(0, 0, 4, 2));
    EXPECT_EQ(loaded->sprite.pivot, Vec2(2, 1));
    EXPECT_EQ(loaded->sprite.pixel(3, 1), (Color32{1, 2, 3, 4}));

    // An empty path, a missing file and a file that is no picture all end the same way, with an
    // empty pointer to be checked by the caller.
    for (const std::string& absent : {std::string(), DataFolder::path("absent.png"), DataFolder::path("notes.png")}) {
        EXPECT_FALSE(Toolbox::LoadSprite(absent)) << absent;
    }
}

} // namespace
