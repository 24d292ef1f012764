/*
 * Builds a small population, rebuilds the registry of units and kingdoms with recalc(), and
 * compares the lists on tiles and chunks with what was spawned and placed. It then calls update()
 * by hand to show that these lists are a snapshot, which lags behind a move until the next
 * rebuild. A last clear() must empty the tile lists and the chunk lists alike.
 */
#include "render/sound/MusicMan.h"
#include "support/WildsTest.h"
#include "world/regions/MapChunk.h"

#include <gmock/gmock.h>

namespace {

using Registry = WildsTest;

std::vector<const Actor*> unitsOn(const WorldTile& pTile) {
    std::vector<const Actor*> units;
    for (const Handle<Actor>& each : pTile.units) units.push_back(each.get());
    return units;
}

std::vector<const Kingdom*> kingdomsIn(const MapChunk& pChunk) {
    std::vector<const Kingdom*> kingdoms;
    for (const KingdomObjects& group : pChunk.objectsByKingdom()) kingdoms.push_back(group.kingdom);
    return kingdoms;
}

TEST_F(Registry, ListsTheLivingOfAKingdomByTileAndByChunkInListOrder) {
    Building& tree = place("tree", 17, 17);
    Building& seen = place("tree", 40, 40);
    Actor& wolf = spawn("wolf", 20, 20);
    Actor& sheep = spawn("sheep", 20, 20);
    Actor& dead = spawn("sheep", 20, 20);
    Actor& stray = spawn("sheep", 20, 20);
    Actor& later = spawn("wolf", 20, 20);
    ASSERT_NE(wolf.kingdom, sheep.kingdom);
    ASSERT_TRUE(tree.kingdom);
    dead.killHimself();
    // A unit without a kingdom drops out of the tile's list too, not just out of the kingdom
    // groups.
    stray.setKingdom(nullptr);
    tree._is_visible = false;
    seen._is_visible = true;
    world().unitZones->recalc();

    const WorldTile& tile = map.tile(20, 20);
    EXPECT_EQ(unitsOn(tile), (std::vector<const Actor*>{&wolf, &sheep, &later}));
    EXPECT_THAT(kingdomsIn(*tile.chunk), testing::ElementsAre(wolf.kingdom, sheep.kingdom, tree.kingdom))
        << "creatures first, then buildings, though the tree came first";
    // Index 1 is the sheep's kingdom: of its three sheep one is dead and one has left it, so a
    // single one remains.
    EXPECT_EQ(tile.chunk->objectsByKingdom()[1].objects.size(), 1u);
    EXPECT_EQ(MusicMan::counters.of(MusicBiome::Grassland), 1) << "one tree is out of view, yet listed";
    EXPECT_THAT(kingdomsIn(*map.tile(40, 40).chunk), testing::ElementsAre(tree.kingdom));

    // Until the next rebuild, a second later, the registry shows where things were.
    UnitZones& registry = *world().unitZones;
    registry.update();
    sheep.setCurrentTilePosition(map.tile(60, 60));
    // After the move, 45 updates still show the old place, and ten more, 55 in all, must bring the
    // rebuild.
    for (int i = 0; i < 45; ++i) registry.update();
    EXPECT_EQ(unitsOn(tile).size(), 3u);
    for (int i = 0; i < 10; ++i) registry.update();
    EXPECT_EQ(unitsOn(tile), (std::vector<const Actor*>{&wolf, &later}));
    EXPECT_EQ(unitsOn(map.tile(60, 60)), std::vector<const Actor*>{&sheep});
    EXPECT_THAT(kingdomsIn(*map.tile(60, 60).chunk), testing::ElementsAre(sheep.kingdom));
    EXPECT_THAT(kingdomsIn(*tile.chunk), testing::ElementsAre(wolf.kingdom, tree.kingdom));

    registry.clear();
    EXPECT_TRUE(tile.units.empty());
    EXPECT_TRUE(tile.chunk->objectsByKingdom().empty());
}

} // namespace
