/*
 * Reads single pixels of the zone layer along one row of tiles that crosses three cities, and
 * checks where borders fall and when they are repainted. The fixture claims zones for the cities
 * and gives the two kingdoms different colours. Each reading updates the layer first, so a test
 * changes a setting, an owner or the chosen kingdom and then simply asks for a colour.
 */
#include "assets/civilisation/KingdomColors.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "render/layers/MapLayer.h"
#include "support/TestWorld.h"
#include "ui/GameInterface.h"
#include "ui/powerbar/PowerButton.h"
#include "ui/powerbar/PowerButtonSelector.h"
#include "world/tiles/ZoneCalculator.h"

#include <gtest/gtest.h>

namespace {

/// Three cities of three zones by three, side by side from the map's left edge. The first two share a kingdom.
struct Territories : testing::Test {
    Territories() {
        Config::showCityZones = true;
        west.hidden = east.hidden = false;
        west.kingdomColor = &KingdomColors::list[0];
        east.kingdomColor = &KingdomColors::list[1];
        for (int x = 0; x < 9; ++x) {
            City& city = cities[x / 3];
            city.kingdom = x < 6 ? &west : &east;
            // A zone is eight tiles wide, so the cities cover tiles 0 to 23, 24 to 47 and 48 to
            // 71.
            for (int y = 3; y < 6; ++y) world().zoneCalculator->getZone(x, y)->setCity(&city);
        }
    }

    Color32 colorAt(int pX) {
        world().zoneLayer->update(0);
        // Tile row 36 runs through the middle row of zones, clear of the upper and lower borders.
        return world().zoneLayer->pixel(map.tile(pX, 36));
    }

    TestWorld map{"soil"};
    Kingdom west{0, {}};
    Kingdom east{1, {}};
    City cities[3];
};

} // namespace

TEST_F(Territories, KingdomsEachDrawALineAndTheirCitiesShareOne) {
    const Color32 inside = west.kingdomColor->colorBorderInsideAlpha.toBytes();
    const Color32 line = west.kingdomColor->colorBorderOut.toBytes();
    const Color32 eastLine = east.kingdomColor->colorBorderOut.toBytes();
    // Tiles 7 and 8 meet at a seam between zones of one city, which draws nothing. Between the two
    // western cities only tile 24 carries the line, while at 47 and 48 each kingdom draws its own.
    const std::pair<int, Color32> cases[] = {{0, line},  {7, inside}, {8, inside},    {23, inside},
                                             {24, line}, {47, line},  {48, eastLine}, {72, {}}};
    for (const auto& [x, color] : cases) EXPECT_EQ(colorAt(x), color) << x;

    Config::showCityZones = false;
    map.tile(44, 36).zone->setCity(nullptr);
    // While the zones are switched off, the layer keeps its old pixels, even though the owner has
    // changed.
    EXPECT_EQ(colorAt(44), inside);
    Config::showCityZones = true;
    EXPECT_EQ(colorAt(44), Color32{});
    // With the zone of tiles 40 to 47 gone, tile 39 has become the kingdom's edge.
    EXPECT_EQ(colorAt(39), line);
}

TEST_F(Territories, RelationsAreRepaintedForEachNewlyChosenKingdom) {
    constexpr Color32 CHOSEN{255, 255, 255, 153};
    constexpr Color32 ENEMY{255, 0, 0, 153};
    GameInterface interface;
    const Color32 before = colorAt(10);
    interface.powerBar.clickPowerButton(dynamic_cast<PowerButton&>(*interface.canvas.find("relations")));
    // With no kingdom chosen yet, the relations view leaves the colours as they were.
    EXPECT_EQ(colorAt(10), before);

    Config::selectedKingdom = &west;
    EXPECT_EQ(colorAt(24), CHOSEN);
    EXPECT_EQ(colorAt(60), ENEMY);
    // Choosing the other kingdom has to swap both colours without another click.
    Config::selectedKingdom = &east;
    EXPECT_EQ(colorAt(24), ENEMY);
    EXPECT_EQ(colorAt(60), CHOSEN);
}
