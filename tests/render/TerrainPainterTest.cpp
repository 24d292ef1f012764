#include "render/terrain/TerrainPainter.h"

#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "support/TestWorld.h"
#include "world/tiles/TileTypeShortcut.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int PIXELS = TerrainShapes::PIXELS_PER_TILE;

/// The solid colours of a bank's variations: where the painter shows one of them, it has hung that bank.
std::vector<Color32> solidColorsOf(const TileType& pBank) {
    std::vector<Color32> colors;
    for (int i = 0; i < pBank.variations; ++i) {
        const Sprite* sprite = Resources::sprite(fmt::format("tilemap/tiles/{}_{}", pBank.name, i));
        for (int y = 0; y < sprite->height(); ++y) {
            for (int x = 0; x < sprite->width(); ++x) {
                if (sprite->pixel(x, y).a == 255) colors.push_back(sprite->pixel(x, y));
            }
        }
    }
    return colors;
}

/// How many pixels of that row of tiles show one of the colours.
int pixelsOfColors(const Image& pImage, int pRow, const std::vector<Color32>& pColors) {
    int count = 0;
    for (int y = pRow * PIXELS; y < (pRow + 1) * PIXELS; ++y) {
        for (int x = 0; x < pImage.width; ++x) {
            count += std::ranges::find(pColors, pImage.at(x, y)) != pColors.end();
        }
    }
    return count;
}

} // namespace

TEST(TerrainPainter, LandHangsABankIntoTheWaterOrPitBelowItAndNowhereElse) {
    TestWorld map("grass");
    TerrainPainter painter;
    painter.loadGraphics();
    const std::vector<Color32> waterBank = solidColorsOf(*TileTypeShortcut::border_water);
    const std::vector<Color32> pitBank = solidColorsOf(*TileTypeShortcut::border_pit);

    struct Case {
        const char* above;
        const char* below;
        bool hasWaterBank;
        bool hasPitBank;
    };
    const Case cases[] = {
        {"sand", "shallow_waters", true, false},
        {"sand", "pit_close_ocean", false, true},
        {"grass", "close_ocean", true, false},
        {"hills", "pit_deep_ocean", false, true},
        {"sand", "grass", false, false},
        {"shallow_waters", "close_ocean", false, false},
        {"pit_close_ocean", "pit_shallow_waters", false, false},
        // Ice is walked on like land, and lies flat on the water.
        {"shallow_waters_frozen", "shallow_waters", true, false},
        {"grass", "shallow_waters_frozen", false, false},
    };
    // Wider than the stretch that is looked at, so that only the row of tiles just below the upper type can show a
    // bank, hung from the row above it.
    const RectInt stretch{20, 9, 12, 4};
    for (const Case& each : cases) {
        map.paint(each.above, {10, 11, 32, 2});
        map.paint(each.below, {10, 9, 32, 2});
        Image image;
        painter.paint(image, stretch);
        const int lowerRow = 1;
        EXPECT_EQ(pixelsOfColors(image, lowerRow, waterBank) > 0, each.hasWaterBank)
            << each.above << " over " << each.below;
        EXPECT_EQ(pixelsOfColors(image, lowerRow, pitBank) > 0, each.hasPitBank)
            << each.above << " over " << each.below;
    }
}

TEST(TerrainPainter, TheMapsLowestLandHangsItsBankOverTheOceanBeyond) {
    TestWorld map("grass");
    TerrainPainter painter;
    painter.loadGraphics();
    Image image;
    painter.paint(image, {10, -1, 8, 2});
    EXPECT_GT(pixelsOfColors(image, 0, solidColorsOf(*TileTypeShortcut::border_water)), 0);

    map.paint("close_ocean", {0, 0, 128, 1});
    painter.paint(image, {10, -1, 8, 2});
    EXPECT_EQ(pixelsOfColors(image, 0, solidColorsOf(*TileTypeShortcut::border_water)), 0);
}
