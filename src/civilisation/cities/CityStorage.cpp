// A city's stock of resources, and what it pays from it.
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "world/Globals.h"
#include "world/tiles/WorldTile.h"

#include <algorithm>

namespace {

constexpr int ROOM_PER_BUILDING = 10;

// One search for both constant and changeable slots. It returns null when the ID has none, and the
// pointer leads into the list itself, so it should not be kept across a call that may add a slot.
template <class Slots>
auto* findSlot(Slots& pSlots, std::string_view pID) {
    const auto found = std::find_if(pSlots.begin(), pSlots.end(), [&](const auto& pSlot) { return pSlot.id == pID; });
    return found == pSlots.end() ? nullptr : &*found;
}

} // namespace

int CityStorage::get(std::string_view pID) const {
    const CityStorageSlot* slot = findSlot(resources, pID);
    return slot ? slot->amount : 0;
}

void CityStorage::change(std::string_view pID, int pAmount) {
    CityStorageSlot* slot = findSlot(resources, pID);
    if (!slot) return set(pID, pAmount);
    // Added in 64 bits, so that the sum cannot overflow before it is cut to FULL. There is no
    // lower bound: a caller that must not go below zero checks the stock first, as takeAndEatFood
    // does.
    slot->amount = static_cast<int>(std::min<int64_t>(int64_t{slot->amount} + pAmount, FULL));
}

void CityStorage::set(std::string_view pID, int pAmount) {
    CityStorageSlot* slot = findSlot(resources, pID);
    if (!slot) slot = &resources.emplace_back(CityStorageSlot{std::string(pID)});
    slot->amount = pAmount;
}

void CityStorage::save() {
    savedResources = resources;
    // Used-up resources are left out of the save only; the live list keeps their slots.
    std::erase_if(savedResources, [](const CityStorageSlot& pSlot) { return pSlot.amount == 0; });
    savedItems = itemStorage.getDataForSave();
}

void CityStorage::loadFromSave() {
    itemStorage.load(savedItems);
    for (const CityStorageSlot& slot : savedResources) set(slot.id, slot.amount);
}

void City::updateMaxStorage() {
    // A city with 4 buildings has room for 50 of each resource, and one without buildings still
    // for 10. Gold is exempt.
    const int room = ROOM_PER_BUILDING * (countOf(buildings) + 1);
    for (CityStorageSlot& slot : data.storage.resources) {
        if (slot.id != "gold") slot.amount = std::min(slot.amount, room);
    }
}

void City::takeAndEatFood(int pAmount) {
    // All or nothing: with 3 food in stock and 5 asked for, none is taken.
    if (data.storage.get("food") >= pAmount) data.storage.change("food", -pAmount);
}

Building* City::getStorageNear(const WorldTile& pTile) const {
    return Toolbox::nearest(buildings, pTile.pos(), [](const Building* pBuilding) {
        return pBuilding->stats->storage && !pBuilding->data.underConstruction ? pBuilding->currentTile : nullptr;
    });
}

bool City::haveEnoughResourcesFor(const ConstructionCost& pCost) const {
    if (!Globals::TRAILER_MODE_USE_RESOURCES) return true;
    const CityStorage& stock = data.storage;
    return stock.get("wood") >= pCost.wood && stock.get("metals") >= pCost.metals &&
           stock.get("stone") >= pCost.stone && stock.get("gold") >= pCost.gold;
}

// Makes no check of its own, so haveEnoughResourcesFor must be asked first. A cost of 0 for
// something never stocked merely adds an empty slot, which save drops.
void City::spendResourcesFor(const ConstructionCost& pCost) {
    data.storage.change("wood", -pCost.wood);
    data.storage.change("gold", -pCost.gold);
    data.storage.change("stone", -pCost.stone);
    data.storage.change("metals", -pCost.metals);
}
