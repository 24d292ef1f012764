/*
 * Builds a small world without the game around it. The constructors fill the libraries and seed
 * the generators before they touch a tile; `paint` then changes tiles, and `settle` brings the
 * regions up to date.
 */
#include "support/TestWorld.h"

#include "app/InitLibraries.h"
#include "assets/TerraformOptions.h"
#include "platform/core/Time.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Tween.h"
#include "world/Config.h"
#include "world/generation/GeneratorTool.h"
#include "world/regions/MapChunkManager.h"

TestWorld::TestWorld(std::string_view pTileType, int pSeed) : random(pSeed) {
    InitLibraries::initLibs();
    Toolbox::seedAll(pSeed);

    // Counted in blocks of 64 tiles: 2 x 2 gives 128 x 128.
    map.setMapSize(2, 2);
    const TileType& type = *TileType::get(pTileType);
    for (WorldTile& each : map.tilesList) each.setTileType(type);
    map.mapChunkManager->allDirty();
    Config::gameLoaded = true;
    Config::worldLoading = false;
}

TestWorld::TestWorld(std::string_view pType, std::string_view pSize, int pSeed) : TestWorld("deep_ocean", pSeed) {
    // Seeded again, so that generation starts from the seed whatever the first constructor has
    // drawn.
    Toolbox::seedAll(pSeed);
    GeneratorTool::Init();
    Config::customMapSize = Config::customMapSizeDefault = pSize;
    world().generateNewMap(pType);
}

void TestWorld::frames(int pCount) {
    for (int i = 0; i < pCount; ++i) {
        // The frame count moves first, so that all updates below see the new frame; destroyed
        // objects are freed last, once they have run.
        ++Time::frameCount;
        world().update();
        Tween::updateAll(Time::deltaTime);
        Routine::updateAll(Time::deltaTime);
        freeDestroyedObjects();
    }
}

void TestWorld::paint(std::string_view pTileType, RectInt pArea) {
    const TileType& type = *TileType::get(pTileType);
    for (int y = pArea.y; y < pArea.top(); ++y) {
        for (int x = pArea.x; x < pArea.right(); ++x) {
            // An area may reach past the map's edge; tiles that do not exist are passed over.
            if (WorldTile* each = world().GetTile(x, y)) world().terraformTile2(*each, type, *TerraformPreset::nothing);
        }
    }
}

void TestWorld::paintRandomStroke() {
    constexpr std::array TYPES{"soil", "sand", "mountains", "deep_ocean", "shallow_waters", "lava3"};

    // Long and thin, so that strokes often cut a body in two or join two.
    const WorldTile& corner = randomTile();
    // The upper bound is left out: 1 to 69 long and 1 to 5 wide, turned upright half the time.
    Vec2i size{random.range(1, 70), random.range(1, 6)};
    if (random.value() < 0.5f) std::swap(size.x, size.y);
    paint(TYPES[random.range(0, countOf(TYPES))], {corner.x, corner.y, size.x, size.y});
}

void TestWorld::settle() {
    world().mapChunkManager->updateDirty();
}

WorldTile& TestWorld::randomTile() {
    return world().tilesList[random.range(0, countOf(world().tilesList))];
}
