/*
 * Walks the loaded libraries and looks up the pictures that their entries name, so that a
 * definition without its art fails here by name. Tiles are checked for size and pivot as well as
 * presence, while items, powers and effects need only have something to show. The lookups go
 * through the shared resources, whose list of paths not found is read at the end.
 */
#include "assets/AssetManager.h"
#include "assets/items/ItemAsset.h"
#include "assets/items/ItemLibrary.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "powers/PowerLibrary.h"
#include "powers/PrintLibrary.h"
#include "support/LibrariesTest.h"
#include "world/tiles/TileType.h"
#include "world/tiles/TileTypeShortcut.h"

#include <fmt/format.h>

namespace {

using WorldArt = LibrariesTest;

constexpr int PIXELS_PER_TILE = 4;

} // namespace

// A type without its pictures falls back to its map colour without a word, so the walk has to find them all.
TEST_F(WorldArt, EveryTileTypeAndBothCliffEdgesHaveTheirPictures) {
    for (const TileType* type : TileType::list_gameplay) {
        if (type == TileTypeShortcut::deep_ocean) continue;
        // A type may borrow the pictures of another name; an empty tileName means that it uses its
        // own.
        const std::string& name = type->tileName.empty() ? type->name : type->tileName;
        for (int i = 0; i < type->variations; ++i) {
            const Sprite* sprite = Resources::sprite(fmt::format("tilemap/tiles/{}_{}", name, i));
            // Stops the test at the first gap, because the lines below read through the pointer.
            ASSERT_TRUE(sprite) << name << "_" << i;
            EXPECT_EQ(sprite->size(), Vec2(PIXELS_PER_TILE)) << sprite->name;
            // A pivot at zero puts the picture's origin in its corner, not its middle.
            EXPECT_EQ(sprite->pivot, Vec2(0)) << sprite->name;
        }
    }
    for (const TileType* edge : {TileTypeShortcut::border_water, TileTypeShortcut::border_pit}) {
        ASSERT_TRUE(edge);
        EXPECT_TRUE(Resources::sprite(fmt::format("tilemap/tiles/{}_0", edge->name))) << edge->name;
    }
    EXPECT_EQ(Resources::sheet("effects/wave").size(), 8u);
}

TEST_F(WorldArt, EveryStrokePrintAndCloudHasItsPicture) {
    for (const ItemAsset* item : AssetManager::items.list) {
        // An item without a slash passes. One that names a slash must have got at least one frame
        // for it.
        EXPECT_TRUE(item->slash.empty() || !item->slashFrames.empty()) << item->id << " strikes with " << item->slash;
    }
    const PrintLibrary prints;
    for (const GodPower* power : AssetManager::powers.list) {
        EXPECT_TRUE(power->printersPrint.empty() || prints.get(power->printersPrint)) << power->id;
    }
    // Each of the three cracks, and each turned three times.
    EXPECT_EQ(prints.listQuakes.size(), 12u);
    EXPECT_FALSE(Resources::sheet("effects/cloud").empty());
    // Gives each path its own failure, so that one run names them all. It stands last so that the
    // lookups above have been made.
    for (const std::string& path : Resources::missing()) ADD_FAILURE() << "missing " << path;
}
