#include "world/tiles/TileType.h"

#include "support/LibrariesTest.h"
#include "world/tiles/TileTypeShortcut.h"

#include <set>

using TileTypes = LibrariesTest;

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
        for (int i = 0; i < 300; ++i) names.insert(TileType::getRandomTileType(pExclude)->name);
        return names;
    };
    EXPECT_FALSE(kindsDrawn(TileTypeShortcut::sand).contains("sand"));
    EXPECT_EQ(kindsDrawn(TileTypeShortcut::soil).size(), 8u);
}

TEST_F(TileTypes, ARoadWearsBackToItsGround) {
    EXPECT_EQ(TileTypeShortcut::roadOn(*TileTypeShortcut::hills_frozen)->decreaseTo, TileTypeShortcut::hills_frozen);
    EXPECT_EQ(TileTypeShortcut::roadOn(*TileTypeShortcut::grass_flowers)->decreaseTo, TileTypeShortcut::grass);
    EXPECT_EQ(TileTypeShortcut::roadOn(*TileTypeShortcut::lava0), nullptr);
}
