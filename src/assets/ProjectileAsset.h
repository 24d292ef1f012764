// The things that bows, towers and monsters shoot: how they fly, and what they do where they land.
#pragma once

#include "assets/AssetLibrary.h"

#include <span>
#include <string>

struct Sprite;
struct TerraformOptions;

struct ProjectileAsset : Asset {
    /// A sheet under "effects/projectiles/".
    std::string texture;
    std::span<const Sprite* const> _frames;
    /// Empty for no shadow.
    std::string texture_shadow;
    const Sprite* shadow = nullptr;
    float startScale = 0.1f;
    float targetScale = 0.1f;

    float speed = 10;
    /// Flies an arc, and turns along it.
    bool parabolic = false;
    bool smoke = false;

    std::string terraformOption;
    /// The preset that `terraformOption` names; nothing for no blast.
    const TerraformOptions* terraform = nullptr;
    int terraformRange = 0;
    std::string endEffect;
    bool hitFreeze = false;
    bool hitShake = false;
};

class ProjectileLibrary : public AssetLibrary<ProjectileAsset> {
public:
    void init() override;

    /// Finds what the rows name in other tables, once all of those are filled.
    void resolveIds();
};
