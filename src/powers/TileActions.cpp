// The small things that powers, creatures and the land's own processes do to a single tile.
#include "assets/TerraformOptions.h"
#include "creatures/Actor.h"
#include "creatures/specials/Tornado.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "world/MapBox.h"

void MapBox::tryRemoveTornadoFromTile(WorldTile& pTile) {
    for (size_t i = 0; i < pTile.units.size(); ++i) {
        Actor* actor = pTile.units[i].get();
        if (!actor || !actor->isAlive() || !actor->stats->isTornado) continue;
        if (Tornado* tornado = actor->getComponent<Tornado>()) tornado->killTornado();
    }
}

void MapBox::removeWater(WorldTile& pTile) {
    if (pTile.Type().liquid) decreaseTile(pTile);
}

void MapBox::setWater(WorldTile& pTile) {
    if (const TileType* water = pTile.Type().fillToWaterType)
        terraformTile2(pTile, *water, *TerraformPreset::water_fill);
}

void MapBox::removeGreens(WorldTile& pTile) {
    decreaseTile(pTile);
}

void MapBox::removeLifeFromTile(WorldTile& pTile) {
    conwayLayer->remove(pTile);
    const TileType& type = pTile.Type();
    if (type.life && type.decreaseTo) terraformTile2(pTile, *type.decreaseTo, *TerraformPreset::destroy_life);

    // By index: a death can set off something that changes the list.
    for (size_t i = 0; i < pTile.units.size(); ++i) {
        Actor* actor = pTile.units[i].get();
        if (actor && actor->isAlive() && !actor->stats->ofNature) actor->killHimself();
    }
}
