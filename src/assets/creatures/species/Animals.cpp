// The templates of the wild species, and the small animals.
#include "assets/creatures/species/SpeciesRow.h"

// Rows that are built on by others. A row names its base by id and changes what differs, so a base
// stands above the rows that use it, and these templates have to be in place before
// `defineAnimals` builds on them.
void ActorStatsLibrary::defineTemplates() {
    define("_mob", [](ActorStats& s) {
        s.animation_walk = "walk_0,walk_1,walk_2,walk_2,walk_1";
        s.animation_walk_speed = 0.03f;
        s.animation_swim = "swim_0,swim_1,swim_1,swim_2";
        s.animation_swim_speed = 0.12f;
        s.prefab = "p_unit";
        s.job = "random_move";
        turnOn(s.canBeKilledByStuff, s.canBeKilledByDrawing, s.canAttackBuildings, s.swimToIsland, s.canBeMovedByPowers,
               s.canBeInspected, s.updateZ, s.hideOnMinimap, s.effectDamage, s.flipAnimation, s.deathAnimationAngle);
    });

    // Replaces the job of `_mob` and keeps the rest, including `canAttackBuildings`, which a
    // species that should leave buildings alone has to turn off again, as `rat` does.
    define("_animal", "_mob", [](ActorStats& s) {
        s.defaultWeapon = "jaws";
        s.maxAge = 40;
        s.job = "animal";
        turnOn(s.animal, s.procreate, s.needFood, s.source_meat);
    });

    // Has no base and repeats the animations and most flags of `_mob`, so a change to `_mob` does
    // not reach the species built on this one. Unlike `_animal` it turns on neither
    // `canAttackBuildings` nor `source_meat`, and it names no weapon.
    define("_peacefulAnimal", [](ActorStats& s) {
        s.kingdom = "neutral_animals";
        s.animation_walk = "walk_0,walk_1,walk_2,walk_2,walk_1";
        s.animation_walk_speed = 0.03f;
        s.animation_swim = "swim_0,swim_1,swim_1,swim_2";
        s.animation_swim_speed = 0.12f;
        s.maxAge = 40;
        s.prefab = "p_unit";
        s.job = "animal";
        turnOn(s.canBeKilledByStuff, s.canBeKilledByDrawing, s.animal, s.swimToIsland, s.procreate,
               s.canBeMovedByPowers, s.canBeInspected, s.needFood, s.updateZ, s.hideOnMinimap, s.effectDamage,
               s.flipAnimation, s.deathAnimationAngle);
        s.baseStats.damage = 1;
        s.addTraits({"peaceful"});
    });

    define("_carnivore", "_animal", [](ActorStats& s) { turnOn(s.diet_meat, s.diet_meat_insect); });

    // `source_meat` is not on in this line of templates, so `sheep`, `chicken` and `rabbit` turn
    // it on themselves. Insects are part of the diet here too.
    define("_herbivore", "_peacefulAnimal", [](ActorStats& s) {
        turnOn(s.diet_berries, s.diet_crops, s.diet_flowers, s.diet_grass, s.diet_meat_insect);
    });

    // Takes plants and meat but not `diet_grass`, which `_herbivore` has.
    define("_omnivore", "_animal", [](ActorStats& s) {
        turnOn(s.diet_berries, s.diet_crops, s.diet_flowers, s.diet_meat, s.diet_meat_insect);
    });
}

void ActorStatsLibrary::defineAnimals() {
    define("sheep", "_herbivore", [](ActorStats& s) {
        s.race = "sheep";
        s.playRandomSound_id = "sheep";
        s.texture_path = "t_sheep";
        s.job = "animal_herd";
        s.icon = "iconSheep";
        s.color = Toolbox::makeColor("#D7D7D7");
        turnOn(s.playRandomSound, s.source_meat);
        // Sets single fields, so the other stats of the base stay. Assigning a whole `BaseStats`,
        // as the trait table does, would reset them.
        s.baseStats.damage = 5;
        s.baseStats.speed = 60;
    });

    define("fairy", "_peacefulAnimal", [](ActorStats& s) {
        s.race = "fairy";
        s.actorSize = ActorSize::VerySmall;
        s.animation_walk = "walk_0,walk_1,walk_2,walk_3";
        s.maxAge = 0;
        s.texture_path = "t_fairy";
        s.icon = "iconFairy";
        s.color = Toolbox::makeColor("#23F3FF");
        turnOn(s.hovering, s.disableJumpAnimation, s.animationAlwaysLooped, s.createFlowerOnDeath);
        // Both were turned on by `_peacefulAnimal`, so leaving them out of the row would not be
        // enough.
        turnOff(s.procreate, s.needFood);
        s.baseStats.damage = 5;
        s.baseStats.speed = 35;
        s.baseStats.health = 10;
        // `immune` keeps out `infected` and `plague`; `energized` brings 10 speed through its own
        // stats.
        s.addTraits({"healing_aura", "immune", "immortal", "energized"});
    });

    // A template of its own, with nothing taken from `_mob` or `_peacefulAnimal`. An insect dies
    // in water where those swim to an island, and it turns on neither `procreate` nor `needFood`.
    // It yields `source_meat_insect` in place of `source_meat`.
    define("_insect", [](ActorStats& s) {
        s.race = "insect";
        s.kingdom = "neutral_animals";
        s.actorSize = ActorSize::Tiny;
        s.animation_walk = "walk_0,walk_1,walk_2,walk_2,walk_1";
        s.animation_walk_speed = 0.03f;
        s.animation_swim = "swim_0,swim_1,swim_1,swim_2";
        s.animation_swim_speed = 0.12f;
        s.prefab = "p_unit";
        s.job = "animal";
        s.maxRandomAmount = 5;
        s.color = Toolbox::makeColor("#23F3FF");
        turnOn(s.canBeKilledByStuff, s.canBeKilledByDrawing, s.animal, s.dieInWater, s.canBeMovedByPowers,
               s.canBeInspected, s.source_meat_insect, s.updateZ, s.hideOnMinimap, s.effectDamage, s.flipAnimation,
               s.deathAnimationAngle);
        s.baseStats.damage = 1;
        s.baseStats.speed = 3;
        s.baseStats.health = 1;
        s.addTraits({"peaceful"});
    });

    define("_flying_insect", "_insect", [](ActorStats& s) {
        turnOn(s.hovering, s.disableJumpAnimation, s.animationAlwaysLooped, s.skipSave);
        // Undoes two flags of `_insect`. `bee` and `butterfly` turn `flipAnimation` on again,
        // while `fly` leaves it off.
        turnOff(s.dieInWater, s.flipAnimation);
    });

    define("bee", "_flying_insect", [](ActorStats& s) {
        s.animation_walk = "walk_0,walk_1";
        s.texture_path = "t_bee";
        s.hovering_max = 1;
        s.job = "bee";
        s.icon = "iconBee";
        s.flipAnimation = true;
        s.baseStats.damage = 5;
        s.baseStats.speed = 15;
        s.baseStats.health = 10;
    });

    // Everything but the texture comes from the templates: damage 1, speed 3 and health 1.
    define("fly", "_flying_insect", [](ActorStats& s) { s.texture_path = "t_fly"; });

    define("butterfly", "_flying_insect", [](ActorStats& s) {
        s.texture_path = "t_butterfly";
        s.icon = "iconButterfly";
        s.maxRandomAmount = 6;
        turnOn(s.flipAnimation, s.createFlowerOnDeath);
        s.baseStats.speed = 15;
        s.baseStats.health = 10;
    });

    define("grasshopper", "_insect", [](ActorStats& s) {
        s.texture_path = "t_grasshopper";
        s.shadow = false;
    });

    define("beetle", "_insect", [](ActorStats& s) {
        s.texture_path = "t_beetle";
        s.disableJumpAnimation = true;
        s.shadow = false;
    });

    // An egg neither walks nor fights: it has one frame, a speed of 0 and `skipFightLogic`. The
    // species row adds what it hatches into.
    define("_egg", [](ActorStats& s) {
        s.kingdom = "neutral_animals";
        s.animation_walk = "walk_0";
        s.prefab = "p_unit";
        turnOn(s.canBeKilledByStuff, s.canBeKilledByDrawing, s.skipFightLogic, s.egg, s.canBeMovedByPowers,
               s.canBeInspected, s.source_meat, s.updateZ, s.hideOnMinimap, s.effectDamage, s.specialAnimation,
               s.deathAnimationAngle);
        s.inspect_stats = false;
        s.baseStats.damage = 0;
        s.baseStats.speed = 0;
        s.baseStats.health = 1;
        s.baseStats.accuracy = 0;
        // Between them these keep an egg from gaining `madness`, `infected` and `plague`, whose
        // rows name them as opposites.
        s.addTraits({"strong_minded", "immune"});
        s.flags = {"egg"};
    });

    define("egg_chicken", "_egg", [](ActorStats& s) {
        s.race = "chicken";
        s.actorSize = ActorSize::VerySmall;
        s.texture_path = "t_egg_chicken";
        // First step of a ring: `egg_chicken` grows into `chick`, that into `chicken`, and
        // `chicken` names this egg in `eggStatsID`. The links are plain ids, so they may point at
        // rows further down, but renaming one means changing the others.
        s.growIntoID = "chick";
        s.color = Toolbox::makeColor("#E5E5B8");
    });

    define("chicken", "_herbivore", [](ActorStats& s) {
        s.race = "chicken";
        s.actorSize = ActorSize::VerySmall;
        s.texture_path = "t_chicken";
        s.eggStatsID = "egg_chicken";
        s.icon = "iconChicken";
        s.color = Toolbox::makeColor("#DEDAC4");
        turnOn(s.layEggs, s.source_meat);
        s.baseStats.damage = 4;
        s.baseStats.speed = 20;
        s.baseStats.health = 50;
        s.addTraits({"weightless"});
    });

    define("chick", "chicken", [](ActorStats& s) {
        s.timeToGrow = 100;
        s.texture_path = "t_chick";
        s.growIntoID = "chicken";
        s.baby = true;
        // The base is the adult, so whatever a chick must not do has to be turned off here;
        // otherwise it would breed and lay eggs.
        turnOff(s.procreate, s.layEggs);
        s.baseStats.damage = 1;
        s.baseStats.speed = 10;
        s.baseStats.health = 20;
    });

    define("rat", "_omnivore", [](ActorStats& s) {
        s.race = "rat";
        s.kingdom = "rats";
        s.actorSize = ActorSize::VerySmall;
        s.texture_path = "t_rat";
        s.maxRandomAmount = 5;
        s.color = Toolbox::makeColor("#2D2D2D");
        // Goes by race, and `ratKing` has the race `rat` as well, so the two count as the same
        // race.
        s.diet_meat_same_race = true;
        // On in `_mob`, and passed down through `_animal` and `_omnivore`.
        s.canAttackBuildings = false;
        s.baseStats.damage = 2;
        s.baseStats.speed = 30;
        s.baseStats.health = 10;
        s.addTraits({"rat", "immune"});
    });

    define("ratKing", "_omnivore", [](ActorStats& s) {
        s.race = "rat";
        s.kingdom = "rats";
        s.actorSize = ActorSize::Small;
        // Replaces the 40 of `_animal`. The king does not breed either, as `procreate` is turned
        // off below.
        s.maxAge = 1000;
        s.texture_path = "t_ratKing";
        s.icon = "iconRatKing";
        s.color = Toolbox::makeColor("#2D2D2D");
        s.diet_meat_same_race = true;
        turnOff(s.canAttackBuildings, s.procreate);
        s.baseStats.damage = 5;
        s.baseStats.speed = 30;
        s.baseStats.health = 50;
        s.addTraits({"weightless", "ratKing", "immune"});
    });

    define("cat", "_carnivore", [](ActorStats& s) {
        s.race = "cat";
        s.kingdom = "neutral_animals";
        s.actorSize = ActorSize::Small;
        s.defaultWeapon = "claws";
        s.texture_path = "t_cat";
        s.zombieID = "zombie_cat";
        s.icon = "iconCat";
        s.color = Toolbox::makeColor("#C2974E");
        // Goes with `zombieID`. The animal templates do not turn it on, so another animal that
        // should rise as a zombie needs both lines and a zombie row like the next one.
        s.canTurnIntoZombie = true;
        s.baseStats.damage = 4;
        s.baseStats.speed = 30;
        s.baseStats.health = 99;
        s.addTraits({"weightless"});
    });

    // Built on the living cat, so a change to that row carries over to whatever `setZombie` leaves
    // alone. The texture is given after that call.
    define("zombie_cat", "cat", [](ActorStats& s) {
        s.setZombie();
        s.texture_path = "t_zombie_cat";
    });

    define("rabbit", "_herbivore", [](ActorStats& s) {
        s.race = "rabbit";
        s.actorSize = ActorSize::VerySmall;
        s.texture_path = "t_rabbit";
        s.icon = "iconRabbit";
        s.color = Toolbox::makeColor("#D3D6D1");
        s.source_meat = true;
        s.baseStats.speed = 20;
        s.addTraits({"weightless"});
    });

    // Built on `_mob` and not on `_animal`, so `animal`, `procreate` and `needFood` are not turned
    // on and no `maxAge` comes along.
    define("piranha", "_mob", [](ActorStats& s) {
        s.race = "piranha";
        s.kingdom = "piranhas";
        s.actorSize = ActorSize::Small;
        s.texture_path = "t_piranha";
        s.job = "random_swim";
        s.icon = "iconPiranha";
        s.color = Toolbox::makeColor("#3483B6");
        turnOn(s.dieOnGround, s.waterCreature, s.diet_meat);
        // `_mob` has both on. A creature that dies on the ground must not head for an island.
        turnOff(s.canAttackBuildings, s.swimToIsland);
        s.baseStats.damage = 20;
        s.baseStats.speed = 30;
        s.baseStats.attackSpeed = 200;
        s.baseStats.knockback = 0.5f;
        s.addTraits({"immortal"});
    });
}
