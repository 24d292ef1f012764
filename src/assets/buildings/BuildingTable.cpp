/*
 * Writes the building templates as a list of rows, most of them made by copying an earlier row and
 * changing a few fields. `make` runs the add methods in a fixed order, because `clone` searches
 * only the rows already written. A copy takes over every field except name, index and map icon, so
 * an edit to one row also reaches the rows cloned from it, unless they set that field themselves.
 * Links to other tables stay as names here, and `BuildingLibrary` resolves them afterwards.
 */
#include "assets/buildings/BuildingTable.h"

#include "platform/core/Math.h"

#include <algorithm>
#include <cassert>

namespace {

void belongToNature(BuildingAsset& pTemplate) {
    pTemplate.race = RaceID::Nature;
    pTemplate.kingdom = "nature";
}

/// Placed by the player's hand, over whatever stands there.
void standAlone(BuildingAsset& pTemplate) {
    // Rows cloned from "!building" arrive with `cityBuilding` and `checkForTopBuilding` on, so
    // both have to be switched off again.
    pTemplate.cityBuilding = false;
    pTemplate.ignoreBuildings = true;
    pTemplate.checkForTopBuilding = false;
}

/// The hard, fireproof lairs that stand on rock as well as ground.
void guardLair(BuildingAsset& pTemplate) {
    standAlone(pTemplate);
    // Only a starting value, so the helper must run before a row's own settings: iceTower sets {4,
    // 4, 2, 0} after it, and would end up with {1, 1, 1, 0} if the order were turned round.
    pTemplate.fundament = {1, 1, 1, 0};
    pTemplate.baseStats.health = 1000;
    pTemplate.ruins = "ruins_medium";
    pTemplate.canBePlacedOnRocks = true;
    pTemplate.burnable = false;
}

} // namespace

std::vector<BuildingAsset> BuildingTable::make() {
    BuildingTable table;
    // Later steps clone from earlier ones: `addPlants` needs "tree" and "!resource", while
    // `addHumanHomes`, `addLairs` and `addVents` need "!building", and the houses and halls of the
    // other races need the human stages. The order also fixes each template's index, so a row put
    // in the middle shifts the index of those below it.
    table.addTreesAndRuins();
    table.addDeposits();
    table.addPlants();
    table.addCivicBuildings();
    table.addHumanHomes();
    table.addHouses("orc", {2, 2, 2, 0});
    table.addHouses("elf", {2, 2, 2, 0});
    table.addHouses("dwarf", {3, 3, 2, 0});
    table.addHalls("orc", {2, 2, 2, 0});
    table.addHalls("elf", {3, 3, 3, 0});
    table.addHalls("dwarf", {4, 4, 3, 0});
    table.addLairs();
    table.addVents();
    // `rows` is a member of a local object, so a plain return would copy the whole vector; the
    // move hands it over.
    return std::move(table.rows);
}

void BuildingTable::addTreesAndRuins() {
    define("tree", [](BuildingAsset& b) {
        belongToNature(b);
        b.mapIconId = "tree";
        b.fundament = {1, 0, 1, 0};
        b.baseStats.health = 10;
        b.resourceType = ResourceType::Tree;
        b.ruins = "tree_dead";
        b.randomFlip = true;
        b.destroyOnWater = true;
        b.ignoredByCities = true;
        b.ignoreDemolish = true;
        b.burnable = true;
        b.affectedByAcid = true;
        b.affectedByLava = true;
        b.fauna = true;
        b.canBeDamagedByTornado = true;
        b.sfx = "spawn_tree";
        // Names of tile types. Clones inherit the list, so cacti, palm and pine replace it whole
        // instead of adding to it.
        b.canBePlacedOnlyOn = {"forest", "forest_soil", "grass", "grass_flowers", "forest_flowers"};
    });
    // Starts as a whole copy of the tree, so burning, the resource and the link to ruins have to
    // be taken back. If `ruins` were left alone, this row would name itself as its own ruin.
    define("tree_dead", "tree", [](BuildingAsset& b) {
        b.isRuin = true;
        b.baseStats.health = 1000;
        b.burnable = false;
        b.resourceType = ResourceType::None;
        b.ruins = "";
        b.ignoreBuildings = true;
    });
    // Inherits `isRuin`, the 1000 health and the cleared `ruins` from the dead tree, and passes
    // them on to ruins_medium together with `spawnRats`.
    define("ruins_small", "tree_dead", [](BuildingAsset& b) {
        b.fundament = {1, 1, 1, 0};
        b.spawnRats = true;
    });
    define("ruins_medium", "ruins_small", [](BuildingAsset& b) { b.fundament = {2, 2, 1, 0}; });
}

void BuildingTable::addDeposits() {
    define("!resource", [](BuildingAsset& b) {
        belongToNature(b);
        b.fundament = {1, 1, 1, 0};
        b.baseStats.health = 10;
        b.destroyOnWater = true;
        b.randomFlip = true;
        b.ignoreDemolish = true;
        b.affectedByAcid = true;
        b.affectedByLava = true;
    });
    define("!rock_temp", "!resource", [](BuildingAsset& b) {
        b.mapIconId = "default";
        b.destroyedSound = "buildingDestroyed";
        b.ruins = "";
    });
    define("stone", "!rock_temp", [](BuildingAsset& b) {
        b.resourceType = ResourceType::Stone;
        b.resourceAmount = 100;
        b.canBePlacedOnRocks = true;
        // Reverses what "!resource" set, and stone_s and stone_m inherit this. The ore and gold
        // rows leave `destroyOnWater` on.
        b.destroyOnWater = false;
        b.sfx = "spawn_stone";
    });
    define("stone_s", "stone", [](BuildingAsset& b) {
        // `clone` has just set the icon id to "stone_s". This points it back, so that all sizes
        // share one icon; the small and medium ore and gold rows do the same.
        b.mapIconId = "stone";
        b.resourceAmount = 20;
    });
    define("stone_m", "stone", [](BuildingAsset& b) {
        b.mapIconId = "stone";
        b.resourceAmount = 50;
    });
    define("ore_deposit", "!rock_temp", [](BuildingAsset& b) {
        b.resourceType = ResourceType::Ore;
        b.resourceAmount = 100;
        b.canBePlacedOnRocks = true;
        b.sfx = "spawn_ore_deposit";
    });
    define("ore_deposit_s", "ore_deposit", [](BuildingAsset& b) {
        b.mapIconId = "ore_deposit";
        b.resourceAmount = 20;
    });
    define("ore_deposit_m", "ore_deposit", [](BuildingAsset& b) {
        b.mapIconId = "ore_deposit";
        b.resourceAmount = 50;
    });
    define("gold", "!rock_temp", [](BuildingAsset& b) {
        b.resourceType = ResourceType::Gold;
        b.resourceAmount = 600;
        b.canBePlacedOnRocks = true;
        b.sfx = "spawn_gold";
    });
    define("gold_s", "gold", [](BuildingAsset& b) {
        b.mapIconId = "gold";
        b.resourceAmount = 100;
    });
    define("gold_m", "gold", [](BuildingAsset& b) {
        b.mapIconId = "gold";
        b.resourceAmount = 300;
    });
}

void BuildingTable::addPlants() {
    define("fruit_bush", "!resource", [](BuildingAsset& b) {
        b.type = "fruits";
        b.resourceType = ResourceType::Fruits;
        b.ruins = "";
        b.burnable = true;
        b.fauna = true;
        b.canBeDamagedByTornado = true;
        b.ignoredByCities = true;
        b.treeRandomChance = 0.02f;
        b.sfx = "spawn_bush";
        b.canBePlacedOnlyOn = {"forest",      "forest_soil",   "grass",         "soil",
                               "forest_soil", "grass_flowers", "forest_flowers"};
    });
    define("cacti", "tree", [](BuildingAsset& b) {
        b.treeRandomChance = 0.2f;
        b.canBePlacedOnlyOn = {"sand"};
    });
    define("palm", "tree", [](BuildingAsset& b) {
        b.treeRandomChance = 0.1f;
        b.canBePlacedOnlyOn = {"sand"};
    });
    define("pine", "tree", [](BuildingAsset& b) { b.canBePlacedOnlyOn = {"forest_soil_frozen", "forest_soil"}; });
    // Wheat has one row for each stage, joined by `upgradeTo`: 0wheat leads to 1wheat, and so on
    // up to 4wheat. This row carries the shared fields, and each later stage is cloned from the
    // one before it.
    define("0wheat", [](BuildingAsset& b) {
        belongToNature(b);
        b.mapIconId = "0wheat";
        b.type = "crops";
        b.fundament = {0, 0, 0, 0};
        b.baseStats.health = 10;
        b.resourceType = ResourceType::Wheat;
        b.ruins = "";
        b.randomFlip = true;
        b.destroyOnWater = true;
        b.ignoredByCities = true;
        b.ignoreDemolish = true;
        b.burnable = true;
        b.affectedByAcid = true;
        b.affectedByLava = true;
        b.canBeDamagedByTornado = true;
        b.fauna = true;
        b.canBeUpgraded = true;
        b.upgradeTo = "1wheat";
        b.orderInLayer = -2;
        b.shadow = false;
        b.sfx = "spawn_tree";
        b.canBePlacedOnlyOn = {"field"};
    });
    define("1wheat", "0wheat", [](BuildingAsset& b) {
        b.orderInLayer = 0;
        // The clone starts with its source's link, here "1wheat", which is its own name. A stage
        // that set no new link would therefore lead to itself.
        b.upgradeTo = "2wheat";
    });
    define("2wheat", "1wheat", [](BuildingAsset& b) { b.upgradeTo = "3wheat"; });
    define("3wheat", "2wheat", [](BuildingAsset& b) { b.upgradeTo = "4wheat"; });
    define("4wheat", "3wheat", [](BuildingAsset& b) {
        b.upgradeTo = "";
        // The end of the chain: with the flag off, `resolveLinks` does not look for a next stage.
        b.canBeUpgraded = false;
    });
}

void BuildingTable::addCivicBuildings() {
    // The base of city buildings, lairs and vents alike. Its switches suit a city building, so
    // rows of other kinds have to turn back those that do not fit.
    define("!building", [](BuildingAsset& b) {
        b.fundament = {3, 3, 2, 0};
        b.burnable = true;
        b.destroyedSound = "buildingDestroyed";
        b.cityBuilding = true;
        b.destroyOnWater = true;
        b.buildRoadTo = true;
        b.canBeDamagedByTornado = true;
        b.affectedByAcid = true;
        b.affectedByLava = true;
        b.onlyBuildTiles = true;
        b.checkForTopBuilding = true;
    });
    define("bonfire", "!building", [](BuildingAsset& b) {
        b.type = "bonfire";
        b.priority = 1;
        b.fundament = {1, 1, 2, 0};
        b.ruins = "";
        b.smoke = true;
        b.smokeInterval = 2.5f;
        b.canBeLiving = false;
    });
    define("well", "!building", [](BuildingAsset& b) {
        b.type = "well";
        b.priority = 20;
        b.fundament = {1, 1, 2, 0};
        b.cost = {.stone = 20, .metals = 1, .gold = 5};
        b.burnable = false;
    });
    define("statue", "!building", [](BuildingAsset& b) {
        b.type = "statue";
        b.priority = 20;
        b.fundament = {1, 1, 2, 0};
        b.cost = {.stone = 5, .gold = 25};
        b.burnable = false;
    });
    define("docks_human", "!building", [](BuildingAsset& b) {
        b.type = "docks";
        b.priority = 20;
        b.fundament = {2, 2, 4, 0};
        b.cost = {.wood = 10, .stone = 2, .gold = 20};
        b.construction_site_texture = "construction_site_docks";
        b.burnable = false;
        b.docks = true;
        b.canBePlacedOnWater = true;
        // Goes with `canBePlacedOnWater`: "!building" turns `destroyOnWater` on, which would not
        // suit a row that may be placed on water. The docks of the other races inherit both
        // settings.
        b.destroyOnWater = false;
        b.buildRoadTo = false;
        b.onlyBuildTiles = false;
        b.shadowID = "docks_human";
    });
    define("docks_elf", "docks_human", [](BuildingAsset& b) {
        // All four races share the human icon on the map, while each has a shadow id of its own.
        b.mapIconId = "docks_human";
        b.shadowID = "docks_elf";
    });
    define("docks_dwarf", "docks_human", [](BuildingAsset& b) {
        b.mapIconId = "docks_human";
        b.shadowID = "docks_dwarf";
    });
    define("docks_orc", "docks_human", [](BuildingAsset& b) {
        b.mapIconId = "docks_human";
        b.shadowID = "docks_orc";
    });
    define("mine", "!building", [](BuildingAsset& b) {
        b.type = "mine";
        b.priority = 50;
        b.fundament = {2, 2, 2, 0};
        b.cost = {.gold = 15};
        b.burnable = false;
    });
    define("barracks_human", "!building", [](BuildingAsset& b) {
        b.type = "barracks";
        b.priority = 20;
        b.fundament = {2, 2, 5, 0};
        b.cost = {.stone = 5, .metals = 2, .gold = 15};
        b.construction_site_texture = "construction_site_medium";
        b.burnable = false;
    });
    // These copies differ from the human barracks only in name, index and map icon. Where the icon
    // id has no sprite, `loadMapIcon` falls back to "default".
    clone("barracks_orc", "barracks_human");
    clone("barracks_dwarf", "barracks_human");
    clone("barracks_elf", "barracks_human");
    define("temple_human", "!building", [](BuildingAsset& b) {
        b.type = "temple";
        b.priority = 20;
        b.fundament = {2, 2, 2, 0};
        b.cost = {.stone = 10, .metals = 2, .gold = 30};
        b.construction_site_texture = "construction_site_medium";
        b.burnable = false;
        b.shadowID = "temple_human";
    });
    define("temple_orc", "temple_human", [](BuildingAsset& b) { b.shadowID = "temple_orc"; });
    define("temple_dwarf", "temple_human", [](BuildingAsset& b) { b.shadowID = "temple_dwarf"; });
    define("temple_elf", "temple_human", [](BuildingAsset& b) { b.shadowID = "temple_elf"; });
}

void BuildingTable::addHumanHomes() {
    define("tent_human", "!building", [](BuildingAsset& b) {
        b.type = "house";
        b.fundament = {2, 2, 2, 0};
        b.housing = 1;
        b.storage = true;
        b.canBeUpgraded = true;
        // Leads straight to 1house_human, as house_human does, so a human tent does not pass
        // through house_human. The tents of the other races do pass through their own house row,
        // because `cloneChain` links each stage to the next.
        b.upgradeTo = "1house_human";
    });
    define("house_human", "!building", [](BuildingAsset& b) {
        b.type = "house";
        b.fundament = {2, 2, 2, 0};
        b.cost = {.wood = 5};
        b.housing = 1;
        b.storage = true;
        b.canBeUpgraded = true;
        b.upgradeTo = "1house_human";
    });
    define("1house_human", "house_human", [](BuildingAsset& b) {
        b.cost = {.wood = 4};
        b.baseStats.health = 150;
        b.upgradeLevel = 1;
        b.upgradeTo = "2house_human";
    });
    define("2house_human", "1house_human", [](BuildingAsset& b) {
        // The braces replace the whole cost, and amounts not named become 0: the 4 wood of
        // 1house_human is gone, and only 5 stone is left.
        b.cost = {.stone = 5};
        b.baseStats.health = 200;
        b.burnable = false;
        b.upgradeLevel = 2;
        b.upgradeTo = "3house_human";
    });
    define("3house_human", "2house_human", [](BuildingAsset& b) {
        b.cost = {.stone = 10};
        b.baseStats.health = 250;
        b.upgradeLevel = 3;
        b.upgradeTo = "4house_human";
    });
    define("4house_human", "3house_human", [](BuildingAsset& b) {
        // Holds for 5house_human as well. Other races do not take it over, since `cloneChain` sets
        // the footprint of every stage it copies.
        b.fundament = {3, 3, 2, 0};
        b.cost = {.stone = 15};
        b.baseStats.health = 350;
        b.upgradeLevel = 4;
        b.upgradeTo = "5house_human";
    });
    define("5house_human", "4house_human", [](BuildingAsset& b) {
        b.cost = {.stone = 20, .metals = 2, .gold = 10};
        b.baseStats.health = 400;
        b.upgradeLevel = 5;
        b.canBeUpgraded = false;
    });
    // A hall starts from the first human house, which gives it storage and the upgrade flag. Type,
    // housing and link are then replaced; left alone, the link would lead from a hall to
    // 1house_human.
    define("hall_human", "house_human", [](BuildingAsset& b) {
        b.type = "hall";
        b.priority = 100;
        b.fundament = {4, 4, 3, 0};
        b.cost = {.wood = 10, .gold = 10};
        b.construction_site_texture = "construction_site_medium";
        b.ruins = "ruins_medium";
        b.baseStats.health = 200;
        b.housing = 3;
        b.upgradeTo = "1hall_human";
    });
    define("1hall_human", "hall_human", [](BuildingAsset& b) {
        b.cost = {.stone = 10, .metals = 1, .gold = 20};
        b.baseStats.health = 400;
        b.burnable = false;
        b.upgradeLevel = 1;
        b.upgradeTo = "2hall_human";
    });
    define("2hall_human", "1hall_human", [](BuildingAsset& b) {
        b.cost = {.stone = 15, .metals = 1, .gold = 100};
        b.baseStats.health = 600;
        b.upgradeLevel = 2;
        b.canBeUpgraded = false;
    });
}

void BuildingTable::addHouses(const std::string& pRace, BuildingFundament pLastFootprint) {
    cloneChain({"tent_", "house_", "1house_", "2house_", "3house_", "4house_", "5house_"}, pRace, {2, 2, 2, 0});
    // The last row written is this race's 5house, so only that stage changes: 4house_dwarf keeps
    // {2, 2, 2, 0}, while 5house_dwarf gets {3, 3, 2, 0}.
    rows.back().fundament = pLastFootprint;
}

void BuildingTable::addHalls(const std::string& pRace, BuildingFundament pFootprint) {
    cloneChain({"hall_", "1hall_", "2hall_"}, pRace, pFootprint);
}

void BuildingTable::addLairs() {
    define("tumor", "!building", [](BuildingAsset& b) {
        standAlone(b);
        b.race = RaceID::Tumor;
        b.kingdom = "tumor";
        b.fundament = {1, 1, 1, 0};
        b.ruins = "ruins_medium";
        b.transformTilesTo = "soil_creep";
        b.canBeLiving = false;
    });
    define("goldenBrain", "!building", [](BuildingAsset& b) {
        guardLair(b);
        b.race = RaceID::GoldenBrain;
        b.kingdom = "goldenBrain";
    });
    define("corruptedBrain", "!building", [](BuildingAsset& b) {
        guardLair(b);
        b.race = RaceID::CorruptedBrain;
        b.kingdom = "corruptedBrain";
        b.tower = true;
        b.tower_projectile = "madness";
        b.tower_projectile_offset = 6;
    });
    define("beehive", "!building", [](BuildingAsset& b) {
        standAlone(b);
        belongToNature(b);
        b.fundament = {1, 1, 1, 0};
        b.beehive = true;
        b.spawnUnits = true;
        // Stays a name: `resolveLinks` looks up the tower projectile and the spawned pixel's
        // power, but not this.
        b.spawnUnits_asset = "bee";
        b.canBePlacedOnlyOn = {"forest", "forest_soil", "grass", "grass_flowers", "forest_flowers"};
    });
    define("flameTower", "!building", [](BuildingAsset& b) {
        guardLair(b);
        b.race = RaceID::Demon;
        b.kingdom = "demons";
        b.spawnUnits = true;
        b.spawnUnits_asset = "demon";
        b.tower = true;
        b.tower_projectile = "fireball";
        b.tower_projectile_offset = 10;
    });
    define("iceTower", "!building", [](BuildingAsset& b) {
        guardLair(b);
        b.race = RaceID::ColdOne;
        b.kingdom = "walkers";
        b.fundament = {4, 4, 2, 0};
        b.iceTower = true;
        b.spawnUnits = true;
        b.spawnUnits_asset = "walker";
    });
}

void BuildingTable::addVents() {
    // Undoes much of "!building", so that a vent can stand on rock and water alike. geyser
    // inherits all of this, and geyserAcid gets it through geyser.
    define("volcano", "!building", [](BuildingAsset& b) {
        standAlone(b);
        belongToNature(b);
        b.fundament = {2, 2, 2, 0};
        b.ruins = "ruins_medium";
        b.burnable = false;
        b.canBePlacedOnRocks = true;
        b.canBePlacedOnWater = true;
        b.destroyOnWater = false;
        b.affectedByLava = false;
        b.canBeDamagedByTornado = false;
        b.canBeLiving = false;
        b.smoke = true;
        b.smokeInterval = 1.5f;
        b.spawnPixel = true;
        b.spawnPixelType = "lava";
        b.spawnPixelStartZ = 4;
        b.spawnPixelInterval = 0.1f;
    });
    define("geyser", "volcano", [](BuildingAsset& b) {
        b.smoke = false;
        b.spawnPixelType = "rain";
        b.spawnPixelStartZ = 3;
    });
    define("geyserAcid", "geyser", [](BuildingAsset& b) {
        b.spawnPixelType = "acid";
        b.spawnPixelStartZ = 2;
        // Off in the row that spawns acid, just as `affectedByLava` is off in the volcano, which
        // spawns lava.
        b.affectedByAcid = false;
    });
}

BuildingAsset& BuildingTable::add(BuildingAsset pTemplate, std::string_view pName) {
    pTemplate.name = pName;
    // Counted before the row is added, so the index equals the position: the first row gets 0.
    pTemplate.index = countOf(rows);
    // The reference holds only until the next row is added, as the vector may move its rows when
    // it grows. `define` and `cloneChain` are therefore done with one row before they start the
    // next.
    return rows.emplace_back(std::move(pTemplate));
}

BuildingAsset& BuildingTable::clone(std::string_view pName, std::string_view pFrom) {
    const auto source =
        std::find_if(rows.begin(), rows.end(), [&](const BuildingAsset& pRow) { return pRow.name == pFrom; });
    assert(source != rows.end() && "a row is cloned from one above it");
    // `add` takes its template by value, so the source is copied before `rows` can grow and move
    // it.
    BuildingAsset& copy = add(*source, pName);
    // Has to follow the copy, which brings the source's icon id with it. A fill runs later still
    // and can change the id again.
    copy.mapIconId = pName;
    return copy;
}

/// Gives another race its own copy of each human stage, every one leading to the next.
void BuildingTable::cloneChain(const std::vector<std::string>& pStages, const std::string& pRace,
                               BuildingFundament pFootprint) {
    for (size_t i = 0; i < pStages.size(); ++i) {
        // For "1house_" and "orc" this copies 1house_human as 1house_orc, with the same cost,
        // health and upgrade level.
        BuildingAsset& stage = clone(pStages[i] + pRace, pStages[i] + "human");
        stage.fundament = pFootprint;
        // The copied link names a human stage, so it is replaced: 1house_orc gets "2house_orc".
        // The last stage keeps the copied name, which is not read because `canBeUpgraded` is off
        // there.
        if (i + 1 < pStages.size()) stage.upgradeTo = pStages[i + 1] + pRace;
    }
}
