/*
 * Keeps a list of goo tiles and wears them down at random, tick by tick. update first lets eat
 * lower the health, spread the goo and sink tiles, then drops from the list whatever is no longer
 * goo. The tile's type decides, not the list, so tiles changed from elsewhere drop out as well.
 */
#include "world/processes/GreyGooLayer.h"

#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/WorldTimer.h"
#include "world/tiles/TileTypeShortcut.h"

namespace {

constexpr float TICK_SECONDS = 0.04f;
constexpr int SPREADS_AT_HEALTH = 5;

bool isDeep(const WorldTile& pTile) {
    return &pTile.Type() == TileTypeShortcut::pit_deep_ocean || &pTile.Type() == TileTypeShortcut::deep_ocean;
}

void makeGoo(WorldTile& pTile) {
    world().terraformTile2(pTile, *TileTypeShortcut::grey_goo, *TerraformPreset::flash);
}

void sink(WorldTile& pTile) {
    world().terraformTile2(pTile, *TileTypeShortcut::pit_deep_ocean, *TerraformPreset::grey_goo);
    Sfx::play("goo1");
}

} // namespace

void GreyGooLayer::add(WorldTile& pTile) {
    // Deep tiles are never listed, and a tile that the list does not accept is not terraformed.
    if (!isDeep(pTile) && tiles.add(pTile)) makeGoo(pTile);
}

void GreyGooLayer::update(float pElapsed) {
    if (tiles.empty() || world().isPaused() || !countdownFires(timer, pElapsed, TICK_SECONDS)) return;

    // Tiles that the goo reaches meanwhile join at the end, and wait for the next pass.
    for (int i = 0, count = tiles.Count(); i < count; ++i) {
        if (tiles[i].Type().greyGoo) eat(tiles[i]);
    }
    for (int i = tiles.Count() - 1; i >= 0; --i) {
        if (!tiles[i].Type().greyGoo) tiles.remove(tiles[i]);
    }
}

void GreyGooLayer::eat(WorldTile& pTile) {
    if (Toolbox::randomBool()) --pTile.health;
    // Health falls on about half the ticks, so it can rest at 5 for several of them, and the goo
    // spreads again on each.
    if (pTile.health == SPREADS_AT_HEALTH) spreadFrom(pTile);
    if (pTile.health > 0) return;

    if (pTile.building) pTile.building->startDestroyBuilding(/*pRemove=*/true);
    // Once health is used up, every tick is an even chance to sink; until then the tile stays goo.
    if (Toolbox::randomBool()) sink(pTile);
}

void GreyGooLayer::spreadFrom(const WorldTile& pTile) {
    for (WorldTile* neighbour : pTile.neighbours) {
        // Only a building opens deep_ocean to the goo; pit_deep_ocean stops it either way.
        const bool isBuiltOnSea = &neighbour->Type() == TileTypeShortcut::deep_ocean && neighbour->building;
        if (neighbour->Type().greyGoo || (isDeep(*neighbour) && !isBuiltOnSea)) continue;
        makeGoo(*neighbour);
        tiles.add(*neighbour);
    }
}
