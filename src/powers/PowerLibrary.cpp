/*
 * Builds the table of powers in two passes. First init fills in plain values, group by group, with
 * references kept as text; then resolveIds walks the finished list and turns that text into
 * pointers and species lists, so the tile types, buildings and terraform presets must be available
 * by then. Several ids with a leading underscore are templates: other entries start as copies and
 * change what differs. A copy takes the values of that moment, so its source must be complete
 * first.
 */
#include "powers/PowerLibrary.h"

#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "world/tiles/TileType.h"

#include <sstream>

namespace {

// "zombie,zombie_orc" gives two pieces, and text without a comma gives one. Empty text gives none,
// and a comma at the end adds no empty piece. Spaces are kept, so one after a comma would become
// part of the next id.
std::vector<std::string> splitAtCommas(const std::string& pText) {
    std::vector<std::string> pieces;
    std::istringstream stream(pText);
    for (std::string piece; std::getline(stream, piece, ',');) pieces.push_back(piece);
    return pieces;
}

} // namespace

// Order matters where one group copies from another: addDrawingTools starts from
// "_terraformTiles", which addTerrainPowers defines. The Santa bomb likewise needs "bomb" to
// exist, so it comes after the groups.
void PowerLibrary::init() {
    addInterfacePowers();
    addTerrainPowers();
    addDrawingTools();
    addCreatures();
    addForcesOfNature();
    addPrinters();
    addExplosiveTiles();
    addSpells();
    addBombs();
    addWeatherAndSeeds();
    addConstructions();
    addTemperature();
    // Dropped by the robot Santa, and by no button.
    clone("santa_bomb", "bomb");
}

void PowerLibrary::resolveIds() {
    for (GodPower* power : list) {
        power->tile = TileType::getGen(power->tileType);
        power->construction = BuildingLibrary::get(power->constructionTemplate);
        // The preset is found by the power's own id, so renaming a power that drops pixels also
        // changes which blast it looks for.
        if (power->fallingPixel) power->blast = AssetManager::terraform.find(power->id);
        // The default "?" marks a power without species, whose list stays empty. The list is
        // assigned and not appended to, so a second call doesn't double it.
        if (power->actorStatsId != "?") power->speciesIds = splitAtCommas(power->actorStatsId);
    }
}

// These powers keep the default action type, Special. From "cityInfo" on, `special` stays None
// too, so their data differs in id and name alone.
void PowerLibrary::addInterfacePowers() {
    define("citySelect", [](GodPower& p) {
        p.name = "Select City";
        p.special = SpecialPower::CitySelect;
        p.showFullKingdomInfo = true;
    });
    define("relations", [](GodPower& p) {
        p.name = "Relations";
        p.special = SpecialPower::Relations;
        p.showFullKingdomInfo = true;
    });
    define("inspect", [](GodPower& p) {
        p.name = "Inspect";
        p.special = SpecialPower::Inspect;
    });
    define("infinityCoin", [](GodPower& p) {
        p.name = "Infinity Coin";
        p.special = SpecialPower::InfinityCoin;
    });
    define("cityInfo", [](GodPower& p) {
        p.name = "Villages Info";
        p.unselectWhenWindow = true;
    });
    define("kingdomNames", [](GodPower& p) {
        p.name = "Kingdom Names";
        p.unselectWhenWindow = true;
    });
    define("cityZones", [](GodPower& p) {
        p.name = "City Zones Info";
        p.unselectWhenWindow = true;
    });
    define("pause", [](GodPower& p) {
        p.name = "Pause";
        p.unselectWhenWindow = true;
    });
    define("clock", [](GodPower& p) {
        p.name = "Clock";
        p.unselectWhenWindow = true;
    });
}

void PowerLibrary::addTerrainPowers() {
    // The base of the painting tools. It is marked to remove Conway cells and buildings, so a tool
    // that should spare them must switch those flags off itself. No brush effect is set here: a
    // copy that adds none is left with what the flags do.
    define("_terraformTiles", [](GodPower& p) {
        p.actionType = PowerActionType::Tile;
        p.drawLines = true;
        p.showToolSizes = true;
        p.removeConway = true;
        p.unselectWhenWindow = true;
        p.destroyBuilding = true;
        p.removeBuilding = true;
        p.holdAction = true;
        p.flashPixel = true;
    });

    // The tile type stays text until resolveIds. It is separate from the power's id:
    // "tileDeepOcean" paints "pit_deep_ocean".
    const auto terrain = [this](const char* pId, const char* pName, const char* pTileType) {
        GodPower& power = clone(pId, "_terraformTiles");
        power.name = pName;
        power.brushEffect = BrushEffect::Tile;
        power.tileType = pTileType;
    };
    terrain("fuse", "Fuse", "fuse");
    terrain("tileDeepOcean", "Deep Ocean", "pit_deep_ocean");
    terrain("tileCloseOcean", "Close Ocean", "pit_close_ocean");
    terrain("tileShallowWaters", "Shallow Waters", "pit_shallow_waters");
    terrain("tileSand", "Sand", "sand");
    terrain("tileSoil", "Soil", "soil");
    terrain("tileForest", "Forest", "forest_soil");
    terrain("tileHills", "Hills", "hills");
    terrain("tileMountains", "Mountains", "mountains");

    // Replaces the copied Tile action with Draw. The entry below copies this one and turns the
    // amount from 4 to -4, so other changes made here reach both shovels.
    define("showelPlus", "_terraformTiles", [](GodPower& p) {
        p.name = "Shovel Plus";
        p.actionType = PowerActionType::Draw;
        p.brushEffect = BrushEffect::Shovel;
        p.amountPerClick = 4;
    });
    define("showelMinus", "showelPlus", [](GodPower& p) {
        p.name = "Shovel Minus";
        p.amountPerClick = -4;
    });
    // The template's action is Tile, so Special must be set again; `special` alone would leave
    // this a tile action without a tile type.
    define("vortex", "_terraformTiles", [](GodPower& p) {
        p.name = "Vortex";
        p.special = SpecialPower::Vortex;
        p.actionType = PowerActionType::Special;
    });
}

void PowerLibrary::addDrawingTools() {
    define("_drawOnTile", "_terraformTiles", [](GodPower& p) { p.actionType = PowerActionType::Draw; });
    define("greyGoo", "_drawOnTile", [](GodPower& p) {
        p.name = "Grey Goo";
        p.brushEffect = BrushEffect::GreyGoo;
    });
    // The inherited removeConway would mark the brush to clear the very cells it draws, so it is
    // off. "conwayInverse" gets the same by copying this entry.
    define("conway", "_drawOnTile", [](GodPower& p) {
        p.name = "Conway game of Life1";
        p.brushEffect = BrushEffect::Conway;
        p.removeConway = false;
    });
    define("conwayInverse", "conway", [](GodPower& p) {
        p.name = "Conway game of Life2";
        p.brushEffect = BrushEffect::ConwayInverse;
    });
    define("finger", "_drawOnTile", [](GodPower& p) {
        p.name = "Finger";
        p.brushEffect = BrushEffect::Finger;
    });
    // Sets no brush effect: the work is left to the flags. Conway removal stays on from the base,
    // while the building flags are off.
    define("lifeEraser", "_drawOnTile", [](GodPower& p) {
        p.name = "Life Eraser";
        p.destroyBuilding = false;
        p.removeBuilding = false;
        p.removeLife = true;
        p.removeTornado = true;
    });
    define("demolish", "_drawOnTile", [](GodPower& p) {
        p.name = "Demolish";
        p.brushEffect = BrushEffect::Demolish;
        p.destroyBuilding = false;
        p.removeBuilding = false;
    });
    // Also the base of the five tools below, so a flag changed here changes them too. Their flags
    // leave buildings and Conway cells alone and remove tornadoes.
    define("sponge", "_drawOnTile", [](GodPower& p) {
        p.name = "Sponge";
        p.brushEffect = BrushEffect::Sponge;
        p.removeConway = false;
        p.destroyBuilding = false;
        p.removeBuilding = false;
        p.removeTornado = true;
    });
    define("sickle", "sponge", [](GodPower& p) {
        p.name = "Sickle";
        p.brushEffect = BrushEffect::Sickle;
    });
    define("axe", "sponge", [](GodPower& p) {
        p.name = "Axe";
        p.brushEffect = BrushEffect::Axe;
    });
    define("bucket", "sponge", [](GodPower& p) {
        p.name = "Bucket";
        p.brushEffect = BrushEffect::Bucket;
    });
    define("pickaxe", "sponge", [](GodPower& p) {
        p.name = "Pickaxe";
        p.brushEffect = BrushEffect::Pickaxe;
    });
    // Has a special value, yet remains a Draw action, which it gets through "sponge".
    define("divineLight", "sponge", [](GodPower& p) {
        p.name = "Divine Light";
        p.special = SpecialPower::DivineLight;
        p.brushEffect = BrushEffect::DivineLight;
    });
}

void PowerLibrary::addCreatures() {
    // The species stays at "?", so a copy must name its own to get a list in resolveIds. The spawn
    // height of 3 is half the default of 6.
    define("_spawnActor", [](GodPower& p) {
        p.actionType = PowerActionType::SpawnActor;
        p.unselectWhenWindow = true;
        p.showSpawnEffect = "spawn";
        p.actorSpawnHeight = 3;
    });

    // Returns the new power so that a caller can change one more field in the same statement, as
    // the sand spider does with holdAction.
    const auto spawner = [this](const char* pId, const char* pName, const char* pSpecies,
                                const char* pSound = "") -> GodPower& {
        GodPower& power = clone(pId, "_spawnActor");
        power.name = pName;
        power.actorStatsId = pSpecies;
        power.spawnSound = pSound;
        return power;
    };
    spawner("humans", "Humans", "unit_human", "spawnHuman");
    spawner("orcs", "Orcs", "unit_orc", "spawnOrc");
    spawner("elves", "Elves", "unit_elf", "spawnElf");
    spawner("dwarfs", "Dwarves", "unit_dwarf", "spawnDwarf");
    spawner("coldOnes", "Cold Ones", "walker", "spawnColdOne");
    spawner("demons", "Demon", "demon", "spawnDemon");
    spawner("bandits", "Bandits", "bandit", "spawnBandit");
    spawner("snowman", "Snowman", "snowman");
    spawner("zombies", "Zombie", "zombie,zombie_orc,zombie_dwarf,zombie_elf", "spawnZombie");
    spawner("skeleton", "Skeleton", "skeleton");
    spawner("sheep", "Sheeps", "sheep", "sheep spawn");
    spawner("ratKing", "Rat King", "ratKing");
    spawner("rabbit", "Rabbit", "rabbit", "rabbit spawn");
    spawner("cat", "Cat", "cat", "cat spawn");
    spawner("chicken", "Chicken", "chicken", "chicken spawn");
    spawner("wolf", "Wolfs", "wolf", "spawnWolf");
    spawner("bear", "Bear", "bear", "spawnBear");
    spawner("piranha", "Piranha", "piranha", "spawnPiranha");
    spawner("worm", "Worm", "worm", "spawnWorm");
    spawner("sandSpider", "Sand Spider", "sandSpider", "spawnAnt").holdAction = true;
    spawner("robotSanta", "Robot Santa", "santa", "spawnSanta");
    spawner("godFinger", "God Finger", "godFinger", "spawnGodFinger");
    spawner("ufo", "UFO", "UFO", "spawnUFO");
    spawner("dragon", "Dragon", "dragon", "spawnDragon");
    spawner("fairy", "Fairy", "fairy");
    spawner("butterfly", "Butterfly", "butterfly");
    spawner("grasshopper", "Grasshopper", "grasshopper");
    spawner("fly", "Fly", "fly");
    spawner("beetle", "Beetle", "beetle");
    spawner("rat", "Rat", "rat");
    spawner("antBlue", "Blue Ant", "antBlue", "spawnAnt");
    spawner("antGreen", "Green Ant", "antGreen", "spawnAnt");
    spawner("antBlack", "Black Ant", "antBlack", "spawnAnt");
    spawner("antRed", "Red Ant", "antRed", "spawnAnt");
    spawner("bowlingBall", "Bowling Ball", "boulder");

    // Written out because it changes more than name, species and sound: it starts at height 0 and
    // is marked to remove Conway cells.
    define("tornado", "_spawnActor", [](GodPower& p) {
        p.name = "Tornado";
        p.actorStatsId = "tornado";
        p.spawnSound = "tornado";
        p.actorSpawnHeight = 0;
        p.removeConway = true;
    });
    // Special, because the crab only arrives at the end of its great spawn effect.
    define("giantCrab", "_spawnActor", [](GodPower& p) {
        p.name = "Giant Crab";
        p.special = SpecialPower::GiantCrab;
        // Overrides the SpawnActor action that came with the copy. The species is still given, so
        // resolveIds fills the crab's list as it does for the other creatures.
        p.actionType = PowerActionType::Special;
        p.actorStatsId = "giantCrab";
        p.tester_enabled = false;
    });
}

void PowerLibrary::addForcesOfNature() {
    // Uses no template, so the action type is the default Special even though a brush effect is
    // set as well.
    define("heatray", [](GodPower& p) {
        p.name = "Heatray";
        p.special = SpecialPower::Heatray;
        p.brushEffect = BrushEffect::Heatray;
        p.unselectWhenWindow = true;
        p.removeLife = true;
        p.removeConway = true;
        p.holdAction = true;
        p.flashPixel = true;
    });
    define("meteorite", [](GodPower& p) {
        p.name = "Meteorite";
        p.special = SpecialPower::Meteorite;
        p.unselectWhenWindow = true;
    });
    define("lightning", [](GodPower& p) {
        p.name = "Lightning";
        p.special = SpecialPower::Lightning;
        p.unselectWhenWindow = true;
        p.removeConway = true;
    });
    define("earthquake", [](GodPower& p) {
        p.name = "Earthquake";
        p.special = SpecialPower::Earthquake;
        p.unselectWhenWindow = true;
        p.removeConway = true;
    });
    define("magnet", [](GodPower& p) {
        p.name = "Magnet";
        p.special = SpecialPower::Magnet;
        p.showToolSizes = true;
        p.highlight = true;
        p.holdAction = true;
        p.unselectWhenWindow = true;
    });
    define("_spawnSpecial", [](GodPower& p) {
        p.name = "_spawnSpecial";
        p.unselectWhenWindow = true;
    });
    // The template leaves `special` at None, so it is a required argument here. The four clouds
    // pass the same value, which leaves the id and name to tell them apart.
    const auto special = [this](const char* pId, const char* pName, SpecialPower pSpecial) {
        GodPower& power = clone(pId, "_spawnSpecial");
        power.name = pName;
        power.special = pSpecial;
    };
    special("force", "Force", SpecialPower::Force);
    special("cloudRain", "Rain Cloud", SpecialPower::Cloud);
    special("cloudAcid", "Acid Cloud", SpecialPower::Cloud);
    special("cloudLava", "Lava Cloud", SpecialPower::Cloud);
    special("cloudSnow", "Snow Cloud", SpecialPower::Cloud);
}

void PowerLibrary::addPrinters() {
    define("_printer", [](GodPower& p) {
        p.actionType = PowerActionType::Printer;
        p.unselectWhenWindow = true;
    });

    const auto printer = [this](const char* pId, const char* pName, const char* pPrint) {
        GodPower& power = clone(pId, "_printer");
        power.name = pName;
        power.printersPrint = pPrint;
    };
    printer("printer_hexagon", "Printer - Hexagon", "hexagon");
    printer("printer_skull", "Printer - Skull", "skull");
    printer("printer_squares", "Printer - Squares", "squares");
    printer("printer_yinyang", "Printer - Yin Yang", "yinyang");
    printer("printer_island1", "Printer - Island", "island1");
    printer("printer_star", "Printer - Star", "star");
    printer("printer_heart", "Printer - Heart", "heart");
    printer("printer_diamond", "Printer - Diamond", "diamond");
}

void PowerLibrary::addConstructions() {
    define("_spawnConstruction", [](GodPower& p) {
        p.name = "_spawnConstruction";
        p.actionType = PowerActionType::Construction;
        p.unselectWhenWindow = true;
    });

    // Each places the building template that has its id.
    const auto construction = [this](const char* pId, const char* pName, const char* pSound = "") {
        GodPower& power = clone(pId, "_spawnConstruction");
        power.name = pName;
        // The id is also the building template that resolveIds looks up, so renaming one of these
        // powers needs a template of the new name.
        power.constructionTemplate = pId;
        power.constructionSound = pSound;
    };
    construction("geyser", "Geyser", "geyser");
    construction("geyserAcid", "Acid Geyser", "geyserAcid");
    construction("volcano", "Volcano", "spawnVolcano");
    construction("tumor", "Tumor", "spawnTumor");
    construction("goldenBrain", "Golden Brain");
    construction("corruptedBrain", "Corrupted Brain");
    construction("iceTower", "Ice Tower");
    construction("beehive", "Beehive");
    construction("flameTower", "Flame Tower");
}

void PowerLibrary::addTemperature() {
    define("temperaturePlus", [](GodPower& p) {
        p.name = "Temperature";
        p.special = SpecialPower::Temperature;
        p.actionType = PowerActionType::Draw;
        p.brushEffect = BrushEffect::TemperaturePlus;
        p.holdAction = true;
        p.flashPixel = true;
        p.showToolSizes = true;
        p.unselectWhenWindow = true;
        p.amountPerClick = 30;
    });
    // Copies the entry above, name included, so both share one text key; the effect and the sign
    // of the amount are what differ.
    define("temperatureMinus", "temperaturePlus", [](GodPower& p) {
        p.brushEffect = BrushEffect::TemperatureMinus;
        p.amountPerClick = -30;
    });
}
