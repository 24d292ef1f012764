// One cell of the map. Tiles keep their address until the map changes size.
#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "world/GridCell.h"
#include "world/Toolbox.h"
#include "world/tiles/TileType.h"

#include <span>
#include <vector>

class Actor;
class Building;
class MapChunk;
class MapRegion;
struct RoadIsland;
class TileIsland;
class TileZone;
struct BuildingAsset;

enum class ConwayType : uint8_t { Eater, Creator, None };

struct WorldTileData {
    /// y * width + x: also the tile's pixel in every world-sized picture.
    int tile_id = 0;
    int height = 0;
    /// A fire starts at 0 to 4, spreads from 10 and is over at 20.
    int fire_stage = 0;
    bool fire = false;
    ConwayType conwayType = ConwayType::None;
};

class WorldTile : public GridCell<WorldTile> {
public:
    static constexpr int DEFAULT_HEALTH = 10;

    Vec2i pos() const { return {x, y}; }
    Vec3 posV3() const { return {x, y, 0}; }

    const TileType& Type() const { return *type; }
    /// Changes the type without the rules of `MapBox::terraformTile2`, which the running world goes through.
    void setTileType(const TileType& pType);

    int Height() const { return data.height; }
    void setHeight(int pHeight) { data.height = glm::clamp(pHeight, 0, 255); }

    /// Nothing until the tile's chunk has been recalculated.
    TileIsland* island() const;
    bool isSameIsland(const WorldTile& pOther) const;
    bool IsWaterAround() const;
    bool IsTypeAround(const TileType& pType) const;
    /// Water, with water all around.
    bool isGoodForBoat() const;
    bool canGrow() const { return !data.fire && burned_stages == 0; }
    bool canBuildOn(const BuildingAsset& pTemplate) const;

    /// True when the tile caught fire. `pForce` also lights what is not burnable.
    bool setFire(bool pForce = false);
    void stopFire(bool pByItself = false);
    /// -1 gives a fresh burn mark of random strength.
    void setBurned(int pStages = -1);
    void removeBurn();
    void setAcid();
    void pollinate();
    void removeGrass(bool pFlash);
    /// Grazing: the grass is gone, and waits that many growth ticks to return.
    void eatGreens(int pTicks);
    /// Has the road networks worked out again around the tile.
    void setRoad();

    /// Back to empty deep ocean, in a zone that has just been made.
    void clear();

private:
    const TileType* type = nullptr;

public:
    WorldTileData data;

    MapRegion* region = nullptr;
    MapChunk* chunk = nullptr;
    TileZone* zone = nullptr;
    /// The road network of a registered road tile.
    RoadIsland* roadIsland = nullptr;
    WorldTile* tile_left = nullptr;
    WorldTile* tile_right = nullptr;
    WorldTile* tile_down = nullptr;
    WorldTile* tile_up = nullptr;

    /// A building gives up its tiles before it is destroyed, so a plain pointer is safe.
    Building* building = nullptr;
    /// The tile's column and row in that building's footprint.
    int buildingX = 0;
    int buildingY = 0;
    /// Who stood here when the registry was last rebuilt, up to a second ago.
    std::vector<Handle<Actor>> units;
    /// The creature that is heading here; others look for another tile.
    Handle<Actor> targetedBy;

    /// Wear from feet, worms and goo. Every change of type resets it.
    int health = DEFAULT_HEALTH;
    int grassTicksBeforeGrowth = 0;
    int pollinated = 0;
    int burned_stages = 0;
    int heat = 0;
    int lavaTick = 0;

    int explosionWave = 0;
    int explosionPower = 0;
    int explosionFxStage = 0;
    /// A bomb tile's fuse, in seconds.
    float delayedTimerBomb = -1;

    /// The step of the flash on this tile's pixel; none at 0 or below.
    int flash_state = 0;
    /// Waiting in `MapBox::tilesDirty` to be redrawn.
    bool dirty = false;
};

namespace Toolbox {

inline float DistTile(const WorldTile& pFrom, const WorldTile& pTo) {
    return DistVec2(pFrom.pos(), pTo.pos());
}

/// The first of the nearest items, or nothing. `pTileOf` tells where an item stands; one that it gives no tile is
/// passed over.
template <class List, class TileOf>
typename List::value_type nearest(const List& pItems, Vec2 pPoint, const TileOf& pTileOf) {
    typename List::value_type best{};
    float least = 0;
    for (const auto& item : pItems) {
        const WorldTile* tile = pTileOf(item);
        if (!tile) continue;
        const float distance = DistVec2(tile->pos(), pPoint);
        if (best && distance >= least) continue;
        best = item;
        least = distance;
    }
    return best;
}

WorldTile* getClosestTile(std::span<WorldTile* const> pTiles, const WorldTile& pTarget);

} // namespace Toolbox
