#include "devtools/WorldChecksum.h"
#include "platform/input/Input.h"
#include "support/TestWorld.h"
#include "world/ListExtensions.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/MapChunkManager.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using Config::CHUNK_SIZE;

constexpr const char* LAYER_NAMES[] = {"Ground", "Water", "Lava", "Block", "Goo"};

/// What the regions should be, worked out from the tiles alone.
struct Regions {
    /// By tile id, the region's id: chunk, size and place among the chunk's regions.
    std::vector<std::string> regionOf;
    /// Both ways round.
    std::set<std::pair<std::string, std::string>> neighbours;
    /// By region id, the texts of the links it belongs to.
    std::map<std::string, std::set<std::string>> links;

    bool operator==(const Regions&) const = default;
};

TileLayerType layerAt(int pX, int pY) {
    return world().GetTileSimple(pX, pY).Type().layerType;
}

void fillRegionsOfChunk(int pChunkX, int pChunkY, Regions& pRegions) {
    std::vector<std::vector<int>> found;
    std::vector<int> owner(world().tilesList.size(), -1);
    const auto inChunk = [&](int pX, int pY) { return pX / CHUNK_SIZE == pChunkX && pY / CHUNK_SIZE == pChunkY; };
    for (int x = pChunkX * CHUNK_SIZE; x < (pChunkX + 1) * CHUNK_SIZE; ++x) {
        for (int y = pChunkY * CHUNK_SIZE; y < (pChunkY + 1) * CHUNK_SIZE; ++y) {
            if (owner[y * MapBox::width + x] != -1) continue;
            std::vector<int>& tiles = found.emplace_back();
            std::vector<Vec2i> open{{x, y}};
            while (!open.empty()) {
                const Vec2i at = open.back();
                open.pop_back();
                if (at.x < 0 || at.y < 0 || at.x >= MapBox::width || at.y >= MapBox::height || !inChunk(at.x, at.y))
                    continue;
                const int id = at.y * MapBox::width + at.x;
                if (owner[id] != -1 || layerAt(at.x, at.y) != layerAt(x, y)) continue;
                owner[id] = countOf(found) - 1;
                tiles.push_back(id);
                for (const Vec2i step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)})
                    open.push_back(at + step);
            }
        }
    }
    for (size_t index = 0; index < found.size(); ++index) {
        const std::string id = fmt::format("{}_{}_{}_{}", pChunkX, pChunkY, found[index].size(), index);
        for (const int tile : found[index]) pRegions.regionOf[tile] = id;
    }
}

/// Walks one line of tiles along a chunk edge in runs of one layer, and joins each run's link with the region that
/// holds the run and the regions of its type on the other side.
void linkRuns(Regions& pRegions, Vec2i pFrom, Vec2i pStep, Vec2i pAcross, const char* pName) {
    const auto idAt = [&](Vec2i pAt) { return pRegions.regionOf[pAt.y * MapBox::width + pAt.x]; };
    int i = 0;
    while (i < CHUNK_SIZE) {
        const Vec2i first = pFrom + pStep * i;
        const TileLayerType layer = layerAt(first.x, first.y);
        int length = 0;
        while (i + length < CHUNK_SIZE) {
            const Vec2i at = pFrom + pStep * (i + length);
            if (layerAt(at.x, at.y) != layer) break;
            ++length;
        }
        const std::string link =
            fmt::format("{} {}_{}_{}_{}", pName, first.x, first.y, length, LAYER_NAMES[static_cast<int>(layer)]);
        pRegions.links[idAt(first)].insert(link);
        for (int j = 0; j < length; ++j) {
            const Vec2i inner = pFrom + pStep * (i + j) - pAcross;
            if (inner.x >= 0 && inner.y >= 0 && layerAt(inner.x, inner.y) == layer) {
                pRegions.links[idAt(inner)].insert(link);
            }
        }
        i += length;
    }
}

Regions regionsByFloodFill() {
    Regions regions;
    regions.regionOf.resize(world().tilesList.size());
    const int chunksX = MapBox::width / CHUNK_SIZE;
    const int chunksY = MapBox::height / CHUNK_SIZE;
    for (int x = 0; x < chunksX; ++x) {
        for (int y = 0; y < chunksY; ++y) fillRegionsOfChunk(x, y, regions);
    }

    for (int x = 0; x < MapBox::width; ++x) {
        for (int y = 0; y < MapBox::height; ++y) {
            const std::string& here = regions.regionOf[y * MapBox::width + x];
            for (const Vec2i next : {Vec2i(x + 1, y), Vec2i(x, y + 1)}) {
                if (next.x >= MapBox::width || next.y >= MapBox::height) continue;
                if (next.x % CHUNK_SIZE != 0 && next.x != x) continue;
                if (next.y % CHUNK_SIZE != 0 && next.y != y) continue;
                if (layerAt(next.x, next.y) != layerAt(x, y)) continue;
                const std::string& there = regions.regionOf[next.y * MapBox::width + next.x];
                regions.neighbours.emplace(here, there);
                regions.neighbours.emplace(there, here);
            }
        }
    }

    // Every chunk's left and bottom edge, seen from the chunk itself. Along the map's left and bottom border there is
    // nothing on the other side, and the run's link holds the one region.
    for (int x = 0; x < chunksX; ++x) {
        for (int y = 0; y < chunksY; ++y) {
            const Vec2i corner{x * CHUNK_SIZE, y * CHUNK_SIZE};
            linkRuns(regions, corner, {0, 1}, {1, 0}, "lr");
            linkRuns(regions, corner, {1, 0}, {0, 1}, "ud");
        }
    }
    return regions;
}

Regions regionsOfTheWorld() {
    Regions regions;
    for (const WorldTile& tile : world().tilesList) regions.regionOf.push_back(tile.region->id());
    RegionLinkHashes& table = world().mapChunkManager->links;
    for (const MapChunk& chunk : world().mapChunkManager->list) {
        for (const auto& region : chunk.regions) {
            for (const MapRegion* other : region->neighbours) regions.neighbours.emplace(region->id(), other->id());
            for (const uint64_t hash : region->links) {
                regions.links[region->id()].insert(linkHashText(hash));
                const RegionLink* link = table.getHash(hash);
                EXPECT_TRUE(link && listContains(link->regions, region.get())) << linkHashText(hash);
            }
        }
    }
    return regions;
}

TEST(Regions, EditsGiveTheSameRegionsAndLinksAsAFloodFill) {
    TestWorld test("deep_ocean", 7);
    for (int stroke = 0; stroke < 200; ++stroke) {
        test.paintRandomStroke();
        if (stroke % 3 == 0) continue;

        std::vector<std::pair<Handle<MapRegion>, const WorldTile*>> untouched;
        for (const MapChunk& chunk : world().mapChunkManager->list) {
            if (chunk.dirty_regions) continue;
            for (const auto& region : chunk.regions) untouched.emplace_back(*region, region->tiles.front());
        }
        test.settle();
        ASSERT_EQ(regionsOfTheWorld(), regionsByFloodFill()) << "stroke " << stroke;
        for (const auto& [region, tile] : untouched) ASSERT_EQ(region.get(), tile->region) << "stroke " << stroke;
    }
}

TEST(Regions, AnOceanHasOneRegionAChunkLinkedToEachNeighbour) {
    TestWorld test;
    const MapChunkManager& chunks = *world().mapChunkManager;
    ASSERT_EQ(chunks.calcRegions(), 64);
    // 8 x 7 edges each way between chunks, and the 16 chunk edges along the map's left and bottom, one run apiece.
    EXPECT_EQ(world().mapChunkManager->links.count(), 128);
    for (const MapChunk& chunk : chunks.list) {
        EXPECT_EQ(chunk.regions.front()->id(), fmt::format("{}_{}_256_0", chunk.x, chunk.y));
        EXPECT_EQ(chunk.regions.front()->neighbours.size(), chunk.neighbours.size());
    }

    // Along the top and the right of the map there is nothing to link with.
    const MapChunk& corner = *world().mapChunkManager->Get(7, 7);
    EXPECT_TRUE(corner.world_edge);
    EXPECT_TRUE(corner.edges_up.empty() && corner.edges_right.empty());
    EXPECT_EQ(corner.edges_left.size(), 16u);
}

TEST(Regions, ANewGridKeepsNoLinkOfTheOldOne) {
    TestWorld test;
    test.paint("soil", {10, 10, 50, 50});
    test.settle();
    for (const int blocks : {3, 2}) {
        world().setMapSize(blocks, blocks);
        world().mapChunkManager->allDirty();
        const int chunks = blocks * 4;
        // Every edge between chunks, and those along the map's left and bottom.
        EXPECT_EQ(world().mapChunkManager->links.count(), 2 * chunks * (chunks - 1) + 2 * chunks);
        EXPECT_EQ(regionsOfTheWorld(), regionsByFloodFill());
    }
}

TEST(Regions, RegionsTouchingOnlyThroughTheNextChunkMeetOnlyThere) {
    TestWorld test;
    // Chunk (0, 0) is land but for two pools in its right column, which open onto the sea of chunk (1, 0).
    test.paint("soil", {0, 0, 16, 16});
    test.paint("deep_ocean", {15, 0, 1, 5});
    test.paint("deep_ocean", {15, 8, 1, 5});
    // Land that meets only at a corner.
    test.paint("soil", {40, 40, 1, 1});
    test.paint("soil", {41, 41, 1, 1});
    test.settle();

    const MapRegion& upper = *test.tile(15, 10).region;
    const MapRegion& lower = *test.tile(15, 2).region;
    const MapRegion& sea = *test.tile(16, 2).region;
    EXPECT_NE(&upper, &lower);
    EXPECT_EQ(upper.id(), "0_0_5_2");
    EXPECT_EQ(test.tile(0, 0).region->index, 0);
    EXPECT_TRUE(listContains(sea.neighbours, &upper) && listContains(sea.neighbours, &lower));
    EXPECT_FALSE(listContains(upper.neighbours, &lower));
    // The lower pool also has the map's bottom edge, with nothing beyond.
    ASSERT_EQ(upper.links.size(), 1u);
    EXPECT_EQ(linkHashText(upper.links[0]), "lr 16_0_16_Water");
    EXPECT_TRUE(listContains(lower.links, upper.links[0]));
    EXPECT_EQ(upper.edges_right.size(), 16u);

    EXPECT_NE(test.tile(40, 40).region, test.tile(41, 41).region);
}

TEST(Regions, ALinkIsNamedByWhereItsRunBeginsAndWhatItIs) {
    TestWorld test("soil");
    test.paint("shallow_waters", {31, 16, 2, 5});
    test.settle();
    std::set<std::string> names;
    for (const uint64_t hash : test.tile(31, 16).region->links) names.insert(linkHashText(hash));
    // Across to chunk (2, 1), and the bottom edge of chunk (1, 1), below which lies land.
    EXPECT_EQ(names, (std::set<std::string>{"lr 32_16_5_Water", "ud 31_16_1_Water"}));
}

TEST(Regions, RecalculationWaitsWhileThePlayerActsEvenForEveryChunk) {
    const struct {
        const char* action;
        bool phone;
        void (*press)(bool pDown);
        bool waits;
    } cases[] = {
        {"primary button", false, [](bool pDown) { Input::Inject::mouseButton(MouseButton::Left, pDown); }, true},
        {"middle button", false, [](bool pDown) { Input::Inject::mouseButton(MouseButton::Middle, pDown); }, true},
        {"secondary button", false, [](bool pDown) { Input::Inject::mouseButton(MouseButton::Right, pDown); }, false},
        {"two fingers", true,
         [](bool pDown) {
             for (int finger = 1; finger <= 2; ++finger) {
                 if (pDown)
                     Input::Inject::touchDown(finger, {10.f * finger, 10});
                 else
                     Input::Inject::touchUp(finger);
             }
         },
         true},
    };

    for (const auto& [action, phone, press, waits] : cases) {
        SCOPED_TRACE(action);
        TestWorld test;
        Config::isMobile = phone;
        // The first recalculation waits for the world to have run a little anyway.
        test.frames(30);

        press(true);
        Input::beginFrame();
        test.paint("soil", {20, 20, 10, 10});
        test.frames(5);
        EXPECT_EQ(test.tile(25, 25).region->type, waits ? TileLayerType::Water : TileLayerType::Ground);

        // Even a recalculation of everything keeps every chunk queued until the player lets go.
        test.paint("soil", {60, 60, 10, 10});
        MapChunkManager& chunks = *world().mapChunkManager;
        chunks.allDirty();
        EXPECT_EQ(test.tile(65, 65).region->type, waits ? TileLayerType::Water : TileLayerType::Ground);
        EXPECT_EQ(chunks.dirtyChunks.size(), waits ? chunks.list.size() : 0u);

        test.paint("soil", {100, 100, 10, 10});
        test.frames(2);
        press(false);
        // A lifted finger is still seen for the frame in which it ends.
        for (int frame = 0; frame < 2; ++frame) {
            Input::beginFrame();
            test.frames(1);
        }
        EXPECT_EQ(test.tile(105, 105).region->type, TileLayerType::Ground);
        EXPECT_EQ(test.tile(65, 65).region->type, TileLayerType::Ground);
        EXPECT_TRUE(chunks.dirtyChunks.empty());
        Config::isMobile = false;
        Input::Inject::releaseAll();
        Input::beginFrame();
    }
}

/// The making of a world reshapes its islands, which it reads at once; only the finished world's chunks wait for the
/// player to let go.
TEST(Regions, AWorldMadeWhileAButtonIsHeldIsTheSameWorld) {
    const auto make = [](bool pHeld) {
        Input::Inject::mouseButton(MouseButton::Left, pHeld);
        Input::beginFrame();
        TestWorld test("islands", "small", 7);
        const uint32_t checksum = worldChecksum();
        MapChunkManager& chunks = *world().mapChunkManager;
        EXPECT_EQ(chunks.dirtyChunks.size(), pHeld ? chunks.list.size() : 0u) << "held " << pHeld;

        Input::Inject::releaseAll();
        Input::beginFrame();
        // Past the first moments of a world, which any recalculation waits for.
        test.frames(30);
        EXPECT_TRUE(chunks.dirtyChunks.empty()) << "held " << pHeld;
        return std::pair(checksum, world().islandsCalculator->islands.size());
    };
    const auto [checksum, islands] = make(false);
    EXPECT_EQ(make(true), std::pair(checksum, islands));
    EXPECT_GT(islands, 1u);
}

TEST(Regions, AChunkIsQueuedOnceForWhatItNeeds) {
    TestWorld test;
    MapChunkManager& chunks = *world().mapChunkManager;
    MapChunk& chunk = *chunks.Get(2, 2);
    chunks.setDirty(chunk, false, true);
    chunks.setDirty(chunk, true, false);
    chunks.setDirty(chunk, true, true);
    EXPECT_EQ(chunks.dirtyChunks.size(), 1u);
    EXPECT_TRUE(chunk.dirty_regions && chunk.dirty_links);

    // A chunk queued for new regions brings its neighbours' links along, whoever queued it.
    chunks.updateDirty();
    EXPECT_TRUE(chunks.dirtyChunks.empty());
    EXPECT_FALSE(chunk.dirty_regions || chunk.dirty_links);
    for (const MapChunk* neighbour : chunk.neighbours) {
        EXPECT_TRUE(listContains(neighbour->regions.front()->neighbours, chunk.regions.front().get()));
    }
}

} // namespace
