/*
 * Checks the table of tile types and the lists and shortcuts derived from it after the libraries
 * are loaded by the shared fixture. The lookups under test go by height, by name or from a ground
 * type to its road. Other tests compare derived data with its source: growth lists with expected
 * names, and variation counts with the sprites in the tile sheet.
 */
#include "world/tiles/TileType.h"

#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "support/LibrariesTest.h"
#include "world/tiles/TileTypeShortcut.h"

#include <map>
#include <set>

using TileTypes = LibrariesTest;

// Testing both ends of each band pins every boundary, and the bands leave no gap from 0 to 255.
// Height 97 is still `shallow_waters`, for example, and 98 is already `sand`.
TEST_F(TileTypes, TheGeneratorsHeightsFallIntoEightBands) {
    const std::tuple<int, int, const char*> bands[] = {
        {0, 29, "deep_ocean"}, {30, 69, "close_ocean"}, {70, 97, "shallow_waters"}, {98, 107, "sand"},
        {108, 127, "grass"},   {128, 198, "forest"},    {199, 209, "hills"},        {210, 255, "mountains"}};
    for (const auto& [lowest, highest, name] : bands) {
        EXPECT_EQ(TileType::GetTypeByDepth(lowest)->name, name);
        EXPECT_EQ(TileType::GetTypeByDepth(highest)->name, name);
    }
}

TEST_F(TileTypes, ExcludingATerrainRemovesItUnlessItIsSoil) {
    const auto kindsDrawn = [](const TileType* pExclude) {
        std::set<std::string> names;
        // With eight kinds to draw from, 300 draws make it very unlikely that one is missed by
        // chance, so an absent name means that it was excluded.
        for (int i = 0; i < 300; ++i) names.insert(TileType::getRandomTileType(pExclude)->name);
        return names;
    };
    EXPECT_FALSE(kindsDrawn(TileTypeShortcut::sand).contains("sand"));
    EXPECT_EQ(kindsDrawn(TileTypeShortcut::soil).size(), 8u);
}

TEST_F(TileTypes, ARoadWearsBackToItsGround) {
    EXPECT_EQ(TileTypeShortcut::roadOn(*TileTypeShortcut::hills_frozen)->decreaseTo, TileTypeShortcut::hills_frozen);
    // A road on flowers wears back to plain grass, so the flowers are lost, whereas frozen hills
    // come back as they were. Lava has no road at all, and callers get null.
    EXPECT_EQ(TileTypeShortcut::roadOn(*TileTypeShortcut::grass_flowers)->decreaseTo, TileTypeShortcut::grass);
    EXPECT_EQ(TileTypeShortcut::roadOn(*TileTypeShortcut::lava0), nullptr);
}

namespace {

std::vector<std::string> namesOf(const std::vector<const TileType*>& pTypes) {
    std::vector<std::string> names;
    for (const TileType* type : pTypes) names.push_back(type->name);
    return names;
}

} // namespace

TEST_F(TileTypes, TheListsOfGrowingGroundFollowTheFlags) {
    using Names = std::vector<std::string>;
    // These are vectors, so order matters as well as content: adding a type or moving it among the
    // others changes the expected list.
    EXPECT_EQ(namesOf(TileTypeShortcut::autoGrowList), (Names{"sand", "grass", "grass_flowers", "forest_soil",
                                                              "forest_soil_frozen", "forest", "forest_flowers"}));
    EXPECT_EQ(namesOf(TileTypeShortcut::canGrowGreensList), (Names{"soil", "forest_soil"}));
    EXPECT_EQ(namesOf(TileTypeShortcut::grassList), (Names{"grass", "grass_flowers", "forest", "forest_flowers"}));

    // Types copied from farmland are not farmland unless they say so.
    std::vector<const TileType*> farmland;
    for (const TileType* type : TileType::list_gameplay) {
        if (type->canBeFarmField) farmland.push_back(type);
    }
    EXPECT_EQ(namesOf(farmland), (Names{"soil", "grass", "forest_soil", "forest"}));
}

TEST_F(TileTypes, AnAbsentNameIsLoggedAndFindsNothing) {
    std::string heard;
    // The listener writes into `heard` by reference, so the string is declared first and outlives
    // it.
    const Log::Listener listener([&](LogType, std::string_view pLine) { heard = pLine; });
    // Both lookups return null for an unknown name, but `getGen` does so silently and `get` logs a
    // line. The order matters here: `heard` must still be empty after the first call.
    EXPECT_EQ(TileType::getGen("lava9"), nullptr);
    EXPECT_EQ(heard, "");
    EXPECT_EQ(TileType::get("lava9"), nullptr);
    EXPECT_EQ(heard, "NO TILE lava9");
    EXPECT_EQ(TileType::get("lava0")->index, 38);
}

// "grass_3" is a picture of grass, while "grass_flowers_3" is not.
TEST_F(TileTypes, VariationsAreCountedFromTheirPictures) {
    std::map<std::string, int, std::less<>> pictures;
    // Cutting two characters assumes a one-digit suffix: "grass_3" becomes "grass", but a name
    // ending in "_10" would keep its underscore and be counted apart.
    for (const Sprite* sprite : Resources::sheet("tilemap/tiles"))
        ++pictures[sprite->name.substr(0, sprite->name.size() - 2)];
    for (const TileType* type : TileType::list_gameplay) {
        const auto found = pictures.find(type->name);
        // A type with no picture of its own still reports one variation, never zero.
        EXPECT_EQ(type->variations, found == pictures.end() ? 1 : found->second) << type->name;
    }
    // The loop would also pass if every count were 1, so one type with several pictures and one
    // road with a single variation are named outright.
    EXPECT_GT(TileTypeShortcut::grass->variations, 1);
    EXPECT_EQ(TileType::get("road_forest")->variations, 1);
}
