/*
 * Fills the table of terrain presets and publishes each row through a pointer in
 * `TerraformPreset`, so that callers can use a preset without a lookup by id. Rows set only what
 * differs from the defaults in `TerraformOptions`, and several blasts are copies of an earlier
 * blast with a few changes. Changing "grenade" or "bomb" therefore changes the rows cloned from
 * them as well, except where these set their own value.
 */
#include "assets/TerraformOptions.h"

// The pointers are looked up last, since a row that is not yet in the table would leave its
// pointer null.
void TerraformList::init() {
    addTileChanges();
    addBlasts();
    findPresets();
}

void TerraformList::addTileChanges() {
    define("tumor_attack", [](TerraformOptions& t) {
        t.flash = true;
        t.destroyBuildings = true;
        // Spares the tumors' own buildings from the attack.
        t.ignoreKingdoms = {"tumor"};
    });
    define("destroy", [](TerraformOptions& t) {
        t.flash = true;
        t.destroyBuildings = true;
        t.removeBorders = true;
    });
    define("destroy_life", [](TerraformOptions& t) {
        t.flash = true;
        t.destroyBuildings = true;
        t.removeBuilding = true;
        t.removeBorders = true;
        t.removeTornado = true;
        // Limits the destruction to tumor buildings, although the flags above read as if every
        // building fell.
        t.destroyOnly = {RaceID::Tumor};
    });
    // No preset clears lava from a tile, so "earthquake" and "removeLava" keep no flag for it.
    define("earthquake", [](TerraformOptions& t) {
        t.destroyBuildings = true;
        t.removeBuilding = true;
    });
    define("road", [](TerraformOptions& t) {
        t.flash = true;
        t.destroyBuildings = true;
        t.removeBuilding = true;
        // A new road clears away nature, such as trees, and leaves the buildings of other races
        // standing.
        t.destroyOnly = {RaceID::Nature};
    });
    define("flash", [](TerraformOptions& t) { t.flash = true; });
    // Like "destroy", but the buildings leave no ruins.
    define("grey_goo", [](TerraformOptions& t) {
        t.flash = true;
        t.destroyBuildings = true;
        t.removeBuilding = true;
        t.removeBorders = true;
    });
    // "grey_goo" without the loss of borders.
    define("remove", [](TerraformOptions& t) {
        t.flash = true;
        t.destroyBuildings = true;
        t.removeBuilding = true;
    });
    define("water_fill", [](TerraformOptions& t) {
        t.flash = true;
        t.destroyBuildings = true;
        t.removeBuilding = true;
        // Matched by building template, so these three survive the flooding whatever their
        // kingdom.
        t.ignoreBuildings = {"geyser", "volcano", "geyserAcid"};
    });
    define("destroy_no_flash", [](TerraformOptions& t) {
        t.removeBurned = true;
        t.destroyBuildings = true;
    });
    define("nothing", [](TerraformOptions&) {});
    // As "nothing" does; see "earthquake".
    define("removeLava", [](TerraformOptions&) {});
    define("lavaDamage", [](TerraformOptions& t) {
        t.flash = true;
        // With no `applyForce`, the 10 damage is for buildings and not for creatures.
        t.damageBuildings = true;
        t.damage = 10;
    });
}

void TerraformList::addBlasts() {
    // The base of "ufo_explosion", "bomb" and "demon_fireball", and through "bomb" of four more.
    // It has to stay above them, because a clone copies the row as it stands at that moment and
    // asserts that it exists.
    define("grenade", [](TerraformOptions& t) {
        t.flash = true;
        t.damageBuildings = true;
        t.damage = 10;
        t.applyForce = true;
        t.spawnPixels = true;
        t.explode_tile = true;
        t.explode_and_set_random_fire = true;
        t.explode_strength = 1;
        t.explosion_pixel_effect = true;
        t.shake = true;
        t.removeTornado = true;
    });
    define("lightning", [](TerraformOptions& t) {
        t.flash = true;
        t.lightningEffect = true;
        t.addHeat = 9;
        t.addBurned = true;
        t.setFire = true;
        // `damageBuildings` stays off, so the 77 goes to the creatures that the force reaches,
        // while buildings face the fire and heat instead.
        t.damage = 77;
        t.applyForce = true;
        t.shake = true;
    });
    define("madness_ball", [](TerraformOptions& t) {
        t.flash = true;
        t.applyForce = true;
        // A light push next to the default of 1.5. With `damage` left at 0, the trait is what this
        // blast is for.
        t.force_power = 0.2f;
        t.addTrait = "madness";
    });
    define("ufo_attack", [](TerraformOptions& t) {
        t.flash = true;
        t.addBurned = true;
        t.addHeat = 3;
        t.setFire = true;
        t.damage = 50;
        t.applyForce = true;
        t.shake = true;
        t.shake_intensity = 0.1f;
        t.ignoreKingdoms = {"aliens"};
    });
    // Everything but the spared kingdom comes from "grenade", including its damage of 10 and its
    // strength of 1.
    define("ufo_explosion", "grenade", [](TerraformOptions& t) { t.ignoreKingdoms = {"aliens"}; });
    define("bomb", "grenade", [](TerraformOptions& t) {
        t.damage = 100;
        // Tiles of strength 1 to 3 are lowered, where "grenade" stops at 1.
        t.explode_strength = 3;
        t.spawnPixels = true;
    });
    // Only the damage is raised: the strength of 3 comes from "bomb". "czarBomba" ends up with the
    // same values under another id.
    define("atomicBomb", "bomb", [](TerraformOptions& t) { t.damage = 10000; });
    define("czarBomba", "bomb", [](TerraformOptions& t) { t.damage = 10000; });
    define("crab", [](TerraformOptions& t) {
        t.flash = true;
        t.damageBuildings = true;
        t.damage = 10;
        t.applyForce = true;
        t.explode_tile = true;
        t.explode_strength = 1;
        // On by default, so it has to be switched off here.
        t.explosion_pixel_effect = false;
        t.shake = true;
        t.shake_intensity = 0.1f;
    });
    define("crab_laser", "bomb", [](TerraformOptions& t) {
        t.damage = 200;
        // Half the default intensity of 2 that "bomb" shakes with, at twice its damage.
        t.shake_intensity = 1;
    });
    define("santa_bomb", "bomb", [](TerraformOptions& t) { t.ignoreKingdoms = {"santa"}; });
    // The blast of both the "firebomb" and the "fireball" projectile. It keeps the tile explosion
    // of "grenade" at strength 1, but drops the shaking and the debris, and triples the damage
    // from 10 to 30.
    define("demon_fireball", "grenade", [](TerraformOptions& t) {
        t.ignoreKingdoms = {"demons"};
        t.shake = false;
        t.damageBuildings = true;
        t.damage = 30;
        t.setFire = true;
        t.spawnPixels = false;
    });
}

// Const because it writes only the shared pointers, not the table. A missing id is logged by `get`
// and leaves null. The pointers stay valid as the table grows, but adding a row under a taken id
// afterwards would leave them on the replaced record, so this would have to run again.
void TerraformList::findPresets() const {
    TerraformPreset::tumor_attack = get("tumor_attack");
    TerraformPreset::destroy = get("destroy");
    TerraformPreset::destroy_life = get("destroy_life");
    TerraformPreset::earthquake = get("earthquake");
    TerraformPreset::road = get("road");
    TerraformPreset::flash = get("flash");
    TerraformPreset::grey_goo = get("grey_goo");
    TerraformPreset::remove = get("remove");
    TerraformPreset::water_fill = get("water_fill");
    TerraformPreset::destroy_no_flash = get("destroy_no_flash");
    TerraformPreset::nothing = get("nothing");
    TerraformPreset::removeLava = get("removeLava");
    TerraformPreset::lavaDamage = get("lavaDamage");
    TerraformPreset::grenade = get("grenade");
    TerraformPreset::lightning = get("lightning");
    TerraformPreset::madness_ball = get("madness_ball");
    TerraformPreset::ufo_attack = get("ufo_attack");
    TerraformPreset::ufo_explosion = get("ufo_explosion");
    TerraformPreset::bomb = get("bomb");
    TerraformPreset::atomicBomb = get("atomicBomb");
    TerraformPreset::czarBomba = get("czarBomba");
    TerraformPreset::crab = get("crab");
    TerraformPreset::crab_laser = get("crab_laser");
    TerraformPreset::santa_bomb = get("santa_bomb");
    TerraformPreset::demon_fireball = get("demon_fireball");
}
