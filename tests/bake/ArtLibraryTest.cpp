/*
 * Bakes pictures from source text written in the tests and checks the pixels, markers, pivots and
 * error messages that result. bake reads one palette and two named sources into an ArtLibrary, and
 * lettersOf turns an image back into palette letters, so that expected pictures can be written as
 * text. The last test hands the baked sprites on to packAtlas and cuts each one out of its page
 * again.
 */
#include "bake/pictures/ArtLibrary.h"

#include "bake/pictures/Atlas.h"

#include <gmock/gmock.h>

namespace {

std::vector<BakedSprite> bake(std::string_view pSource, std::string_view pSecondSource = "") {
    ArtLibrary library;
    // The legend gives r and R to the two reds and b and B to the two blues, the darker one first.
    // In steps the same colours are called red1, red2, blue1 and blue2.
    library.readPalette("palette", "ramp red #100000 #200000\nramp blue #000010 #000020\nlegend rRbB red blue");
    library.read("a.art", pSource);
    library.read("b.art", pSecondSource);
    return library.bake();
}

/// The rows from the top, in the letters of the legend above.
std::string lettersOf(const Image& pImage) {
    std::string letters;
    // Row 0 is the bottom of an image, so the rows are read downwards from the last one to match
    // the way sources are written.
    for (int y = pImage.height - 1; y >= 0; --y) {
        for (int x = 0; x < pImage.width; ++x) {
            const Color32 pixel = pImage.at(x, y);
            // The reds have no blue in them and the blues no red, so a red above zero settles the
            // ramp. Above 0x10 it is the second colour: 0x20 picks index 1, the capital letter.
            letters += pixel.a == 0 ? '.' : pixel.r ? "rR"[pixel.r > 0x10] : "bB"[pixel.b > 0x10];
        }
        if (y > 0) letters += ' ';
    }
    return letters;
}

} // namespace

TEST(ArtLibrary, StepsChangePixelsAndCarryMarkersAlong) {
    // The drawing is 3 wide and 2 high, with the marker at 1, 0. Markers are measured along pixel
    // edges, so mirror takes x to 3 - 1 = 2 and flip takes y to 2 - 0 = 2, which is the top edge
    // and not a row.
    const struct {
        std::string steps;
        std::string letters;
        Vec2 marker;
    } cases[] = {
        {"", "R.. RbB", {1, 0}},
        {"mirror", "..R BbR", {2, 0}},
        {"flip", "RbB R..", {1, 2}},
        {"rotate 90", "RR b. B.", {0, 2}},
        {"recolor red>blue blue2>clear", "B.. Bb.", {1, 0}},
        {"shift 1 0", ".R. .Rb", {2, 0}},
        {"crop 1 0 2 1, scale 2", "bbBB bbBB", {0, 0}},
        {"pad 2, trim", "R.. RbB", {1, 0}},
        {"unfold odd", "R...R RbBbR", {1, 0}},
        {"over dot -1 1", "BR.. .RbB", {2, 0}},
        {"over dot hand", "R.. RBB", {1, 0}},
        {"under dot hand", "R.. RbB", {1, 0}},
        {"crop 0 0 1 2, outline", ".r. rRr rRr .r.", {2, 1}},
        {"polygon red1 0 0 2 0 2 1", "R.r rrr", {1, 0}},
    };
    for (const auto& [steps, letters, marker] : cases) {
        // The @ stands for a blue1 pixel and marks the hand at once, which is why the bottom row
        // R@B comes out as RbB.
        const auto sprites = bake("sheet s\nmarker @ hand blue1\npart dot\n B\nsprite x : " + steps + "\n R..\n R@B");
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(lettersOf(sprites[0].drawing.image), letters) << steps;
        EXPECT_EQ(sprites[0].drawing.marker("hand")->offset, marker) << steps;
    }
}

TEST(ArtLibrary, ASheetIsCopiedFromALaterFileWithItsPivotsAndFinish) {
    // The copied sheet stands in the source that is read later, so copies can be resolved only
    // after both are read. The copy's own "n 1" takes the place of the one it would inherit.
    const auto sprites = bake("sheet copy = original : recolor red>blue\nsprite \"n 1\"\n rr",
                              "sheet original\npivot bottom\nfinish outline\nsprite \"n {0..1}\" : pad {0,1}\n R RR");
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_EQ(sprites[0].path(), "copy/n 0");
    EXPECT_EQ(lettersOf(sprites[0].drawing.image), ".b. bBb .b.");
    EXPECT_EQ(sprites[0].drawing.pivotInPixels(), Vec2(1.5f, 0));
    // The sprite that the copy draws itself gets neither the recolouring nor the outline.
    EXPECT_EQ(lettersOf(sprites[1].drawing.image), "rr");
    // RR is 2 by 1, the padding of 1 makes it 4 by 3, and the outline makes it 6 by 5.
    EXPECT_EQ(sprites[3].drawing.size(), Vec2i(6, 5));
}

TEST(ArtLibrary, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"sprite x\n rr\n r", "a.art:4: error: ragged row"},
        {"sprite x y\n r r\n r", "a.art:4: error: 1 frames for 2 names"},
        {"sprite x\n // a remark\n r?", "a.art:4: error: unknown colour '?'"},
        {"sprite x\n r\n: tint red3", "a.art:4: error: unknown colour 'red3'"},
        {"sprite x = y", "a.art:2: error: unknown sprite 's/y'"},
        {"sprite x\n r\nsprite x\n b", "a.art:4: error: duplicate sprite 's/x', first at a.art:2"},
        {"sprite x = y\nsprite y = x", "a.art:2: error: 'x' is made from itself"},
        {"sprite x : mirror flip\n r", "a.art:2: error: too many arguments"},
        {"sheet t = t", "a.art:2: error: 't' is a copy of itself"},
        {"sparkle x", "a.art:2: error: unknown statement 'sparkle'"},
    };
    for (const auto& [source, message] : cases) {
        const std::string text = "sheet s\n" + source;
        EXPECT_THAT([&] { bake(text); }, testing::ThrowsMessage<SourceError>(testing::StartsWith(message)));
    }
}

TEST(Atlas, EverySpriteKeepsItsPixelsAndItsEdgeOnOverflowingPages) {
    // The blue bar is 1 to 5 pixels high and the widths differ too, so a sprite that got another's
    // place would show.
    const auto sprites = bake("sheet ui\nsprite a{0..4} : canvas {900..904} 900 red1, rect blue1 0 0 1 {1..5}\n"
                              "sheet world\nsprite b{0..3} : canvas 3 {1,2,2,3} blue2");
    std::vector<const BakedSprite*> list;
    // The list points into sprites, which must stay alive and unchanged until the packing is done.
    // Places come back in the order of this list.
    for (const BakedSprite& sprite : sprites) list.push_back(&sprite);
    const Atlas atlas = packAtlas(list);

    ASSERT_EQ(atlas.pages.size(), 2u);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& [page, area] = atlas.places[i];
        Drawing cut{atlas.pages[page]};
        // The pixel diagonally outside the area must repeat the sprite's corner. This is read
        // before reframe, which cuts the surroundings away.
        EXPECT_EQ(cut.pixel(area.x - 1, area.y - 1), sprites[i].drawing.pixel(0, 0));
        cut.reframe(area);
        EXPECT_TRUE(cut.image.pixels == sprites[i].drawing.image.pixels) << sprites[i].name;
        EXPECT_TRUE(sprites[i].sheet == "ui" || page == 0);
    }
}
