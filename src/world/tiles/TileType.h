// The kinds of terrain. Every tile points at one, and all that terrain does follows from these flags and links.
#pragma once

#include "platform/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

enum class TileLayerType { Ground, Water, Lava, Block, Goo };

struct TileType {
    static constexpr int COUNT = 53;
    static constexpr int FIRE_STAGES = 30;
    static constexpr int BURNED_STAGES = 30;
    static constexpr int MAX_HEIGHT = 255;

    // The rims that the zoomed-out map draws along coasts, pits and cliffs.
    static constexpr Color32 edge_color_water{0x2D, 0x61, 0xAF, 0xFF};
    static constexpr Color32 edge_color_no_water{0x49, 0x49, 0x49, 0xFF};
    static constexpr Color32 edge_color_hills{0x35, 0x37, 0x36, 0xFF};
    static constexpr Color32 edge_color_mountain{0x20, 0x21, 0x20, 0xFF};

    /// Saves hold names, so a name never changes.
    std::string name;
    /// The position in `list_gameplay`, below `COUNT`.
    int index = 0;
    TileLayerType layerType = TileLayerType::Ground;

    // What the type becomes. Nothing means that it stays as it is.
    const TileType* increaseTo = nullptr;
    /// When lowered, blasted, drained or burnt.
    const TileType* decreaseTo = nullptr;
    const TileType* freezeTo = nullptr;
    const TileType* creepType = nullptr;
    const TileType* flowersType = nullptr;
    const TileType* fillToWaterType = nullptr;
    const TileType* growToType = nullptr;

    // The same links as the table writes them.
    std::string increaseToID;
    std::string decreaseToID;
    std::string freezeToID;
    std::string creepID;
    std::string flowersTypeID;
    std::string fillToWater;
    std::string growTo;

    bool liquid = false;
    bool water = false;
    bool ground = false;
    bool frozen = false;
    bool road = false;
    bool life = false;
    bool creep = false;
    bool greyGoo = false;
    bool flowers = false;
    bool grass = false;
    bool sand = false;
    bool trees = false;
    bool rocks = false;
    bool lava = false;
    /// From 0, the coolest, to 3; -1 for anything but lava.
    int lavaLevel = -1;

    bool canBecomeCreep = false;
    bool canGrowFlowers = false;
    bool canGrowGreens = false;
    bool autoGrowTrees = false;
    bool canBeFilled = false;
    bool canBeFarmField = false;
    bool canBuildOn = false;
    /// The species that appear here by themselves.
    std::vector<std::string> spawnCreatures;

    /// Can carry burn marks.
    bool canBeBurned = false;
    /// Fire spreads on the tile itself.
    bool burnable = false;
    bool terraformAfterFire = false;
    float fireChance = 1;

    bool landmine = false;
    bool explodable = false;
    bool explodableDelayed = false;
    bool explodableTimed = false;
    bool explodableByWater = false;
    int explodeRange = 0;
    int explodeTimer = 0;
    /// A weaker blast leaves the tile as it is.
    int strength = 3;

    float walkMod = 1;
    /// For path searches.
    int cost = 1;
    bool damagedWhenWalked = false;
    bool damageUnits = false;
    int damage = 1;

    /// The lowest height at which the generator places the type; -1 for never.
    int heightMin = -1;
    /// Height offsets that the generator's ring effect widens into bands of this type.
    std::vector<int> additional_height;

    Color32 color;
    Color32 edge_color;
    /// The drawing order of the layer named `drawLayer`.
    int z = 0;
    std::string drawLayer;
    /// The name of the graphics, where it is not `name`.
    std::string tileName;
    /// Counted from the sprites.
    int variations = 1;
    bool drawPixel = false;
    bool ignoreWaterEdgeRendering = false;

    /// For per-step code, compare with a `TileTypeShortcut` instead.
    bool IsType(std::string_view pName) const { return name == pName; }
    bool IsType(const TileType& pOther) const { return index == pOther.index; }

    /// Every type, by `index`.
    static std::vector<const TileType*> list_gameplay;
    /// The types that a new world is made of, from the lowest to the highest.
    static std::vector<const TileType*> list_generator;

    /// Builds the table, once.
    static void Init();

    /// An absent name is logged and gives nothing.
    static const TileType* get(std::string_view pName);
    /// For names that may well be absent: logs nothing.
    static const TileType* getGen(std::string_view pName);

    /// Chooses the types that `GetTypeByDepth` places: "generator", as at first, or "gameplay".
    static void SetListTo(std::string_view pList);
    /// A height outside 0 to `MAX_HEIGHT` counts as the nearest end.
    static const TileType* GetTypeByDepth(int pHeight);

    /// A plain terrain. Soil is twice as likely as the others, and excluding it only takes that away.
    static const TileType* getRandomTileType(const TileType* pExclude = nullptr);
};
