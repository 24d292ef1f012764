// The species that a town has to fear: beasts, bandits, monsters and the undead.
#include "assets/creatures/species/SpeciesRow.h"

// Each row names a parent, starts from that parent's stats and changes only what differs. A parent
// stands above its children: "bear" before "zombie_bear", "wolf" before "zombie_wolf", and
// "zombie" before its orc, dwarf and elf forms. Keep that order when adding or moving a row, and
// remember that a change to a parent reaches its children too.
void ActorStatsLibrary::defineMobs() {
    define("bandit", "_mob", [](ActorStats& s) {
        s.race = "bandit";
        s.kingdom = "bandits";
        s.texture_heads = "t_bandit_heads";
        s.texture_path = "t_bandit";
        // Only the id is stored here, so it may name the "zombie" row, which comes further down.
        // It works together with canTurnIntoZombie: each row in this method that sets zombieID
        // also turns that switch on.
        s.zombieID = "zombie";
        s.icon = "iconBandit";
        // These are ids from the item tables, and every pairing of the two lists exists there:
        // spear, sword and bow each accept the seven metals, bronze, steel and iron among them,
        // and each metal has a row among the weapon materials. Check both tables before adding a
        // name to either list.
        s.defaultWeapons = {"spear", "sword", "bow"};
        s.defaultWeaponsMaterial = {"bronze", "steel", "iron"};
        s.color = Toolbox::makeColor("#4A3F35");
        // turnOn takes the fields by reference and so writes into this row's own stats. Switches
        // that are not named keep the value from "_mob". In this method use_items comes together
        // with separate hands, and a separate head with a texture_heads.
        turnOn(s.use_items, s.body_separate_part_head, s.body_separate_part_hands, s.canTurnIntoZombie);
        s.baseStats.speed = 60;
        s.baseStats.attackSpeed = 100;
        s.addTraits({"bomberman", "pyromaniac"});
    });

    define("snowman", "_mob", [](ActorStats& s) {
        s.race = "snowman";
        s.kingdom = "snowman";
        // The snowball is a kind of the "_range" family with a range of 22, so the snowman fights
        // from a distance, while the bear's claws are a melee kind.
        s.defaultWeapon = "snowball";
        s.texture_path = "t_snowman";
        s.icon = "iconSnowman";
        s.color = Toolbox::makeColor("#FFFFFF");
        s.dieInWater = true;
        s.baseStats.speed = 30;
        s.baseStats.attackSpeed = 70;
        s.addTraits({"immortal", "regeneration", "cold_aura", "fat"});
    });

    define("bear", "_carnivore", [](ActorStats& s) {
        s.race = "bear";
        s.kingdom = "bears";
        s.actorSize = ActorSize::Big;
        s.defaultWeapon = "claws";
        s.texture_path = "t_bear";
        s.zombieID = "zombie_bear";
        s.icon = "iconBear";
        s.color = Toolbox::makeColor("#6C522D");
        turnOn(s.canTurnIntoZombie, s.diet_berries);
        s.canAttackBuildings = false;
        s.baseStats.damage = 25;
        s.baseStats.speed = 60;
        s.baseStats.health = 110;
        s.baseStats.targets = 2;
        s.baseStats.attackSpeed = 200;
        s.baseStats.knockback = 1.2f;
        s.baseStats.knockbackReduction = 0.8f;
        s.addTraits({"strong"});
    });

    define("zombie_bear", "bear", [](ActorStats& s) {
        // This runs on stats that already hold the bear's values. The texture is assigned
        // afterwards, so it stands whatever setZombie writes. The row itself does not touch damage
        // 25, health 110 or the other inherited numbers.
        s.setZombie();
        s.texture_path = "t_zombie_bear";
    });

    define("wolf", "_carnivore", [](ActorStats& s) {
        s.race = "wolf";
        s.kingdom = "wolves";
        s.playRandomSound_id = "wolf";
        s.texture_path = "t_wolf";
        s.zombieID = "zombie_wolf";
        s.job = "animal_herd";
        s.icon = "iconWolf";
        s.color = Toolbox::makeColor("#393939");
        turnOn(s.playRandomSound, s.canTurnIntoZombie, s.diet_meat_same_race);
        s.canAttackBuildings = false;
        s.baseStats.damage = 15;
        s.baseStats.speed = 70;
        s.baseStats.attackSpeed = 100;
        s.baseStats.knockback = 0.8f;
    });

    define("zombie_wolf", "wolf", [](ActorStats& s) {
        s.setZombie();
        s.texture_path = "t_zombie_wolf";
    });

    define("demon", "_mob", [](ActorStats& s) {
        s.race = "demon";
        s.kingdom = "demons";
        s.animation_walk = "walk_0,walk_1,walk_2,walk_3";
        s.animation_swim = "swim_0,swim_1,swim_2,swim_3";
        s.texture_heads = "t_demon_heads";
        s.texture_path = "t_demon";
        s.zombieID = "zombie";
        s.job = "move_mob";
        s.icon = "iconDemon";
        s.color = Toolbox::makeColor("#EE3A42");
        turnOn(s.body_separate_part_head, s.dieInWater, s.canTurnIntoZombie);
        // Lava and water are separate switches: the demon is spared by the first, in line with its
        // "fire_proof" trait, but dies in the second, which was turned on just above.
        s.dieInLava = false;
        s.baseStats.damage = 40;
        s.baseStats.speed = 60;
        s.baseStats.health = 120;
        s.baseStats.targets = 2;
        s.baseStats.attackSpeed = 130;
        s.addTraits({"immortal", "regeneration", "burning_feet", "fire_blood", "fire_proof"});
    });

    // The bandit, the demon and the walker name this row as their zombieID, and three rows below
    // inherit from it, so a change here shows in many places. The orc form, for example, keeps
    // damage 24, speed 10 and health 150, and differs only in its textures and traits.
    define("zombie", "_mob", [](ActorStats& s) {
        // The row assigns no race or kingdom of its own, unlike the other direct children of
        // "_mob" in this method.
        s.setZombie();
        s.animation_walk = "walk_0,walk_1,walk_2,walk_3";
        s.animation_swim = "swim_0,swim_1,swim_2,swim_3";
        s.texture_heads = "t_zombie_human_heads";
        s.texture_path = "t_zombie_human";
        s.job = "move_mob";
        s.icon = "iconZombie";
        s.color = Toolbox::makeColor("#24803E");
        turnOn(s.use_items, s.body_separate_part_head, s.body_separate_part_hands, s.disableJumpAnimation);
        s.canAttackBuildings = false;
        s.baseStats.damage = 24;
        s.baseStats.speed = 10;
        s.baseStats.health = 150;
        s.baseStats.attackSpeed = 110;
    });

    define("zombie_orc", "zombie", [](ActorStats& s) {
        // The parent turns on body_separate_part_head, so head and body come from two textures.
        // Both have to be replaced together, or the orc would keep the human zombie's head or
        // body.
        s.texture_heads = "t_zombie_orc_heads";
        s.texture_path = "t_zombie_orc";
        s.addTraits({"regeneration", "savage"});
    });

    define("zombie_dwarf", "zombie", [](ActorStats& s) {
        s.texture_heads = "t_zombie_dwarf_heads";
        s.texture_path = "t_zombie_dwarf";
        s.addTraits({"miner"});
    });

    define("zombie_elf", "zombie", [](ActorStats& s) {
        s.texture_heads = "t_zombie_elf_heads";
        s.texture_path = "t_zombie_elf";
        s.addTraits({"weightless"});
    });

    // The skeleton counts as undead without calling setZombie: race and kingdom are written out by
    // hand, and the row sets neither zombieID nor canTurnIntoZombie.
    define("skeleton", "_mob", [](ActorStats& s) {
        s.race = "undead";
        s.kingdom = "undead";
        s.animation_walk = "walk_0,walk_1,walk_2,walk_3";
        s.animation_swim = "swim_0,swim_1,swim_2,swim_3";
        s.texture_heads = "t_skeleton_heads";
        s.texture_path = "t_skeleton";
        s.job = "move_mob";
        s.icon = "iconSkeleton";
        s.defaultWeapons = {"spear", "sword", "bow"};
        s.defaultWeaponsMaterial = {"bronze", "steel", "iron"};
        s.color = Toolbox::makeColor("#FFFFFF");
        turnOn(s.use_items, s.body_separate_part_head, s.body_separate_part_hands, s.disableJumpAnimation);
        s.baseStats.speed = 30;
        s.baseStats.health = 60;
        s.baseStats.attackSpeed = 40;
        s.addTraits({"immortal", "weightless"});
    });

    define("walker", "_mob", [](ActorStats& s) {
        s.race = "walker";
        s.kingdom = "walkers";
        s.animation_walk = "walk_0,walk_1,walk_2,walk_3";
        s.animation_swim = "swim_0,swim_1,swim_2,swim_3";
        s.texture_heads = "t_walker_heads";
        s.texture_path = "t_walker";
        s.zombieID = "zombie";
        s.job = "move_mob";
        s.icon = "iconWalker";
        s.color = Toolbox::makeColor("#90D2D4");
        turnOn(s.body_separate_part_head, s.canTurnIntoZombie);
        s.baseStats.damage = 40;
        s.baseStats.speed = 20;
        s.baseStats.targets = 2;
        s.baseStats.attackSpeed = 160;
        s.addTraits({"immortal", "regeneration", "cold_aura", "weightless"});
    });

    define("livingPlants", "_mob", [](ActorStats& s) {
        s.race = "livingPlants";
        // The race and the kingdom are spelled differently, "livingPlants" against
        // "living_plants", so one cannot be copied into the other. The living house follows the
        // same pattern.
        s.kingdom = "living_plants";
        s.actorSize = ActorSize::Big;
        s.inspectAvatarScale = 1;
        s.icon = "iconLivingPlants";
        s.color = Toolbox::makeColor("#115D11");
        turnOn(s.rotatingAnimation, s.dieInWater);
        s.baseStats.damage = 30;
        s.baseStats.speed = 10;
        s.baseStats.health = 300;
        s.baseStats.targets = 3;
        s.baseStats.attackSpeed = 70;
        s.baseStats.knockback = 1.2f;
        s.baseStats.knockbackReduction = 0.1f;
        s.baseStats.scale = 0.25f;
        s.addTraits({"immortal", "regeneration"});
    });

    define("livingHouse", "_mob", [](ActorStats& s) {
        s.race = "livingHouse";
        s.kingdom = "living_houses";
        s.actorSize = ActorSize::Big;
        s.inspectAvatarScale = 1;
        s.icon = "iconLivingHouse";
        s.color = Toolbox::makeColor("#24803E");
        turnOn(s.rotatingAnimation, s.dieInWater);
        s.baseStats.damage = 50;
        s.baseStats.speed = 10;
        // The house outlasts the plants by its health, 500 against 300, and by its armor of 1, but
        // it does not get their "regeneration" trait.
        s.baseStats.health = 500;
        s.baseStats.armor = 1;
        s.baseStats.targets = 3;
        s.baseStats.attackSpeed = 60;
        s.baseStats.knockback = 1.4f;
        s.baseStats.knockbackReduction = 0.1f;
        s.baseStats.scale = 0.25f;
        s.addTraits({"immortal"});
    });
}
