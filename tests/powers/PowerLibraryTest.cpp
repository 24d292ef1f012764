// The power table: its order, and what each row takes from the row it was copied from.
#include "powers/PowerLibrary.h"

#include "assets/AssetManager.h"
#include "assets/creatures/ActorStats.h"
#include "support/LibrariesTest.h"
#include "world/Toolbox.h"

#include <gmock/gmock.h>

using AssetManager::powers;
using PowerTable = LibrariesTest;

namespace {

// Looks a row up without stopping the test. An unknown id is recorded as a failure and the first
// row of the table is returned in its place, so the caller never dereferences null; its later
// checks may then fail as well, because they read the wrong row. The table must hold at least one
// row.
const GodPower& power(std::string_view pId) {
    const GodPower* found = powers.find(pId);
    EXPECT_TRUE(found) << pId;
    return found ? *found : *powers.list.front();
}

} // namespace

// The automatic tester walks the table in order, and buttons are looked up by these ids.
TEST_F(PowerTable, HoldsEveryPowerInItsOrder) {
    // ElementsAre compares both order and length, so a power that is added, moved or removed has
    // to be changed at the same position in this list. Rows whose ids start with an underscore are
    // part of the table and count too.
    std::vector<std::string> ids;
    for (const GodPower* row : powers.list) ids.push_back(row->id);
    EXPECT_THAT(
        ids,
        testing::ElementsAre(
            "citySelect", "relations", "inspect", "infinityCoin", "cityInfo", "kingdomNames", "cityZones", "pause",
            "clock", "_terraformTiles", "fuse", "tileDeepOcean", "tileCloseOcean", "tileShallowWaters", "tileSand",
            "tileSoil", "tileForest", "tileHills", "tileMountains", "showelPlus", "showelMinus", "vortex",
            "_drawOnTile", "greyGoo", "conway", "conwayInverse", "finger", "lifeEraser", "demolish", "sponge", "sickle",
            "axe", "bucket", "pickaxe", "divineLight", "_spawnActor", "humans", "orcs", "elves", "dwarfs", "coldOnes",
            "demons", "bandits", "snowman", "zombies", "skeleton", "sheep", "ratKing", "rabbit", "cat", "chicken",
            "wolf", "bear", "piranha", "worm", "sandSpider", "robotSanta", "godFinger", "ufo", "dragon", "fairy",
            "butterfly", "grasshopper", "fly", "beetle", "rat", "antBlue", "antGreen", "antBlack", "antRed",
            "bowlingBall", "tornado", "giantCrab", "heatray", "meteorite", "lightning", "earthquake", "magnet",
            "_spawnSpecial", "force", "cloudRain", "cloudAcid", "cloudLava", "cloudSnow", "_printer", "printer_hexagon",
            "printer_skull", "printer_squares", "printer_yinyang", "printer_island1", "printer_star", "printer_heart",
            "printer_diamond", "_falling_pixels", "tnt", "tnt_timed", "water_bomb", "landmine", "fireworks",
            "inspiration", "friendship", "spite", "madness", "blessing", "curse", "zombieInfection", "plague",
            "livingPlants", "livingHouse", "bomb", "grenade", "napalmBomb", "atomicBomb", "antimatterBomb", "czarBomba",
            "rain", "bloodRain", "fire", "snow", "acid", "lava", "seeds", "fruitBush", "stone", "ore_deposit", "gold",
            "_spawnConstruction", "geyser", "geyserAcid", "volcano", "tumor", "goldenBrain", "corruptedBrain",
            "iceTower", "beehive", "flameTower", "temperaturePlus", "temperatureMinus", "santa_bomb"));
}

TEST_F(PowerTable, DroppedPixelsFallAsTheirRowsSay) {
    // The values one row must hold. Height is a pair whose first number is the smaller in each
    // case below, such as 15 and 20.
    struct Case {
        const char* id;
        const char* colour;
        float speed;
        float chance;
        Vec2 height;
    };
    for (const Case& c : {
             // The template's chance, not the spells' smaller one.
             Case{"tnt", "#A30000", 3, 0.05f, {15, 20}},
             Case{"fireworks", "#B43DCC", 3, 0.05f, {15, 20}},
             Case{"inspiration", "#EC6911", 3, 0.01f, {15, 20}},
             Case{"blessing", "#FFFFFF", 3, 0.01f, {15, 20}},
             Case{"zombieInfection", "#00FF00", 3, 0.01f, {15, 20}},
             // Copies of the bomb keep its speed and chance.
             Case{"grenade", "#27910A", 2.5f, 0.01f, {20, 40}},
             Case{"napalmBomb", "#000000", 2.5f, 0.01f, {60, 70}},
             Case{"santa_bomb", "#000000", 2.5f, 0.01f, {60, 70}},
             Case{"czarBomba", "#FFEF00", 3, 0.01f, {60, 70}},
             Case{"snow", "#FFFFFF", 1.6f, 0.03f, {30, 45}},
             Case{"gold", "#EDF118", 3, 0.03f, {30, 45}},
         }) {
        SCOPED_TRACE(c.id);
        const GodPower& row = power(c.id);
        EXPECT_EQ(row.fallingPixelColor, Toolbox::makeColor(c.colour));
        // Floats are compared exactly here, as they are for the chance. A row must hold the same
        // float as the literal in the case, so a value reached by arithmetic could miss it by a
        // rounding error.
        EXPECT_EQ(row.fallingSpeed, c.speed);
        EXPECT_EQ(row.fallingChance, c.chance);
        EXPECT_EQ(row.fallingHeight, c.height);
        EXPECT_EQ(row.actionType, PowerActionType::Draw);
        // These three flags are shared by the listed rows, whatever their colour, speed or height.
        EXPECT_TRUE(row.fallingPixel && row.holdAction && row.flashPixel);
    }
    const GodPower& bomb = power("bomb");
    const GodPower& santa = power("santa_bomb");
    // The bomber's bomb has an id of its own but goes by the bomb's name and lands with the same
    // effect, so a change to either in the bomb's row must reach this one too.
    EXPECT_EQ(santa.name, bomb.name);
    EXPECT_EQ(santa.landingEffect, bomb.landingEffect);
    // Fire and snow shift sideways as they fall and rain does not, although all three are dropped
    // pixels.
    EXPECT_TRUE(power("fire").fallingRandomXMove && power("snow").fallingRandomXMove);
    EXPECT_FALSE(power("rain").fallingRandomXMove);
}

TEST_F(PowerTable, EachDrawingToolSparesOrBreaksBuildingsAsItsRowSays) {
    // One column, breaksBuildings, stands for two flags of the row, destroyBuilding and
    // removeBuilding, which must agree for each tool listed. The other columns match one flag
    // each.
    struct Case {
        const char* id;
        bool breaksBuildings;
        bool removeConway;
        bool removeLife;
        bool removeTornado;
    };
    for (const Case& c : {
             // Sand stands here for a terrain brush: it breaks buildings and clears life cells but
             // spares creatures and tornadoes. The two conway rows differ from it in one column,
             // since they leave life cells alone.
             Case{"tileSand", true, true, false, false},
             Case{"greyGoo", true, true, false, false},
             Case{"conway", true, false, false, false},
             Case{"conwayInverse", true, false, false, false},
             Case{"finger", true, true, false, false},
             Case{"lifeEraser", false, true, true, true},
             Case{"demolish", false, true, false, false},
             Case{"sponge", false, false, false, true},
             Case{"pickaxe", false, false, false, true},
             Case{"divineLight", false, false, false, true},
         }) {
        SCOPED_TRACE(c.id);
        const GodPower& row = power(c.id);
        EXPECT_EQ(row.destroyBuilding, c.breaksBuildings);
        EXPECT_EQ(row.removeBuilding, c.breaksBuildings);
        EXPECT_EQ(row.removeConway, c.removeConway);
        EXPECT_EQ(row.removeLife, c.removeLife);
        EXPECT_EQ(row.removeTornado, c.removeTornado);
        // Holds for each tool in the list, including those that spare buildings.
        EXPECT_TRUE(row.drawLines && row.holdAction && row.unselectWhenWindow);
    }
}

TEST_F(PowerTable, TerrainRowsKeepTheirOwnTileAndTheShovelsDig) {
    EXPECT_EQ(power("tileForest").tileType, "forest_soil");
    // The tile type need not match the id: the deep ocean power lays the pit, not the water
    // itself.
    EXPECT_EQ(power("tileDeepOcean").tileType, "pit_deep_ocean");
    EXPECT_EQ(power("tileMountains").tileType, "mountains");
    EXPECT_EQ(power("fuse").actionType, PowerActionType::Tile);

    const GodPower& minus = power("showelMinus");
    // Both shovels share one size of step and differ in sign, -4 against 4, so the sign of
    // amountPerClick decides the direction.
    EXPECT_EQ(minus.actionType, PowerActionType::Draw);
    EXPECT_EQ(minus.amountPerClick, -4);
    EXPECT_EQ(power("showelPlus").amountPerClick, 4);

    // The vortex is a Special power, yet it carries flags that the drawing tools have, and these
    // must survive the different action type.
    const GodPower& vortex = power("vortex");
    EXPECT_EQ(vortex.actionType, PowerActionType::Special);
    EXPECT_TRUE(vortex.drawLines && vortex.showToolSizes && vortex.removeConway && vortex.holdAction);

    EXPECT_EQ(power("temperatureMinus").amountPerClick, -30);
    // The two temperature powers are told apart by id and amount, as the name carries no sign.
    EXPECT_EQ(power("temperatureMinus").name, "Temperature");
}

TEST_F(PowerTable, TheCrabPowerSummonsTheCrabAndOnlyCreaturePowersSound) {
    const GodPower& crab = power("giantCrab");
    EXPECT_EQ(crab.actionType, PowerActionType::Special);
    EXPECT_FALSE(crab.tester_enabled);
    const ActorStats* species = AssetManager::unitStats.find(crab.actorStatsId);
    // Fatal, because the next line dereferences the species; an actorStatsId that names no species
    // ends the test here.
    ASSERT_TRUE(species);
    EXPECT_TRUE(species->isGiantCrab);

    for (const GodPower* row : powers.list) {
        // Rows are compared by address, which works because power() hands back the row that the
        // list points to. Exactly one row, the crab's, must be closed to the automatic tester.
        EXPECT_EQ(row->tester_enabled, row != &crab) << row->id;
        // This runs one way: a row with a spawn sound must spawn an actor, but a row that spawns
        // an actor may be silent.
        EXPECT_TRUE(row->spawnSound.empty() || row->actionType == PowerActionType::SpawnActor) << row->id;
    }
    // A tornado starts on the ground while people are dropped from height 3, so the height belongs
    // to the row and not to the kind of power.
    EXPECT_EQ(power("tornado").actorSpawnHeight, 0);
    EXPECT_EQ(power("humans").actorSpawnHeight, 3);
    EXPECT_EQ(power("volcano").constructionSound, "spawnVolcano");
    EXPECT_EQ(power("iceTower").constructionSound, "");
}

TEST_F(PowerTable, OnlyTheMapPowersKeepTheirSelectionThroughAWindow) {
    for (const GodPower* row : powers.list) {
        // The four exceptions are spelled out, so any new power is expected to lose its selection
        // when a window opens unless it is added here.
        const bool keeps =
            row->id == "citySelect" || row->id == "relations" || row->id == "inspect" || row->id == "infinityCoin";
        EXPECT_EQ(row->unselectWhenWindow, !keeps) << row->id;
        // Narrower than the list above: of those four rows, two show the full kingdom information.
        EXPECT_EQ(row->showFullKingdomInfo, row->id == "citySelect" || row->id == "relations") << row->id;
    }
}
