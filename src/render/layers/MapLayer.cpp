/*
 * Gates the work of every layer on `enabled`: `update` calls the virtual `UpdateDirty` and `draw`
 * hands its callback to the batch only while the layer is on. Subclasses paint through `setPixel`,
 * whose writes go to the sparse picture that `draw` shows.
 */
#include "render/layers/MapLayer.h"

#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"
#include "world/MapBox.h"

void MapLayer::update(float pElapsed) {
    if (enabled) UpdateDirty(pElapsed);
}

void MapLayer::clear() {
    pixels_to_update.clear();
    // An empty picture is transparent already, so a new one of the same size is made only after
    // something was painted.
    if (!picture.empty()) picture.reset(texture().width(), texture().height());
}

void MapLayer::draw(SpriteBatch& pBatch) const {
    if (!enabled || tint.a <= 0 || picture.empty()) return;
    pBatch.addCustom(SortingLayer::Map, static_cast<int16_t>(order), [this](const Camera& pCamera) {
        // The bottom layer has nothing to blend with at full alpha. Below that it has to blend, or
        // `tint` could not fade it.
        if (order == MapLayerOrder::World && tint.a >= 1) Renderer::setBlendMode(BlendMode::Opaque);
        picture.draw(pCamera, tint);
    });
}

void MapLayer::createTextureNew() {
    picture.reset(MapBox::width, MapBox::height);
}

void MapLayer::setPixel(const WorldTile& pTile, Color32 pColor) {
    picture.setPixel(pTile.x, pTile.y, pColor);
}

void MapLayer::setPixel(int pTileID, Color32 pColor) {
    // Ids run row by row: on a map 256 wide, id 515 is x 3, y 2.
    picture.setPixel(pTileID % MapBox::width, pTileID / MapBox::width, pColor);
}

Color32 MapLayer::pixel(const WorldTile& pTile) const {
    return texture().image.at(pTile.x, pTile.y);
}
