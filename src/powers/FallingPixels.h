// Pixels that powers drop on the map, that blasts throw up and that volcanoes spit: each falls, perhaps bounces, and
// on landing does what its power does (rain wets, seeds sprout, bombs burst) or leaves the stuff it stands for.
// They are pooled, and step in every simulation pass, paused or not.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <memory>
#include <string_view>
#include <vector>

class SpriteBatch;
class WorldTile;
struct GodPower;
struct TileType;

struct FallingPixel {
    WorldTile* tile = nullptr;
    /// The power whose landing the pixel carries, if any.
    const GodPower* godPower = nullptr;
    /// The stuff it stands for: debris, or a burst of a tile type.
    const TileType* forcedTileType = nullptr;
    /// x and y across the map, z up.
    Vec3 forceVector{};
    /// The lift of the next bounce.
    float initHeight = 0;
    float fallingSpeed = 1;
    /// On the map, in tiles.
    Vec2 position{};
    float height = 0;
    float scale = 1;
    Color color = Color::WHITE;
    bool soundOn = false;
    /// Solid stuff digs the tile that it lands on.
    bool createGround = true;
    bool bounce = true;

    /// A pixel without power falls from the ground; `pZDropHeight` other than -1 sets the height. `pSoundOn` lets the
    /// power be heard as it is let go; the landing is silent unless whoever dropped the pixel asks otherwise.
    void launch(WorldTile& pTile, const GodPower* pPower, const TileType* pTileType, float pZDropHeight, bool pSoundOn);
};

class FallingPixels {
public:
    FallingPixels();
    ~FallingPixels();

    /// Dropped from `zHeight`, or from the power's own height at -1. With `pSoundOn` it is heard falling and landing.
    FallingPixel& spawn(WorldTile& pTile, const GodPower& pPower, float zHeight = -1, bool pSoundOn = false);
    /// Thrown up: `pType` is a power that flies ("lava", "rain", "tnt"...) or else a tile type. `pSound` is for the
    /// throw alone: a burst lands without a sound.
    FallingPixel& spawnBurstPixel(WorldTile& pTile, std::string_view pType, float pForce, float pForceZ,
                                  bool pCreateGround = true, float pStartZ = 0.01f, bool pSound = true,
                                  float pScale = -1);
    /// Debris of a tile, thrown away from a blast's centre.
    FallingPixel& spawnPixel(WorldTile& pTile, const WorldTile& pCenterTile);

    void update(float pElapsed);
    void draw(SpriteBatch& pBatch) const;
    /// Every pixel in flight goes back to the pool.
    void clear();

    const std::vector<FallingPixel*>& flying() const { return active; }
    size_t pooled() const { return pool.size(); }

private:
    FallingPixel& GetObject();
    void killObject(FallingPixel& pPixel);
    /// True when it landed.
    bool step(FallingPixel& pPixel, float pStep);
    void landPixel(FallingPixel& pPixel);

    std::vector<std::unique_ptr<FallingPixel>> instances;
    std::vector<FallingPixel*> pool;
    /// In the order of their launch.
    std::vector<FallingPixel*> active;
    /// Seeds that land together sprout one at a time.
    float timeout_timer = 0;
};
