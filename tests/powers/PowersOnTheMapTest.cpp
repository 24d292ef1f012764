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
#include <optional>

namespace {

enum class Place { Land, Water, Town, Corner };

struct Spot {
    Place place;
    Vec2i at;
    const char* name;
    /// A tree in the spot's zone, clear of the ground that falling buildings need; none at sea.
    std::optional<Vec2i> tree;
};

const Spot SPOTS[] = {
    {Place::Land, {30, 30}, "land", Vec2i{27, 27}},
    {Place::Water, {104, 104}, "water", std::nullopt},
    {Place::Town, {44, 44}, "town", Vec2i{47, 47}},
    {Place::Corner, {0, 0}, "corner", Vec2i{3, 3}},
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
            // Hurt, so that a healing rain shows.
            if (human) human->data.health = 1;
        }
        // For the plants that wake.
        for (const Spot& spot : SPOTS) {
            if (spot.tree) world().addBuilding(*BuildingLibrary::get("tree"), test.tile(spot.tree->x, spot.tree->y));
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

/// Within reach of the spot; 4 tiles take in where a power's pixels come down.
int countNear(Map& pMap, const Spot& pSpot, float pReach, const std::function<bool(const WorldTile&)>& pWhich) {
    const WorldTile& centre = pMap.test.tile(pSpot.at.x, pSpot.at.y);
    return pMap.count(
        [&](const WorldTile& pTile) { return Toolbox::DistTile(pTile, centre) <= pReach && pWhich(pTile); });
}

/// Dry ground takes what falls on it; the sea swallows it.
bool onlyDryGroundHas(Map& pMap, const Spot& pSpot, const std::function<bool(const WorldTile&)>& pWhich) {
    return (countNear(pMap, pSpot, 4, pWhich) > 0) == (pSpot.place != Place::Water);
}

/// A building needs room all round, and the map's edge is in its way as the sea is.
bool onlyInlandGroundHas(Map& pMap, const Spot& pSpot, std::string_view pBuilding) {
    const int found = countNear(pMap, pSpot, 4, [&](const WorldTile& pTile) {
        return pTile.building && pTile.building->data.alive && pTile.building->stats->name.starts_with(pBuilding);
    });
    return (found > 0) == (pSpot.place == Place::Land || pSpot.place == Place::Town);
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
         // The disc of 377 tiles is sunk. Beyond the map's edge lies the ocean, which floods a pit it touches, and
         // the sea round a pit at sea flows back into it: there, only what is still a pit counts.
         const bool atSea = pSpot.place == Place::Water;
         const int sunk = countNear(pMap, pSpot, 11, [&](const WorldTile& pTile) {
             return pTile.Type().name.starts_with("pit_") || (!atSea && pTile.Type().name == "deep_ocean");
         });
         const int least = pSpot.place == Place::Corner ? 90 : atSea ? 150 : 370;
         return sunk > least;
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
             if (actor->core.forceVector == Vec3(0)) return false;
         }
         return true;
     }},
    {"fuse", 90, [](Map& pMap, const Spot& pSpot) { return typeIs(pMap, pSpot, "fuse"); }},
    {"rain", 90,
     [](Map& pMap, const Spot& pSpot) {
         return onlyDryGroundHas(pMap, pSpot, [](const WorldTile& pTile) { return pTile.Type().name == "grass"; });
     }},
    {"snow", 120,
     [](Map& pMap, const Spot& pSpot) {
         return onlyDryGroundHas(pMap, pSpot, [](const WorldTile& pTile) { return pTile.Type().frozen; });
     },
     8},
    {"acid", 90,
     [](Map& pMap, const Spot& pSpot) {
         // It eats into the ground and leaves the deep sea as it was.
         return onlyDryGroundHas(pMap, pSpot, [](const WorldTile& pTile) {
             return pTile.Type().name != "soil" && pTile.Type().name != "deep_ocean";
         });
     }},
    {"seeds", 120,
     [](Map& pMap, const Spot& pSpot) {
         return onlyDryGroundHas(pMap, pSpot, [](const WorldTile& pTile) {
             return pTile.Type().name == "grass" || (pTile.building && pTile.building->stats->name != "tree");
         });
     }},
    {"fruitBush", 120, [](Map& pMap, const Spot& pSpot) { return onlyInlandGroundHas(pMap, pSpot, "fruit_bush"); }},
    {"stone", 120, [](Map& pMap, const Spot& pSpot) { return onlyInlandGroundHas(pMap, pSpot, "stone"); }},
    {"ore_deposit", 120, [](Map& pMap, const Spot& pSpot) { return onlyInlandGroundHas(pMap, pSpot, "ore_deposit"); }},
    {"gold", 120, [](Map& pMap, const Spot& pSpot) { return onlyInlandGroundHas(pMap, pSpot, "gold"); }},
    {"zombieInfection", 30, [](Map&, const Spot& pSpot) { return onlyTheTownHas(Trait::infected, pSpot); }},
    {"bloodRain", 90,
     [](Map&, const Spot& pSpot) {
         bool healed = false;
         for (const auto& actor : world().creaturesList) healed |= actor->data.health > 1;
         return healed == (pSpot.place == Place::Town);
     }},
    {"livingPlants", 90,
     [](Map&, const Spot& pSpot) { return (countSpecies("livingPlants") > 0) == pSpot.tree.has_value(); }},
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
