// The species that run no job: a component of their own steers them.
#include "assets/creatures/species/SpeciesRow.h"

// A row without a parent id has no other species to inherit from, so it must switch on all that it
// needs. Each such row, in this method and in defineGiants, turns on skipFightLogic, ignoreJobs
// and ignoreTileSpeedMod and names a prefab. A new species that is steered by its own component
// should do the same.
void ActorStatsLibrary::defineWalkers() {
    // The other three ants, the sand spider and the worm inherit from this row, so it has to stay
    // above them, and a change here reaches all five.
    define("antBlack", [](ActorStats& s) {
        s.race = "special";
        s.kingdom = "ants";
        s.animation_walk = "walk_0,walk_1,walk_2";
        s.animation_walk_speed = 0.03f;
        s.animation_swim_speed = 0.12f;
        s.texture_path = "t_antBlack";
        s.prefab = "p_unit";
        s.color = Toolbox::makeColor("#000000");
        turnOn(s.canBeKilledByStuff, s.canBeKilledByDrawing, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs,
               s.canBeMovedByPowers, s.updateZ, s.hideOnMinimap, s.effectDamage, s.flipAnimation);
        s.baseStats.knockback = 0;
        s.baseStats.knockbackReduction = 0;
        s.addTraits({"strong_minded"});
        // Flags are assigned, which replaces the whole list, whereas addTraits extends the traits
        // that are already there.
        s.flags = {"ant"};
    });

    define("antGreen", "antBlack", [](ActorStats& s) {
        s.texture_path = "t_antGreen";
        s.color = Toolbox::makeColor("#007F0E");
    });

    define("antBlue", "antBlack", [](ActorStats& s) {
        s.texture_path = "t_antBlue";
        s.color = Toolbox::makeColor("#0094FF");
    });

    define("antRed", "antBlack", [](ActorStats& s) {
        s.texture_path = "t_antRed";
        s.color = Toolbox::makeColor("#FF2511");
    });

    define("sandSpider", "antBlack", [](ActorStats& s) {
        s.texture_path = "t_sandSpider";
        s.color = Toolbox::makeColor("#2D2D2D");
        // The black ant sets no speed, so the coloured ants keep the default one. Only the sand
        // spider and the worm, among its children, set their own.
        s.baseStats.speed = 100;
    });

    define("worm", "antBlack", [](ActorStats& s) {
        s.animation_walk = "walk_0";
        s.texture_path = "t_worm";
        // The right-hand side reads the colour inherited from the black ant, so the worm gets the
        // same black with an alpha of 0, which is fully transparent. If the parent's colour
        // changes, this one follows.
        s.color = s.color.withAlpha(0);
        // The parent turned canBeMovedByPowers on, so leaving it out of a list is not enough: an
        // inherited switch stays on until a child turns it off.
        turnOff(s.shadow, s.canBeMovedByPowers);
        s.baseStats.speed = 100;
        s.addTraits({"fire_proof"});
    });

    // The animation values repeat those of the black ant, but this row does not inherit from it,
    // so a change there has to be made here as well. It also leaves canBeKilledByStuff alone,
    // which the ants turn on.
    define("printer", [](ActorStats& s) {
        s.race = "nature";
        s.kingdom = "nature";
        s.animation_walk = "walk_0,walk_1,walk_2";
        s.animation_walk_speed = 0.03f;
        s.animation_swim_speed = 0.12f;
        s.texture_path = "t_printer";
        s.prefab = "p_unit";
        turnOn(s.canBeKilledByDrawing, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs, s.updateZ, s.hideOnMinimap,
               s.effectDamage, s.flipAnimation, s.skipSave);
        s.baseStats.speed = 10000;
        s.baseStats.health = 1;
        s.flags = {"ant"};
    });

    define("tentacle", [](ActorStats& s) {
        s.race = "special";
        s.kingdom = "nature";
        s.animation_walk = "walk_0";
        s.texture_path = "t_tentacle";
        s.prefab = "p_unit";
        turnOn(s.canBeKilledByDrawing, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs, s.updateZ, s.hideOnMinimap,
               s.effectDamage, s.flipAnimation, s.skipSave);
        // The switches turned on above are the same nine as the printer's. These two are what sets
        // the tentacle apart: it casts no shadow and is not counted as a unit.
        turnOff(s.shadow, s.countAsUnit);
        s.baseStats.speed = 70;
        s.baseStats.health = 1;
        s.baseStats.attackSpeed = 100;
        s.baseStats.knockback = 0.6f;
        s.addTraits({"immortal", "strong_minded"});
        s.flags = {"ant"};
    });
}

// The species above share the prefab "p_unit", while each one here names its own, so a new giant
// needs a prefab too. Decide about skipSave for each row: the dragon and the UFO leave it alone,
// as the black ant does, and the other parentless rows here turn it on.
void ActorStatsLibrary::defineGiants() {
    define("dragon", [](ActorStats& s) {
        s.race = "dragon";
        s.kingdom = "dragons";
        s.actorSize = ActorSize::Huge;
        s.prefab = "p_dragon";
        s.zombieID = "zombie_dragon";
        s.inspectAvatarScale = 1.5f;
        s.icon = "iconDragon";
        turnOn(s.canBeKilledByStuff, s.canBeKilledByDrawing, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs,
               s.canBeMovedByPowers, s.canTurnIntoZombie, s.hideFavoriteIcon, s.canBeInspected, s.updateZ,
               s.effectDamage, s.specialAnimation, s.flipAnimation, s.specialDeadAnimation);
        s.baseStats.damage = 80;
        s.baseStats.speed = 60;
        s.baseStats.health = 1000;
        s.baseStats.size = 2;
        s.baseStats.attackSpeed = 100;
        s.baseStats.knockback = 0.6f;
        s.baseStats.knockbackReduction = 0;
        s.baseStats.scale = 0.3f;
        s.addTraits({"immortal", "regeneration", "strong_minded", "fire_proof", "fire_blood"});
    });

    define("zombie_dragon", "dragon", [](ActorStats& s) {
        s.setZombie();
        s.prefab = "p_zombie_dragon";
        // Since addTraits can only add, the dragon's fire traits have to be taken out by name. Of
        // the five inherited traits "immortal", "regeneration" and "strong_minded" remain, and the
        // two acid traits take the place of the two fire ones. If the dragon gains another fire
        // trait, it needs a removal here.
        s.removeTrait("fire_proof");
        s.removeTrait("fire_blood");
        s.addTraits({"acid_blood", "acid_proof"});
    });

    define("UFO", [](ActorStats& s) {
        s.race = "ufo";
        s.kingdom = "aliens";
        s.actorSize = ActorSize::Huge;
        s.prefab = "p_ufo";
        s.icon = "iconUfo";
        // The UFO flies without updateZ, and so does santa, while the tornado turns on both, so
        // neither switch implies the other.
        turnOn(s.canBeKilledByStuff, s.canBeKilledByDrawing, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs,
               s.flying, s.canBeMovedByPowers, s.hideFavoriteIcon, s.canBeInspected, s.effectDamage, s.specialAnimation,
               s.specialDeadAnimation, s.dieByLightning);
        s.baseStats.damage = 80;
        s.baseStats.speed = 200;
        s.baseStats.health = 500;
        s.baseStats.attackSpeed = 100;
        s.baseStats.knockback = 0.6f;
        s.baseStats.scale = 0.3f;
        s.addTraits({"immortal", "strong_minded"});
    });

    // The only number set is the scale. Damage, speed and health keep the defaults of the stats,
    // so changing those defaults changes the boulder.
    define("boulder", [](ActorStats& s) {
        s.race = "nature";
        s.kingdom = "nature";
        s.prefab = "p_boulder";
        turnOn(s.canBeKilledByDrawing, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs, s.canBeMovedByPowers,
               s.updateZ, s.effectDamage, s.specialAnimation, s.specialDeadAnimation, s.skipSave);
        s.baseStats.scale = 0.3f;
    });

    define("tornado", [](ActorStats& s) {
        s.race = "nature";
        s.kingdom = "nature";
        s.prefab = "p_tornado";
        turnOn(s.canBeKilledByDrawing, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs, s.flying,
               s.canBeMovedByPowers, s.updateZ, s.specialAnimation, s.flipAnimation, s.specialDeadAnimation,
               s.skipSave);
        s.baseStats.damage = 7;
        s.baseStats.speed = 50;
        s.baseStats.attackSpeed = 100;
        s.baseStats.scale = 1;
        s.addTraits({"strong_minded"});
    });

    define("giantCrab", [](ActorStats& s) {
        s.race = "crab";
        s.kingdom = "crab";
        s.actorSize = ActorSize::Huge;
        s.prefab = "p_giantCrab";
        turnOn(s.canBeKilledByDrawing, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs, s.updateZ,
               s.specialAnimation, s.specialDeadAnimation, s.skipSave);
        // These three are cleared by name because a switch that is merely left out keeps its
        // default. The crab has five times the dragon's health, 5000 against 1000, but a damage of
        // only 7 against 80.
        turnOff(s.shadow, s.hit_fx_alternative_offset, s.canLevelUp);
        s.baseStats.damage = 7;
        s.baseStats.speed = 50;
        s.baseStats.health = 5000;
        s.baseStats.size = 8;
        s.baseStats.attackSpeed = 100;
        s.baseStats.scale = 0.25f;
        s.addTraits({"strong_minded"});
    });

    define("godFinger", [](ActorStats& s) {
        s.race = "special";
        s.kingdom = "nature";
        s.actorSize = ActorSize::Huge;
        s.prefab = "p_godFinger";
        // This is the one parentless row here without canBeKilledByDrawing. It also pairs
        // specialAnimation with deathAnimationAngle, where the other rows that use
        // specialAnimation turn on specialDeadAnimation.
        turnOn(s.canBeKilledByStuff, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs, s.canBeMovedByPowers,
               s.updateZ, s.effectDamage, s.specialAnimation, s.deathAnimationAngle, s.skipSave);
        s.dieInLava = false;
        s.baseStats.health = 30;
        s.baseStats.scale = 0.3f;
        s.addTraits({"strong_minded", "fire_proof"});
    });

    define("santa", [](ActorStats& s) {
        s.race = "special";
        s.kingdom = "santa";
        s.prefab = "p_santa";
        // Santa uses none of the special animation switches, although he has a prefab of his own.
        // Like the UFO, he flies and dies by lightning.
        turnOn(s.canBeKilledByDrawing, s.ignoreTileSpeedMod, s.skipFightLogic, s.ignoreJobs, s.flying,
               s.canBeMovedByPowers, s.effectDamage, s.dieByLightning, s.skipSave);
        s.baseStats.speed = 60;
        s.baseStats.health = 50;
        s.baseStats.size = 2;
        s.addTraits({"strong_minded"});
    });
}
