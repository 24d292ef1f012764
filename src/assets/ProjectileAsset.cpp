/*
 * Defines the projectile rows, then links them to their blast presets and sprites. Linking is a
 * separate step because the terraform table is filled after this library's turn would allow it to
 * be assumed, so `AssetManager::init` calls it once every table is full.
 */
#include "assets/ProjectileAsset.h"

#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "platform/storage/Resources.h"

void ProjectileLibrary::init() {
    define("arrow", [](ProjectileAsset& p) {
        p.texture = "arrow";
        p.texture_shadow = "shadowArrow";
        p.speed = 18;
        p.parabolic = true;
    });
    // Starts as a copy of "arrow", so it keeps the arc and the constant scale of 0.1; only the
    // look, the speed and the freezing differ.
    define("snowball", "arrow", [](ProjectileAsset& p) {
        p.texture = "snowball";
        p.texture_shadow = "shadowSnowball";
        p.speed = 15;
        p.hitFreeze = true;
    });
    define("firebomb", [](ProjectileAsset& p) {
        p.texture = "firebomb";
        p.texture_shadow = "shadowFireball";
        p.speed = 5;
        p.parabolic = true;
        p.terraformOption = "demon_fireball";
        p.endEffect = "fireballExplosion";
        p.hitShake = true;
    });
    define("fireball", [](ProjectileAsset& p) {
        p.texture = "fireball";
        p.speed = 15;
        // Start and target differ, so the scale goes from 0.035 to 0.2, where the rows above keep
        // 0.1 for both.
        p.startScale = 0.035f;
        p.targetScale = 0.2f;
        p.terraformOption = "demon_fireball";
        p.terraformRange = 3;
        p.endEffect = "fireballExplosion";
        p.smoke = true;
    });
    define("madness", [](ProjectileAsset& p) {
        p.texture = "madness_ball";
        p.speed = 30;
        p.startScale = 0.035f;
        p.targetScale = 0.2f;
        // A terraform preset's id, not this row's own, which is "madness".
        p.terraformOption = "madness_ball";
        p.terraformRange = 3;
    });
}

void ProjectileLibrary::resolveIds() {
    for (ProjectileAsset* projectile : list) {
        // `find` keeps quiet about rows such as "arrow" that name no preset; their pointer stays
        // null.
        projectile->terraform = AssetManager::terraform.find(projectile->terraformOption);
        projectile->_frames = Resources::sheet("effects/projectiles/" + projectile->texture);
        // Rows without a shadow, such as "fireball", keep a null `shadow` and ask for no sprite.
        if (!projectile->texture_shadow.empty())
            projectile->shadow = Resources::sprite("shadows/" + projectile->texture_shadow);
    }
}
