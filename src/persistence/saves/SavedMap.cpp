/*
 * Copies the live world into a record ready for encoding: sizes, statistics and laws first, then
 * kingdoms, cities, tiles, creatures and buildings. A creature's tie to its city is written as an
 * id, which loading looks up again. Cities, creatures and buildings are appended, so `create`
 * needs a freshly made record.
 */
#include "persistence/saves/SavedMap.h"

#include "assets/creatures/ActorStats.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/items/ActorEquipment.h"
#include "platform/graphics/Sprite.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

namespace {

/// One entry of the tile text: the type's id, ":", then "fire" and "conv0" or "conv1" as they apply.
void appendTileEntry(std::string& pText, const WorldTile& pTile) {
    pText += pTile.Type().name;
    pText += ':';
    // Flags run together, as in "sand:fireconv1", because `loadTile` searches for each; a second
    // ":" would make it ignore them all.
    if (pTile.data.fire) pText += "fire";
    if (pTile.data.conwayType == ConwayType::Eater) pText += "conv0";
    if (pTile.data.conwayType == ConwayType::Creator) pText += "conv1";
}

} // namespace

void SavedMap::create() {
    MapBox& map = world();
    width = Config::ZONE_AMOUNT_X;
    height = Config::ZONE_AMOUNT_Y;
    saveVersion = Config::WORLD_SAVE_VERSION;

    // Counts creatures that `addActors` skips too, and must precede the copy below.
    map.mapStats.population = static_cast<int>(map.creaturesList.size());
    mapStats = map.mapStats;
    map.worldLaws->save();
    worldLaws = *map.worldLaws;

    kingdoms = map.kingdoms->save();
    relations = map.kingdoms->diplomacyManager.save();
    addCities();
    addTiles();
    addActors();
    for (const auto& building : map.buildingsList) buildings.push_back(building->data);
}

void SavedMap::addCities() {
    for (const auto& city : world().citiesList) {
        CityData& data = city->data;
        data.storage.save();
        // This is the live city's own record: without clearing, each save would append its zones
        // again.
        data.zones.clear();
        // Order matters: loading founds the city on the first zone, then adds the rest.
        for (const TileZone* zone : city->zones) data.zones.push_back({zone->x, zone->y});
        cities.push_back(data);
    }
}

void SavedMap::addTiles() {
    // About twenty bytes a tile, so that the largest map is built without growing the text again and again.
    constexpr size_t BYTES_PER_TILE = 20;
    tileString.clear();
    tileString.reserve(world().tilesList.size() * BYTES_PER_TILE);
    for (const WorldTile& tile : world().tilesList) {
        // Each entry has at least its ":", so only the first finds the text empty. Loading matches
        // entries to `tile_id` by position, so no tile may be skipped.
        if (!tileString.empty()) tileString += ',';
        appendTileEntry(tileString, tile);
    }
}

void SavedMap::addActors() {
    for (const auto& actor : world().creaturesList) {
        // Skipped before `emplace_back`, so no blank record remains.
        if (actor->stats->skipSave) continue;
        ActorData& saved = actors.emplace_back();
        saved.status = actor->data;
        saved.status.alive = actor->isAlive();
        // A creature without a tile is saved at 0, 0, and loads there.
        saved.x = actor->currentTile ? actor->currentTile->x : 0;
        saved.y = actor->currentTile ? actor->currentTile->y : 0;
        saved.inventory = actor->inventory;
        if (actor->equipment) saved.items = actor->equipment->getDataForSave();
        if (actor->stats->isLivingBuilding && actor->spriteRenderer.sprite) {
            saved.special = actor->spriteRenderer.sprite->name;
        }
        if (actor->city) saved.cityID = actor->city->data.cityID;
    }
}
