/*
 * Launches boats for a city and keeps a list for each kind. buildBoatFromHere checks room, price
 * and water, then creates the boat and enters it through addBoatToDock, which also arranges its
 * removal at death. Counts are taken after clearing out boats that no longer exist.
 */
#include "civilisation/buildings/components/Docks.h"

#include "assets/AssetManager.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "world/Globals.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/TileIsland.h"

namespace {

/// Where boats may set out from, around the dock's tile.
constexpr std::array<std::pair<int, int>, 4> LAUNCH_OFFSETS{{{-4, 0}, {5, 0}, {0, -4}, {0, 7}}};

// Clears empty handles first, so a lost boat never takes up a slot. This changes the list, which
// is why the two limit tests are not const.
size_t countLiving(std::vector<Handle<Actor>>& pBoats) {
    std::erase_if(pBoats, [](const Handle<Actor>& pBoat) { return !pBoat; });
    return pBoats.size();
}

} // namespace

std::vector<Handle<Actor>>* Docks::getList(const ActorStats& pSpecies) {
    if (pSpecies.id == "boat_transport") return &boats_transport;
    if (pSpecies.id == "boat_fishing") return &boats_fishing;
    if (pSpecies.id == "boat_trading") return &boats_trading;
    return nullptr;
}

bool Docks::haveFreeSlot(const ActorStats& pSpecies) {
    std::vector<Handle<Actor>>* boats = getList(pSpecies);
    return boats && countLiving(*boats) < static_cast<size_t>(limit);
}

// With a limit of 1, one boat gives false and two give true, while haveFreeSlot is false for both.
bool Docks::isMoreLimit(const ActorStats& pSpecies) {
    std::vector<Handle<Actor>>* boats = getList(pSpecies);
    return boats && countLiving(*boats) > static_cast<size_t>(limit);
}

void Docks::checkTiles() {
    tiles_water.clear();
    const WorldTile& origin = *building.currentTile;
    for (const auto& [dx, dy] : LAUNCH_OFFSETS) {
        WorldTile* tile = world().GetTile(origin.x + dx, origin.y + dy);
        if (tile && tile->isGoodForBoat()) tiles_water.push_back(tile);
    }
}

Actor* Docks::buildBoatFromHere(City& pCity) {
    const ActorStats* species = AssetManager::unitStats.get(boat_types[Toolbox::randomInt(0, countOf(boat_types))]);
    if (!species || !haveFreeSlot(*species) || !pCity.haveEnoughResourcesFor(species->cost)) return nullptr;
    // With no launch tiles known, this call only looks for them; a boat can follow on a later
    // call.
    if (tiles_water.empty()) {
        checkTiles();
        return nullptr;
    }
    // Launch tiles that no water body holds are no place to set out from.
    const TileIsland* water = Toolbox::getRandom(tiles_water)->island();
    if (!water || water->getTileCount() < Globals::ISLAND_TILES_FOR_DOCKS) return nullptr;

    // Drawn anew, so it may be another launch tile than the one whose water was measured.
    Actor* boat = world().createNewUnit(species->id, Toolbox::getRandom(tiles_water));
    if (!boat) return nullptr;
    addBoatToDock(*boat);
    // Paid only once the boat exists, so a failed launch costs the city nothing.
    pCity.spendResourcesFor(species->cost);
    return boat;
}

void Docks::addBoatToDock(Actor& pBoat) {
    pBoat.setHomeBuilding(&building);
    if (std::vector<Handle<Actor>>* boats = getList(*pBoat.stats)) boats->emplace_back(pBoat);
    pBoat.setCity(building.city.get(), false);
    // The boat can outlive the dock, so its callback holds a handle and does nothing once the dock
    // is gone.
    const Handle<Docks> self = *this;
    pBoat.callbacks_on_death.emplace_back([self](Actor& pDead) {
        if (Docks* docks = self.get()) docks->removeBoatFromDock(pDead);
    });
}

void Docks::removeBoatFromDock(const Actor& pBoat) {
    if (std::vector<Handle<Actor>>* boats = getList(*pBoat.stats)) {
        std::erase_if(*boats, [&](const Handle<Actor>& pEach) { return pEach == &pBoat || !pEach; });
    }
}
