// The base of the pictures that have one pixel for each tile: the zoomed-out map and the overlays on it. The world
// steps, clears and draws every layer of `MapBox::mapLayers`. A layer with nothing on it costs nothing to draw.
#pragma once

#include "render/layers/SparseTexture.h"
#include "world/tiles/TileDictionary.h"

class SpriteBatch;
class WorldTile;

/// From back to front.
enum class MapLayerOrder : int16_t { World, Burned, Zones, Fire, Conway, Explosions, Units, Debug, Flash, Border };

class MapLayer {
public:
    explicit MapLayer(MapLayerOrder pOrder) : order(pOrder) {}
    virtual ~MapLayer() = default;

    /// Once in every simulation pass.
    virtual void update(float pElapsed);
    /// Leaves a transparent picture and an empty queue.
    virtual void clear();
    virtual void draw(SpriteBatch& pBatch) const;

    /// Gives the layer a transparent picture of the map's size.
    void createTextureNew();
    /// A layer that is switched off is neither repainted nor drawn.
    void setRendererEnabled(bool pEnabled) { enabled = pEnabled; }
    bool rendererEnabled() const { return enabled; }
    bool contains(const WorldTile& pTile) const { return pixels_to_update.contains(pTile); }

    /// Shows from the next drawn frame on.
    void setPixel(const WorldTile& pTile, Color32 pColor);
    /// The same by the tile's id, for a layer that keeps ids rather than tiles.
    void setPixel(int pTileID, Color32 pColor);
    Color32 pixel(const WorldTile& pTile) const;
    const Texture& texture() const { return picture.texture; }

    Color tint = Color::WHITE;

protected:
    /// The layer's repaint.
    virtual void UpdateDirty(float /*pElapsed*/) {}

    /// The tiles queued for it.
    TileDictionary pixels_to_update;

private:
    SparseTexture picture;
    MapLayerOrder order;
    bool enabled = true;
};
