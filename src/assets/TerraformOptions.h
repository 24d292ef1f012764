// What a change of terrain or a blast does to a tile and to whatever stands on it, and the table of such presets.
#pragma once

#include "assets/AssetLibrary.h"
#include "assets/civilisation/Race.h"

#include <string>
#include <vector>

struct TerraformOptions : Asset {
    // A change of one tile.
    bool flash = false;
    bool destroyBuildings = false;
    /// A destroyed building leaves no ruins.
    bool removeBuilding = false;
    bool removeBurned = false;
    /// A city loses the zone once it has no building there.
    bool removeBorders = false;
    /// When not empty, buildings of any other race are spared.
    std::vector<RaceID> destroyOnly;
    /// Building templates that are spared.
    std::vector<std::string> ignoreBuildings;

    // A change or a blast.
    bool removeTornado = false;
    /// Hidden kingdoms whose buildings and creatures are spared.
    std::vector<std::string> ignoreKingdoms;

    // A blast.
    /// To buildings with `damageBuildings`, and to the creatures that `applyForce` pushes.
    int damage = 0;
    bool damageBuildings = false;
    bool applyForce = false;
    float force_power = 1.5f;
    bool addBurned = false;
    int addHeat = 0;
    bool setFire = false;
    bool lightningEffect = false;
    std::string addTrait;

    bool explode_tile = false;
    /// Tiles of at most this strength are lowered.
    int explode_strength = 0;
    bool explode_and_set_random_fire = false;
    bool explosion_pixel_effect = true;
    /// Exploded tiles throw debris.
    bool spawnPixels = false;

    bool shake = false;
    float shake_duration = 0.3f;
    float shake_interval = 0.01f;
    float shake_intensity = 2;
};

class TerraformList : public AssetLibrary<TerraformOptions> {
public:
    void init() override;

private:
    void addTileChanges();
    void addBlasts();
    void findPresets() const;
};

/// Every preset by name, set when the table is filled.
namespace TerraformPreset {

inline const TerraformOptions* tumor_attack = nullptr;
inline const TerraformOptions* destroy = nullptr;
inline const TerraformOptions* destroy_life = nullptr;
inline const TerraformOptions* earthquake = nullptr;
inline const TerraformOptions* road = nullptr;
inline const TerraformOptions* flash = nullptr;
inline const TerraformOptions* grey_goo = nullptr;
inline const TerraformOptions* remove = nullptr;
inline const TerraformOptions* water_fill = nullptr;
inline const TerraformOptions* destroy_no_flash = nullptr;
inline const TerraformOptions* nothing = nullptr;
inline const TerraformOptions* removeLava = nullptr;
inline const TerraformOptions* lavaDamage = nullptr;
inline const TerraformOptions* grenade = nullptr;
inline const TerraformOptions* lightning = nullptr;
inline const TerraformOptions* madness_ball = nullptr;
inline const TerraformOptions* ufo_attack = nullptr;
inline const TerraformOptions* ufo_explosion = nullptr;
inline const TerraformOptions* bomb = nullptr;
inline const TerraformOptions* atomicBomb = nullptr;
inline const TerraformOptions* czarBomba = nullptr;
inline const TerraformOptions* crab = nullptr;
inline const TerraformOptions* crab_laser = nullptr;
inline const TerraformOptions* santa_bomb = nullptr;
inline const TerraformOptions* demon_fireball = nullptr;

} // namespace TerraformPreset
