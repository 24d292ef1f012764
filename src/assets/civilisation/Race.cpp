/*
 * Fills the table of races and gives each its number, and the civilised ones their colours,
 * weapons and enemies. Most rows start from an earlier one and change only what differs, so the
 * order of the definitions matters. Border colours are worked out in a last pass over all rows.
 * The rows stay for the whole program, while their lists of living creatures are emptied for each
 * new world.
 */
#include "assets/civilisation/Race.h"

#include "world/Toolbox.h"

constexpr float BORDER_ALPHA = 0.6f;

void Race::addWeapon(std::string_view pId, int pAmount) {
    // Adds pAmount equal entries, as the smith's draw is weighed by repeats. The amount must not
    // be negative, since it would turn into a huge count.
    preferred_weapons.insert(preferred_weapons.end(), pAmount, std::string(pId));
}

void RaceLibrary::init() {
    define("nature", [](Race& r) { r.raceID = RaceID::Nature; });
    // Shares its number with "special" below, so raceID alone does not tell the two apart; the
    // text id does.
    define("boat", [](Race& r) { r.raceID = RaceID::Special; });
    define("crab", [](Race& r) { r.raceID = RaceID::Crab; });
    define("goldenBrain", [](Race& r) { r.raceID = RaceID::GoldenBrain; });
    define("corruptedBrain", [](Race& r) { r.raceID = RaceID::CorruptedBrain; });
    define("special", [](Race& r) { r.raceID = RaceID::Special; });
    define("ufo", [](Race& r) { r.raceID = RaceID::UFO; });
    define("snowman", [](Race& r) { r.raceID = RaceID::Snowman; });

    defineCivilisedRaces();

    define("_animal", [](Race& r) { r.raceID = RaceID::Animal; });
    define("tumor", [](Race& r) { r.raceID = RaceID::Tumor; });
    // Changes nothing, so its raceID stays Default. It has to stand above the rows that build on
    // it.
    define("_mob", [](Race&) {});
    define("livingPlants", "_mob", [](Race& r) { r.raceID = RaceID::LivingPlants; });
    define("livingHouse", "_mob", [](Race& r) { r.raceID = RaceID::LivingHouse; });
    clone("_predator", "_animal");
    clone("_neutralAnimal", "_animal");
    define("sheep", "_neutralAnimal", [](Race& r) { r.raceID = RaceID::Sheep; });
    define("fairy", "_neutralAnimal", [](Race& r) { r.raceID = RaceID::Fairy; });
    define("insect", "_neutralAnimal", [](Race& r) { r.raceID = RaceID::Insect; });
    define("rat", "_neutralAnimal", [](Race& r) { r.raceID = RaceID::Rat; });
    define("wolf", "_predator", [](Race& r) { r.raceID = RaceID::Wolf; });
    define("bear", "_predator", [](Race& r) { r.raceID = RaceID::Bear; });
    define("bandit", "_mob", [](Race& r) { r.raceID = RaceID::Bandit; });
    define("walker", "_mob", [](Race& r) { r.raceID = RaceID::ColdOne; });
    define("demon", "_mob", [](Race& r) { r.raceID = RaceID::Demon; });
    define("dragon", "_mob", [](Race& r) { r.raceID = RaceID::Dragon; });
    define("undead", "_mob", [](Race& r) { r.raceID = RaceID::Undead; });
    define("piranha", "_mob", [](Race& r) { r.raceID = RaceID::Piranha; });
    // Keeps the number Animal, which comes down from "_animal" by way of "_neutralAnimal"; the
    // same goes for "rabbit".
    clone("chicken", "_neutralAnimal");
    clone("rabbit", "_neutralAnimal");
    define("cat", "_neutralAnimal", [](Race& r) { r.raceID = RaceID::Cat; });

    // Has to come after every definition, or a colour set later would leave its borders black.
    // Races that set no colour get borders of the default black.
    for (Race* race : list) {
        race->colorBorder = race->color.withAlpha(BORDER_ALPHA);
        race->colorBorderOut = race->color.withAlpha(1);
    }
}

// Human comes first because the other three start from it, and so take over civilization without
// setting it.
void RaceLibrary::defineCivilisedRaces() {
    define("human", [](Race& r) {
        r.raceID = RaceID::Human;
        r.color = Toolbox::makeColor("#00C0FF");
        r.icon = "iconHumans";
        r.nameLocale = "Humans";
        r.bannerId = "humans";
        r.civilization = true;
        r.buildRoads = true;
        r.addWeapon("sword", 5);
        r.addWeapon("axe", 2);
        r.addWeapon("spear", 2);
        r.addWeapon("bow", 5);
    });

    define("orc", "human", [](Race& r) {
        r.raceID = RaceID::Orc;
        r.color = Toolbox::makeColor("#DD2D2D");
        r.icon = "iconOrcs";
        r.nameLocale = "Orcs";
        r.bannerId = "orcs";
        // hates() looks for an id anywhere in this text, so a new race whose id is part of a
        // listed one, as "man" is of "human", would be hated too.
        r.hateRaces = "human,elf,dwarf";
        r.buildRoads = false;
        // Drops the 14 entries taken over from the humans. What follows makes 18, of which 10 are
        // axes.
        r.preferred_weapons.clear();
        r.addWeapon("axe", 10);
        r.addWeapon("spear", 3);
        r.addWeapon("bow", 5);
    });

    define("elf", "human", [](Race& r) {
        r.raceID = RaceID::Elf;
        r.color = Toolbox::makeColor("#94E032");
        r.icon = "iconElves";
        r.nameLocale = "Elves";
        r.bannerId = "elves";
        r.hateRaces = "orc,dwarf";
        r.buildRoads = false;
        r.preferred_weapons.clear();
        r.addWeapon("spear", 5);
        r.addWeapon("bow", 10);
        r.addWeapon("sword", 2);
    });

    // Leaves buildRoads as the humans have it, unlike orcs and elves, so dwarves build roads.
    define("dwarf", "human", [](Race& r) {
        r.raceID = RaceID::Dwarf;
        r.color = Toolbox::makeColor("#BC00B6");
        r.icon = "iconDwarf";
        r.nameLocale = "Dwarves";
        r.bannerId = "dwarves";
        r.hateRaces = "orc,elf";
        r.preferred_weapons.clear();
        r.addWeapon("hammer", 10);
        r.addWeapon("bow", 3);
        r.addWeapon("sword", 2);
    });
}

void RaceLibrary::clear() {
    // Otherwise the lists would still point to creatures of the old world.
    for (Race* race : list) race->units.clear();
}
