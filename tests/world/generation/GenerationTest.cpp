/*
 * Checks the making of worlds from the whole down to its tools. Generated maps are compared by
 * checksum, searched for the land and sea they should hold, and replaced by others to see what
 * carries over. Further down, the shape stamp, the ring effect and the image rotation are called
 * directly on flat maps and small images. The last case damages a map on purpose, because many of
 * the other tests rely on ConsistencyCheck to notice such damage.
 */
#include "assets/AssetManager.h"
#include "civilisation/WorldLaws.h"
#include "creatures/Actor.h"
#include "devtools/ConsistencyCheck.h"
#include "devtools/WorldChecksum.h"
#include "support/TestWorld.h"
#include "world/generation/GeneratorTool.h"
#include "world/generation/TextureRotator.h"
#include "world/regions/IslandsCalculator.h"
#include "world/tiles/TileZone.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

// Generates a world and disturbs it with 20 strokes and fires over 300 frames, so the checksum
// covers the running processes as well as the generation. The world is gone when the function
// returns.
uint32_t checksumAfterAWhile(int pSeed) {
    TestWorld map("islands", "tiny", pSeed);
    for (int stroke = 0; stroke < 20; ++stroke) {
        map.paintRandomStroke();
        map.randomTile().setFire(true);
        map.frames(15);
    }
    return worldChecksum();
}

WorldTile& groundTile(TestWorld& pMap) {
    // Draws until it hits ground, so the map must have some: on an all-water map this would not
    // end.
    for (;;) {
        WorldTile& tile = pMap.randomTile();
        if (tile.Type().ground) return tile;
    }
}

/// Stamps one shape on a flat map, and gives the width and height of what it raised.
Vec2i stampedSize() {
    // With all heights at 0, whatever is higher afterwards was raised by the stamp.
    for (WorldTile& tile : world().tilesList) tile.setHeight(0);
    GeneratorTool::ApplyRandomShape(2, 0.7f, GeneratorTool::Direction::Raise);
    // Both corners start outside the map on the wrong side, so the first raised tile replaces
    // them. If nothing was raised, the size comes out negative.
    Vec2i low(MapBox::width, MapBox::height);
    Vec2i high(-1, -1);
    for (const WorldTile& tile : world().tilesList) {
        if (tile.Height() == 0) continue;
        low = glm::min(low, tile.pos());
        high = glm::max(high, tile.pos());
    }
    // Both ends count: columns 10 to 14 give 14 - 10 + 1 = 5.
    return high - low + 1;
}

} // namespace

TEST(Generation, TheSameSeedGivesTheSameWorldWhateverCameBefore) {
    const uint32_t first = checksumAfterAWhile(5);
    // The world of seed 6 in between would disturb the third run if any random state or leftover
    // passed from one world to the next.
    EXPECT_NE(checksumAfterAWhile(6), first);
    EXPECT_EQ(checksumAfterAWhile(5), first);
}

TEST(Generation, IslandsLieInOpenSeaUnderSnowyPeaks) {
    TestWorld map("islands", "standard", 3);
    int ground = 0;
    for (const WorldTile& tile : world().tilesList) {
        ground += tile.Type().ground;
        ASSERT_TRUE(!tile.world_edge || tile.Type().water);
        if (tile.Type().rocks) {
            // Rock is frozen exactly when it is higher than 220: bare at 220, snowy at 221.
            ASSERT_EQ(tile.Type().frozen, tile.Height() > 220);
        }
    }
    EXPECT_GT(ground, countOf(world().tilesList) / 6);
    EXPECT_THAT(ConsistencyCheck::violations(), IsEmpty());
}

TEST(Generation, ANewWorldKeepsNothingOfTheLast) {
    TestWorld map("islands", "small", 1);
    for (int i = 0; i < 30; ++i) world().createNewUnit("sheep", &groundTile(map));
    map.frames(200);
    // Both values differ from those of a new world, year 0 and the hunger law on, so the checks
    // below can tell a reset from a leftover.
    world().mapStats.year = 9;
    world().worldLaws->world_law_hunger.boolVal = false;

    // Of another size, so that the old grid goes too, while the sheep still stand on it.
    Config::customMapSizeDefault = "no such size";
    world().generateNewMap("clear");
    map.frames(10);

    EXPECT_EQ(MapBox::width, 128);
    EXPECT_EQ(world().mapStats.year, 0);
    EXPECT_TRUE(world().worldLaws->world_law_hunger.boolVal);
    EXPECT_THAT(world().buildingsList, IsEmpty());
    EXPECT_THAT(world().creaturesList, IsEmpty());
    EXPECT_EQ(AssetManager::unitStats.get("sheep")->currentAmount, 0);
    EXPECT_THAT(ConsistencyCheck::violations(), IsEmpty());
    ASSERT_EQ(world().islandsCalculator->islands.size(), 1U);
    EXPECT_EQ(world().islandsCalculator->islands[0]->type, TileLayerType::Water);
}

TEST(Generation, OnlyACustomWorldTakesThePlayersSettings) {
    TestWorld map("clear", "tiny", 1);
    Config::customMapSize = "small";
    // At this water level no ground island remains, which shows that the setting was used.
    Config::customWaterLevel = 255;
    world().generateNewMap("custom");
    EXPECT_EQ(MapBox::width, 192);
    EXPECT_FALSE(world().islandsCalculator->getRandomIslandGround());

    // The custom size and water level are still set, yet this world is tiny by default and has
    // land, so it took neither.
    world().generateNewMap("islands");
    EXPECT_EQ(MapBox::width, 128);
    EXPECT_TRUE(world().islandsCalculator->getRandomIslandGround());
}

TEST(Generation, OnlyANewSizeMakesANewGrid) {
    TestWorld map("islands", "standard", 2);
    // The same address after generating means that the tiles were reused in place, not allocated
    // again.
    const WorldTile* const firstTile = &world().tilesList.front();
    world().generateNewMap("archipelago");
    EXPECT_EQ(&world().tilesList.front(), firstTile);

    Config::customMapSizeDefault = "tiny";
    world().generateNewMap("islands");
    EXPECT_EQ(world().tilesList.size(), 128U * 128U);
    EXPECT_EQ(&world().GetTileSimple(127, 127), &world().tilesList.back());
}

TEST(Generation, TheEarthHasItsLandsWhereTheyBelong) {
    TestWorld map("earth", "standard", 4);
    struct Place {
        const char* name;
        Vec2i tile;
        bool land;
    };
    // Here y grows northwards: Antarctica lies at 10 and Greenland at 225.
    const Place places[] = {
        {"the Sahara", {130, 150}, true},  {"Brazil", {82, 110}, true},
        {"Greenland", {95, 225}, true},    {"Australia", {212, 100}, true},
        {"Antarctica", {128, 10}, true},   {"the middle of the Atlantic", {100, 150}, false},
        {"the Pacific", {20, 100}, false}, {"the Indian Ocean", {170, 100}, false},
    };
    for (const Place& place : places) {
        EXPECT_EQ(map.tile(place.tile.x, place.tile.y).Type().ground, place.land) << place.name;
    }
}

TEST(Generation, ShapesAreTurnedAndStretchedUntilFortyHaveBeenMade) {
    constexpr int SHAPE_SIZE = 64;
    TestWorld map;
    GeneratorTool::Init();
    int largest = 0;
    for (int i = 0; i < 40; ++i) {
        const Vec2i size = stampedSize();
        largest = std::max({largest, size.x, size.y});
    }
    // An untouched shape fits into 64 tiles, so a larger extent proves that at least one was
    // turned or stretched. Turned by 45 degrees, a full square would span about 64 * 1.41 = 90.
    EXPECT_GT(largest, SHAPE_SIZE);

    for (int i = 0; i < 20; ++i) {
        const Vec2i size = stampedSize();
        ASSERT_LE(std::max(size.x, size.y), SHAPE_SIZE) << "shape " << 40 + i;
    }
}

TEST(Generation, RingsSnapHeightsToTheNearbyThreshold) {
    TestWorld map;
    // The tile at index n gets height n, so below the index doubles as the height before the
    // effect.
    for (int height = 0; height < 256; ++height) world().tilesList[height].setHeight(height);
    GeneratorTool::ApplyRingEffect();
    // Snapping goes both ways: 92 rises to 98 and 205 sinks to 199, while 94 and 119 stay as they
    // are.
    for (const auto& [before, after] : {std::pair{92, 98}, {94, 94}, {113, 128}, {119, 119}, {205, 199}, {208, 210}}) {
        EXPECT_EQ(world().tilesList[before].Height(), after) << before;
    }
}

TEST(Generation, ATurnedShapeLosesItsCorners) {
    Image shape(64, 64, {0, 0, 0, 255});
    // The mark sits 20 pixels to the right of the centre (32, 32). A quarter turn moves it to 20
    // along the other axis, (32, 52).
    shape.at(52, 32).r = 255;
    EXPECT_EQ(TextureRotator::Rotate(shape, 0).pixels, shape.pixels);
    EXPECT_EQ(TextureRotator::Rotate(shape, 90).at(32, 52).r, 255);
    // The corner is about 45 pixels from the centre, but the side only 32, so after an eighth of a
    // turn nothing of the source covers it and it becomes transparent.
    EXPECT_EQ(TextureRotator::Rotate(shape, 45).at(0, 0).a, 0);
}

TEST(ConsistencyCheck, NoticesWhatHasGoneOutOfStep) {
    TestWorld map("soil");
    ASSERT_THAT(ConsistencyCheck::violations(), IsEmpty());

    // Written straight into the data, past setFire(), so the zone's count of fires is not raised.
    // The type below changes without a frame in which the regions could follow.
    map.tile(3, 3).data.fire = true;
    map.tile(20, 3).setTileType(*TileType::get("deep_ocean"));
    EXPECT_THAT(ConsistencyCheck::violations(),
                testing::ElementsAre("tile 20 3 is in a region of another type", "zone 0 0 miscounts its fires"));
}
