// The species of the civilised races, their children and their boats.
#include "assets/creatures/species/SpeciesRow.h"

void ActorStatsLibrary::defineCitizens() {
    // Base of the four races, and independent of `_mob`. It turns on `canTurnIntoZombie`, which is
    // why each race row gives a `zombieID`.
    define("_unit", [](ActorStats& s) {
        s.animation_walk = "walk_0,walk_1,walk_2,walk_3";
        s.animation_swim = "swim_0,swim_1,swim_2,swim_3";
        s.defaultWeapon = "hands";
        s.prefab = "p_unit";
        s.job = "unit";
        turnOn(s.use_items, s.canBeKilledByStuff, s.canBeKilledByDrawing, s.canAttackBuildings, s.unit,
               s.body_separate_part_head, s.body_separate_part_hands, s.swimToIsland, s.canBeMovedByPowers,
               s.canTurnIntoZombie, s.canBeInspected, s.needFood, s.diet_meat, s.updateZ, s.hideOnMinimap,
               s.inspect_home, s.effectDamage, s.flipAnimation, s.deathAnimationAngle);
        // A fallback that the four races replace with 30 to 50. The attack speed below does carry
        // through to humans, elves and orcs; dwarves lower it to 50.
        s.baseStats.speed = 100;
        s.baseStats.attackSpeed = 60;
    });

    define("unit_human", "_unit", [](ActorStats& s) {
        s.race = "human";
        s.maxAge = 70;
        s.zombieID = "zombie";
        s.icon = "iconHumans";
        s.color = Toolbox::makeColor("#005E72");
        s.baseStats.damage = 15;
        s.baseStats.speed = 40;
        s.baseStats.diplomacy = 5;
        s.baseStats.dodge = 5;
        s.baseStats.accuracy = 92;
    });

    define("unit_elf", "_unit", [](ActorStats& s) {
        s.race = "elf";
        s.maxAge = 200;
        s.zombieID = "zombie_elf";
        s.icon = "iconElves";
        s.color = Toolbox::makeColor("#005D00");
        s.baseStats.damage = 15;
        s.baseStats.speed = 50;
        s.baseStats.health = 120;
        s.baseStats.diplomacy = 8;
        s.baseStats.dodge = 10;
        s.baseStats.accuracy = 95;
        // Rules out `fat`, which names `weightless` as an opposite.
        s.addTraits({"weightless"});
    });

    define("unit_orc", "_unit", [](ActorStats& s) {
        s.race = "orc";
        s.maxAge = 50;
        s.zombieID = "zombie_orc";
        s.icon = "iconOrcs";
        s.color = Toolbox::makeColor("#2F5225");
        s.baseStats.damage = 18;
        s.baseStats.speed = 50;
        s.baseStats.health = 150;
        s.baseStats.armor = 3;
        s.baseStats.diplomacy = 1;
        // `savage` has a `sameTraitMod` of 5, so two orcs think 5 better of each other from the
        // start; `regeneration` adds nothing to opinion. `miner` does the same for dwarves.
        s.addTraits({"regeneration", "savage"});
    });

    define("unit_dwarf", "_unit", [](ActorStats& s) {
        s.race = "dwarf";
        s.maxAge = 110;
        s.zombieID = "zombie_dwarf";
        s.icon = "iconDwarf";
        s.color = Toolbox::makeColor("#828282");
        s.baseStats.damage = 22;
        s.baseStats.speed = 30;
        s.baseStats.health = 200;
        s.baseStats.armor = 4;
        s.baseStats.diplomacy = 4;
        s.baseStats.attackSpeed = 50;
        s.addTraits({"miner"});
    });

    // A child is built on its adult, so race, icon, `zombieID`, traits and fighting stats come
    // along, and a change to the adult reaches the child too. The four children follow the same
    // pattern.
    define("baby_human", "unit_human", [](ActorStats& s) {
        // Growing up takes longer the longer the race lives: 120 for orcs, 200 for humans, 250 for
        // dwarves and 400 for elves, against a `maxAge` of 50, 70, 110 and 200.
        s.timeToGrow = 200;
        s.animation_idle = 3;
        s.growIntoID = "unit_human";
        s.baby = true;
        // `_unit` has these on for the adults, so each child row has to turn them off again.
        turnOff(s.body_separate_part_head, s.body_separate_part_hands);
        s.baseStats.speed = 10;
        // Comes on top of the adult's traits: a young orc has `regeneration`, `savage` and
        // `peaceful`.
        s.addTraits({"peaceful"});
    });

    define("baby_elf", "unit_elf", [](ActorStats& s) {
        s.timeToGrow = 400;
        s.animation_idle = 3;
        s.growIntoID = "unit_elf";
        s.baby = true;
        turnOff(s.body_separate_part_head, s.body_separate_part_hands);
        s.baseStats.speed = 10;
        s.addTraits({"peaceful"});
    });

    define("baby_orc", "unit_orc", [](ActorStats& s) {
        s.timeToGrow = 120;
        s.animation_idle = 3;
        s.growIntoID = "unit_orc";
        s.baby = true;
        turnOff(s.body_separate_part_head, s.body_separate_part_hands);
        s.baseStats.speed = 10;
        s.addTraits({"peaceful"});
    });

    define("baby_dwarf", "unit_dwarf", [](ActorStats& s) {
        s.timeToGrow = 250;
        s.animation_idle = 3;
        s.growIntoID = "unit_dwarf";
        s.baby = true;
        turnOff(s.body_separate_part_head, s.body_separate_part_hands);
        s.baseStats.speed = 10;
        s.addTraits({"peaceful"});
    });
}

void ActorStatsLibrary::defineBoats() {
    // Shared by the three boats, which add a cost, speed, health and armor. Like the piranha, a
    // boat is a `waterCreature` that dies on the ground.
    define("_boat", [](ActorStats& s) {
        s.race = "boat";
        s.kingdom = "neutral_animals";
        s.prefab = "p_boat";
        s.inspectAvatarScale = 1;
        s.color = Toolbox::makeColor("#000000");
        turnOn(s.canBeKilledByStuff, s.canBeKilledByDrawing, s.skipFightLogic, s.canAttackBuildings, s.dieOnGround,
               s.waterCreature, s.isBoat, s.canBeMovedByPowers, s.canBeInspected, s.updateZ, s.hideOnMinimap,
               s.inspect_home, s.immune_to_injures, s.effectDamage, s.specialAnimation);
        turnOff(s.shadow, s.inspect_stats, s.inspect_children, s.inspect_kills, s.inspect_experience);
        s.baseStats.knockbackReduction = 0;
        s.baseStats.scale = 0.25f;
        // Keeps out `plague`, which names `immortal` as an opposite.
        s.addTraits({"immortal"});
    });

    define("boat_trading", "_boat", [](ActorStats& s) {
        // A resource that is not named keeps its default. The names must follow the order in which
        // the cost type declares them: wood, then metals, then gold.
        s.cost = {.wood = 10, .gold = 10};
        s.baseStats.speed = 140;
        s.baseStats.health = 1000;
        s.baseStats.armor = 50;
    });

    define("boat_transport", "_boat", [](ActorStats& s) {
        s.cost = {.wood = 5, .metals = 2, .gold = 20};
        // Slower than the trading boat, 120 against 140, but it bears more, with 1500 health
        // against 1000 and 60 armor against 50.
        s.baseStats.speed = 120;
        s.baseStats.health = 1500;
        s.baseStats.armor = 60;
    });

    define("boat_fishing", "_boat", [](ActorStats& s) {
        // The cheapest of the three, and also the slowest and the one with the least health; its
        // armor equals that of the trading boat.
        s.cost = {.wood = 5, .gold = 5};
        s.baseStats.speed = 60;
        s.baseStats.health = 500;
        s.baseStats.armor = 50;
    });
}
