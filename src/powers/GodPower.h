// One of the player's powers, as plain data: the dispatch, the brush and the dropped pixels act on these values.
#pragma once

#include "assets/AssetLibrary.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/StringMap.h"

#include <string>
#include <vector>

class PowerButton;
struct BuildingAsset;
struct TerraformOptions;
struct TileType;

enum class PowerActionType { Special, SpawnActor, Tile, FallingPixels, Draw, Construction, Printer };

/// A use that the action type does not describe.
enum class SpecialPower {
    None,
    CitySelect,
    Inspect,
    Relations,
    Magnet,
    InfinityCoin,
    Earthquake,
    DivineLight,
    Force,
    Temperature,
    Meteorite,
    Heatray,
    Vortex,
    Lightning,
    GiantCrab,
    Cloud,
};

/// What a drawing does to each tile under the brush. The last three belong to effects and creatures, not to powers.
enum class BrushEffect {
    None,
    Tile,
    Shovel,
    TemperaturePlus,
    TemperatureMinus,
    Conway,
    ConwayInverse,
    GreyGoo,
    Finger,
    Demolish,
    Sponge,
    Sickle,
    Axe,
    Bucket,
    Pickaxe,
    DivineLight,
    Heatray,
    Napalm,
    Worm,
    Boulder,
};

/// What a dropped pixel does where it lands.
enum class LandingEffect {
    None,
    Tnt,
    WaterBomb,
    Landmine,
    Fireworks,
    Inspiration,
    Friendship,
    Spite,
    Madness,
    Blessing,
    Curse,
    ZombieInfection,
    Plague,
    LivingPlants,
    LivingHouse,
    Bomb,
    Grenade,
    NapalmBomb,
    AtomicBomb,
    AntimatterBomb,
    CzarBomba,
    Rain,
    BloodRain,
    Fire,
    Snow,
    Acid,
    Lava,
    Seeds,
    FruitBush,
    /// Places the deposit that has the power's id, in one of its three sizes.
    Deposit,
};

struct GodPower : Asset {
    /// The text key of its name; with " Description" added, that of its description.
    std::string name = "DEFAULT NAME";
    PowerActionType actionType = PowerActionType::Special;
    SpecialPower special = SpecialPower::None;

    // While it is selected.
    bool showToolSizes = false;
    /// The cursor always outlines the current brush.
    bool highlight = false;
    /// A brush of its own for the cursor to outline; "-" for none.
    std::string brush = "-";
    /// City zones and names are shown.
    bool showFullKingdomInfo = false;
    bool unselectWhenWindow = false;

    // How it is used.
    /// Acts in every frame of a press, and not once at its end.
    bool holdAction = false;
    /// Fills the gap between two positions of the pointer.
    bool drawLines = false;
    int amountPerClick = 1;
    bool ignoreFastSpawn = false;
    bool tester_enabled = true;

    // Under the brush.
    BrushEffect brushEffect = BrushEffect::None;
    bool flashPixel = false;
    bool removeLife = false;
    bool removeConway = false;
    bool removeTornado = false;
    bool destroyBuilding = false;
    bool removeBuilding = false;
    std::string tileType;
    /// The type that `tileType` names: drawn by the brush, or left by a dropped pixel.
    const TileType* tile = nullptr;

    // Dropped pixels.
    bool fallingPixel = false;
    LandingEffect landingEffect = LandingEffect::None;
    /// For each tile under the brush, at each use.
    float fallingChance = 0.95f;
    Color fallingPixelColor = Color::WHITE;
    float fallingSpeed = 0.95f;
    bool fallingRandomXMove = false;
    /// The least and the greatest height of the drop.
    Vec2 fallingHeight{15, 20};
    /// The terraform preset with the power's own id, as most bombs have.
    const TerraformOptions* blast = nullptr;

    // Creatures.
    /// One species, or several with commas between them, of which each use draws one.
    std::string actorStatsId = "?";
    /// `actorStatsId`, taken apart; empty for a power that spawns nothing.
    std::vector<std::string> speciesIds;
    float actorSpawnHeight = 6;
    std::string showSpawnEffect;
    std::string spawnSound;

    std::string constructionTemplate;
    const BuildingAsset* construction = nullptr;
    /// Played as the building is placed; most are placed in silence.
    std::string constructionSound;
    std::string printersPrint;

    /// The powers on the power bar, by id.
    static inline StringMap<const GodPower*> godPowersOnCanvas;
    /// Their buttons, in the order in which they were put there.
    static inline std::vector<PowerButton*> powersRank0;

    /// An id has one button: a second is logged as an error and left out.
    static void addPower(const GodPower& pPower, PowerButton& pButton);
};
