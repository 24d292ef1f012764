/*
 * Keeps a running sum of the light that falls on each coarse pixel, and changes it only where a
 * tile's light changes. updateTile compares a tile with what it gave off before and hands the
 * difference to addLight, which spreads it and recolours the pixels it touches. prepare has to
 * come first, because it sizes the arrays that both of them index.
 */
#include "render/decor/Bloom.h"

#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"
#include "world/MapBox.h"

namespace {

constexpr int TILES_PER_PIXEL = 2;
/// In pixels of the picture.
constexpr int RADIUS = 3;
constexpr int FIRE_LIGHT = 3;
/// Half of the full glow. It never quite gets there, so that a sea of lava is not bleached.
constexpr int HALF_GLOW = 5000;
constexpr Color32 GLOW{255, 62, 20, 125};

int lightOf(const WorldTile& pTile) {
    if (pTile.Type().lava) return 1 + pTile.Type().lavaLevel;
    return pTile.data.fire ? FIRE_LIGHT : 0;
}

} // namespace

void Bloom::prepare() {
    picture.reset(MapBox::width / TILES_PER_PIXEL, MapBox::height / TILES_PER_PIXEL);
    picture.texture.smooth = true;
    emitted.assign(world().tilesList.size(), 0);
    received.assign(picture.texture.image.pixels.size(), 0);
}

void Bloom::updateTile(const WorldTile& pTile) {
    uint8_t& before = emitted[pTile.data.tile_id];
    const int light = lightOf(pTile);
    // Fire that goes out sends -3, which takes back exactly what it gave, since the sums are
    // integers.
    if (light != before) addLight(pTile.pos() / TILES_PER_PIXEL, light - before);
    before = static_cast<uint8_t>(light);
}

void Bloom::addLight(Vec2i pCell, int pAmount) {
    const Image& image = picture.texture.image;
    for (int y = pCell.y - RADIUS; y <= pCell.y + RADIUS; ++y) {
        for (int x = pCell.x - RADIUS; x <= pCell.x + RADIUS; ++x) {
            // Falls from 12 at the centre to 3 at three pixels straight out, and is negative in
            // the corners, which are skipped.
            const int nearness = RADIUS * (RADIUS + 1) - (x - pCell.x) * (x - pCell.x) - (y - pCell.y) * (y - pCell.y);
            if (nearness <= 0 || !image.contains(x, y)) continue;
            int& light = received[y * image.width + x];
            light += pAmount * nearness * nearness;
            // One burning tile gives its own pixel 3 * 144 = 432, so the alpha is 125 * 432 /
            // 5432, cut to 9.
            const auto alpha = static_cast<uint8_t>(GLOW.a * light / (light + HALF_GLOW));
            picture.setPixel(x, y, alpha > 0 ? Color32{GLOW.r, GLOW.g, GLOW.b, alpha} : Toolbox::clear);
        }
    }
}

void Bloom::draw(SpriteBatch& pBatch) const {
    if (picture.empty()) return;
    pBatch.addCustom(SortingLayer::Effects, INT16_MIN, [this](const Camera& pCamera) {
        Renderer::setBlendMode(BlendMode::Add);
        picture.draw(pCamera, Color::WHITE, TILES_PER_PIXEL);
    });
}
