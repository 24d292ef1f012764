// Every power that acts on the map, used on open land, on the sea, in a town and in a corner of the map. Each row
// says what that power, and no other, leaves behind.
#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "persistence/GameStats.h"
#include "powers/Brush.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/StackEffects.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/regions/UnitZones.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

enum class Place { Land, Water, Town, Corner };

struct Spot {
    Place place;
    Vec2i at;
    const char* name;
};

constexpr Spot SPOTS[] = {
    {Place::Land, {30, 30}, "land"},
    {Place::Water, {104, 104}, "water"},
    {Place::Town, {44, 44}, "town"},
    {Place::Corner, {0, 0}, "corner"},
};

/// Soil with a sea in one quarter, and a human town with its folk.
class Map {
public:
    Map() : test("soil") {
        test.paint("deep_ocean", {80, 80, 48, 48});
        City* city = world().buildNewCity(*test.tile(40, 40).zone, nullptr, *AssetManager::raceLibrary.get("human"));
        house = world().addBuilding(*BuildingLibrary::get("house_human"), test.tile(41, 41));
        if (city && house) city->addBuilding(*house);
        if (house) house->data.underConstruction = false;
        for (int i = 0; i < 4; ++i) {
            Actor* human = world().createNewUnit("unit_human", &test.tile(44, 44));
            if (human && city) city->addNewUnit(*human);
        }
        world().unitZones->recalc();
        exploded = GameStats::data.pixelsExploded.value;
    }

    int explodedSince() const { return GameStats::data.pixelsExploded.value - exploded; }
    int count(const std::function<bool(const WorldTile&)>& pWhich) const {
        int found = 0;
        for (const WorldTile& tile : world().tilesList) found += pWhich(tile);
        return found;
    }
    int burning() const {
        return count([](const WorldTile& pTile) { return pTile.data.fire; });
    }

    TestWorld test;
    Handle<Building> house;
    int exploded = 0;
};

struct Row {
    const char* power;
    int frames;
    /// What the power leaves behind at the spot.
    std::function<bool(Map&, const Spot&)> changed;
    /// A pixel that drifts may fall off the map's edge, so those that drift are dropped more than once.
    int uses = 1;
};

bool typeIs(Map& pMap, const Spot& pSpot, std::string_view pType) {
    return pMap.test.typeAt(pSpot.at.x, pSpot.at.y) == pType;
}

/// Only the town has folk for a spell to fall on.
bool onlyTheTownHas(Trait pTrait, const Spot& pSpot) {
    bool any = false;
    for (const auto& actor : world().creaturesList) any |= actor->haveTrait(pTrait);
    return any == (pSpot.place == Place::Town);
}

int countSpecies(std::string_view pSpecies) {
    int found = 0;
    for (const auto& actor : world().creaturesList) found += actor->isAlive() && actor->stats->id == pSpecies;
    return found;
}

const Row ROWS[] = {
    {"bomb", 90, [](Map& pMap, const Spot&) { return pMap.explodedSince() > 10; }},
    {"grenade", 90, [](Map& pMap, const Spot&) { return pMap.explodedSince() > 3; }},
    {"atomicBomb", 120, [](Map& pMap, const Spot&) { return pMap.explodedSince() > 200; }},
    {"czarBomba", 120, [](Map& pMap, const Spot&) { return pMap.explodedSince() > 1000; }},
    {"napalmBomb", 150,
     [](Map& pMap, const Spot& pSpot) { return (pMap.burning() > 0) == (pSpot.place != Place::Water); }},
    {"antimatterBomb", 200,
     [](Map& pMap, const Spot& pSpot) {
         const WorldTile& centre = pMap.test.tile(pSpot.at.x, pSpot.at.y);
         const int pit = pMap.count([&](const WorldTile& pTile) {
             return pTile.Type().name == "pit_deep_ocean" && Toolbox::DistTile(pTile, centre) <= 11;
         });
         // A quarter of the pit lies inside the corner, and the sea around flows back into a pit in the sea.
         const int least = pSpot.place == Place::Corner ? 60 : pSpot.place == Place::Water ? 150 : 300;
         return pit > least;
     }},
    {"tnt", 90, [](Map& pMap, const Spot& pSpot) { return typeIs(pMap, pSpot, "tnt"); }},
    {"tnt_timed", 90, [](Map& pMap, const Spot& pSpot) { return typeIs(pMap, pSpot, "tnt_timed"); }},
    {"landmine", 90, [](Map& pMap, const Spot& pSpot) { return typeIs(pMap, pSpot, "landmine"); }},
    {"water_bomb", 90,
     [](Map& pMap, const Spot& pSpot) {
         // The sea sets it off as it lands, and so does the ocean beyond the map's edge.
         const bool nearWater = pSpot.place == Place::Water || pSpot.place == Place::Corner;
         return nearWater ? pMap.explodedSince() > 0 : typeIs(pMap, pSpot, "water_bomb");
     }},
    {"lightning", 1,
     [](Map& pMap, const Spot& pSpot) {
         const WorldTile& tile = pMap.test.tile(pSpot.at.x, pSpot.at.y);
         return pSpot.place == Place::Water ? tile.Type().name != "deep_ocean" : tile.data.fire || tile.heat > 0;
     }},
    {"fireworks", 90, [](Map& pMap, const Spot& pSpot) { return typeIs(pMap, pSpot, "fireworks"); }},
    {"fire", 90, [](Map& pMap, const Spot& pSpot) { return (pMap.burning() > 0) == (pSpot.place != Place::Water); }, 8},
    {"lava", 90,
     [](Map& pMap, const Spot& pSpot) {
         return pMap.test.tile(pSpot.at.x, pSpot.at.y).Type().lava || pSpot.place == Place::Water;
     }},
    {"madness", 30, [](Map&, const Spot& pSpot) { return onlyTheTownHas(Trait::madness, pSpot); }},
    {"blessing", 30, [](Map&, const Spot& pSpot) { return onlyTheTownHas(Trait::blessed, pSpot); }},
    {"curse", 30, [](Map&, const Spot& pSpot) { return onlyTheTownHas(Trait::cursed, pSpot); }},
    {"plague", 30, [](Map&, const Spot& pSpot) { return onlyTheTownHas(Trait::plague, pSpot); }},
    {"livingHouse", 90,
     [](Map&, const Spot& pSpot) { return (countSpecies("livingHouse") > 0) == (pSpot.place == Place::Town); }},
    {"meteorite", 120, [](Map& pMap, const Spot&) { return pMap.explodedSince() > 100; }},
    {"force", 1,
     [](Map&, const Spot& pSpot) {
         if (pSpot.place != Place::Town) return !world().stackEffects->get("explosionWave").active.empty();
         for (const auto& actor : world().creaturesList) {
             if (actor->forceVector == Vec3(0)) return false;
         }
         return true;
     }},
};

} // namespace

TEST(PowersOnTheMap, EachLeavesItsOwnMarkOnLandOnWaterInATownAndInACorner) {
    for (const Row& row : ROWS) {
        for (const Spot& spot : SPOTS) {
            Map map;
            const GodPower& power = *AssetManager::powers.get(row.power);
            for (int use = 0; use < row.uses; ++use) {
                world().firstClick = true;
                world().Clicked(spot.at, power.amountPerClick, &power, &Brush::get(0));
            }
            map.test.frames(row.frames);
            EXPECT_TRUE(row.changed(map, spot)) << row.power << " " << spot.name;
        }
    }
}
