/*
 * Folds the world's state into a running 64-bit hash and returns it as 32 bits. Each helper feeds
 * one kind of object into the same sum, creatures and buildings sharing the part they have in
 * common. The result depends on the order of the values as well as on the values, so two runs
 * agree only if they also hold their lists in the same order.
 */
#include "devtools/WorldChecksum.h"

#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

#include <bit>

namespace {

/// FNV-1a, a word at a time. Unlike `std::hash` it is the same everywhere.
class Checksum {
public:
    // The fold over the comma runs left to right, so the arguments are mixed in the order written.
    // Small integers, booleans and characters promote to `int`; a scoped enum has to be cast
    // first, as the profession is.
    template <class... Values>
    void add(const Values&... pValues) {
        (mix(pValues), ...);
    }

    // The upper half is folded into the lower, so that all 64 bits count in the result.
    uint32_t value() const { return static_cast<uint32_t>(state ^ state >> 32); }

private:
    void mix(int pNumber) { state = (state ^ static_cast<uint32_t>(pNumber)) * 0x100000001B3; }
    // The bits are hashed, not the rounded number: 1.0f goes in as 0x3F800000, and the smallest
    // difference in a height changes the sum.
    void mix(float pNumber) { mix(std::bit_cast<int>(pNumber)); }
    void mix(const std::string& pText) {
        for (const char letter : pText) mix(letter);
        // The length closes the text, so that "ab" then "c" differs from "a" then "bc".
        mix(countOf(pText));
    }

    uint64_t state = 0xCBF29CE484222325;
};

void addObject(Checksum& pSum, const BaseSimObject& pObject) {
    pSum.add(pObject.isAlive(), pObject.base_data.health, pObject.currentPosition.x, pObject.currentPosition.y);
    if (pObject.kingdom) pSum.add(pObject.kingdom->id);
    if (const City* city = pObject.city.get()) pSum.add(city->data.cityID);
}

void addCreature(Checksum& pSum, const Actor& pActor) {
    const ActorStatus& data = pActor.data;
    addObject(pSum, pActor);
    pSum.add(data.actorID, data.statsID, data.age, data.hunger, data.level, data.experience, data.kills,
             static_cast<int>(data.profession));
    for (const std::string& trait : data.traits) pSum.add(trait);
}

void addCity(Checksum& pSum, const City& pCity) {
    pSum.add(pCity.data.cityID, pCity.data.cityName, pCity.data.age, pCity.data.popPonts);
    for (const TileZone* zone : pCity.zones) pSum.add(zone->id);
    if (pCity.kingdom) pSum.add(pCity.kingdom->id);
}

void addKingdom(Checksum& pSum, const Kingdom& pKingdom) {
    pSum.add(pKingdom.id, pKingdom.name, pKingdom.age, pKingdom.born, pKingdom.deaths);
    for (const Kingdom* enemy : pKingdom.civs_enemies) pSum.add(enemy->id);
}

} // namespace

uint32_t worldChecksum() {
    Checksum sum;
    for (const WorldTile& tile : world().tilesList) {
        sum.add(tile.Type().index, tile.Height(), tile.health, tile.data.fire, tile.data.fire_stage, tile.burned_stages,
                tile.heat);
    }
    for (const auto& actor : world().creaturesList) addCreature(sum, *actor);
    for (const auto& building : world().buildingsList) {
        addObject(sum, *building);
        sum.add(building->stats->name, building->data.progress, building->haveResources);
    }
    for (const auto& city : world().citiesList) addCity(sum, *city);
    for (const Kingdom* kingdom : world().kingdoms->list_civs) addKingdom(sum, *kingdom);
    return sum.value();
}
