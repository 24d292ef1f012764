/*
 * Shapes a new world by rewriting tile heights, and in one case tile types, directly in the
 * world's tile list. Init must run first, because the stamps draw from the list of shapes it
 * fetches. That list and the record of shapes already used are shared by all stamps of a run.
 * Stamps and noise turn a strength into whole height steps through one helper, while the template,
 * water level and ring effect set heights themselves.
 */
#include "world/generation/GeneratorTool.h"

#include "platform/core/Noise.h"
#include "platform/graphics/Image.h"
#include "platform/storage/Resources.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/generation/TextureRotator.h"
#include "world/regions/MapRegion.h"
#include "world/regions/TileIsland.h"
#include "world/tiles/TileTypeShortcut.h"

namespace GeneratorTool {

namespace {

/// So many shapes of a run are turned and stretched. After that the same ones come back as they were drawn.
constexpr int VARIED_SHAPES = 40;
constexpr float LEAST_STRETCH = 0.3f;
constexpr float MOST_STRETCH = 2;

std::span<const Image* const> textures;
std::vector<const Image*> randomTextures;

// The amount loses its fraction before the direction's sign is applied, so anything below 1
// changes nothing: 50.5 with Lower takes off 50.
void changeHeight(WorldTile& pTile, float pAmount, Direction pDirection) {
    pTile.setHeight(pTile.Height() + static_cast<int>(pDirection) * static_cast<int>(pAmount));
}

// Each of the first 40 calls records the shape it drew and returns a changed copy. Later calls
// draw from that record, so a shape recorded twice is twice as likely to return. Init has to empty
// the record for a new run to vary again.
Image nextShape() {
    if (countOf(randomTextures) >= VARIED_SHAPES) return *Toolbox::getRandom(randomTextures);

    const Image& shape = *randomTextures.emplace_back(Toolbox::getRandom(textures));
    const float scaleX = Toolbox::randomFloat(LEAST_STRETCH, MOST_STRETCH);
    const float scaleY = Toolbox::randomFloat(LEAST_STRETCH, MOST_STRETCH);
    const int angle = Toolbox::randomInt(0, 360);
    Image turned = TextureRotator::Rotate(shape, angle);
    // The sides are stretched separately, after the turn, so a shape 100 pixels wide can end up
    // 200 wide while its height shrinks.
    const Vec2i stretched = Vec2(shape.width, shape.height) * Vec2(scaleX, scaleY);
    resizeBilinear(turned, stretched.x, stretched.y);
    return turned;
}

/// Along one axis. A shape that is larger than the map sticks out at the low end.
int randomStart(int pShapeSize, int pMapSize, float pDistMax) {
    const float reach = static_cast<float>(pShapeSize) * pDistMax;
    // For a shape of 100 on a map of 400 with a distance of 2, the reach is 200 and the start
    // falls between -50 and 350, which the next line limits to 0 to 300.
    const int start = pMapSize / 2 - pShapeSize / 2 - static_cast<int>(Toolbox::randomFloat(-reach, reach));
    return std::min(std::max(start, 0), pMapSize - pShapeSize);
}

// The first type in the list that matches wins. With a threshold of 100 and an additional height
// of 3, a tile at 97 becomes 100; a height that matches no type is returned as it was.
int ringHeight(int pHeight) {
    for (const TileType* type : TileType::list_generator) {
        if (listContains(type->additional_height, type->heightMin - pHeight)) return type->heightMin;
    }
    return pHeight;
}

} // namespace

void Init() {
    textures = Resources::images("gen_shapes");
    randomTextures.clear();
}

void applyTemplate(std::string_view pName) {
    const Image* picture = Resources::image("mapTemplates/" + std::string(pName));
    if (!picture) return;
    for (WorldTile& tile : world().tilesList) {
        // Tiles beyond the picture keep their height, as does the whole map when there is no such
        // picture.
        if (!picture->contains(tile.x, tile.y)) continue;
        tile.setHeight(tile.Height() + TileType::MAX_HEIGHT - picture->at(tile.x, tile.y).g);
    }
}

void ApplyRandomShape(float pDistMax, float pStrength, Direction pDirection) {
    if (textures.empty()) return;
    const Image shape = nextShape();
    const int left = randomStart(shape.width, MapBox::width, pDistMax);
    const int bottom = randomStart(shape.height, MapBox::height, pDistMax);

    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            WorldTile* tile = world().GetTile(left + x, bottom + y);
            if (tile) changeHeight(*tile, pStrength * shape.at(x, y).a, pDirection);
        }
    }
}

void ApplyPerlinNoice(Vec2 pOffset, float pStrength, float pScale, Direction pDirection) {
    const Vec2i size(MapBox::width, MapBox::height);
    const Vec2 aspect = size / std::min(size.x, size.y);
    for (WorldTile& tile : world().tilesList) {
        // The position becomes a fraction of the map before it is scaled, so the number of hills
        // doesn't depend on the map's size: at scale 5 the middle column of a square map samples
        // 2.5 past the offset.
        const Vec2 point = aspect * (Vec2(tile.pos()) / Vec2(size) * pScale) + pOffset;
        const float noise = perlinNoise(point.x, point.y);
        changeHeight(tile, pStrength * TileType::MAX_HEIGHT * noise, pDirection);
    }
}

// A positive level lowers the land, which amounts to a higher sea; a negative one raises it.
void ApplyWaterLevel(int pLevel) {
    for (WorldTile& tile : world().tilesList) tile.setHeight(tile.Height() - pLevel);
}

void ApplyRingEffect() {
    for (WorldTile& tile : world().tilesList) tile.setHeight(ringHeight(tile.Height()));
}

void modifyIsland(const TileIsland& pIsland) {
    enum class Change { Desert, Lowland, None };

    // Drawn once, before the loops, so that the whole island shares one fate. Desert spares tiles
    // with rocks, and Lowland touches only those.
    const Change change = Toolbox::RandomEnumValue(Change::None);
    for (const MapRegion* region : pIsland.regions) {
        for (WorldTile* tile : region->tiles) {
            if (change == Change::Desert && !tile->Type().rocks) tile->setTileType(*TileTypeShortcut::sand);
            if (change == Change::Lowland && tile->Type().rocks) tile->setTileType(*TileTypeShortcut::forest);
        }
    }
}

} // namespace GeneratorTool
