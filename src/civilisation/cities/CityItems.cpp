// A city's smiths make weapons and armour, and the city hands them out from the top down.
#include "assets/AssetManager.h"
#include "assets/items/ItemLibrary.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/items/ItemGenerator.h"
#include "creatures/items/ItemTools.h"
#include "platform/core/InlineList.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

namespace {

/// The smiths leave this much of a material's main resource for building.
constexpr int RESERVE = 14;

ActorEquipmentSlot* getRandomSlot(ActorEquipment& pStock, bool pEmpty) {
    InlineList<ActorEquipmentSlot*, 6> slots;
    for (ActorEquipmentSlot* slot : pStock.slots()) {
        if (slot->isEmpty() == pEmpty) slots.push_back(slot);
    }
    return slots.empty() ? nullptr : ListExtensions::GetRandom(slots);
}

/// True when the creature had nothing of the kind, and took the item. Otherwise it swaps if the item is better than
/// its own, which is then on offer to the next in line.
bool giveItem(Actor* pActor, ActorEquipmentSlot& pStocked) {
    if (!pActor || !pActor->equipment) return false;

    ActorEquipmentSlot& worn = pActor->equipment->getSlot(pStocked.type);
    if (worn.isEmpty() || ItemTools::isBetter(*pStocked.data, *worn.data)) {
        worn.data.swap(pStocked.data);
        pActor->statsDirty = true;
    }
    return pStocked.isEmpty();
}

bool canPayFor(const ItemAsset& pMaterial, const CityStorage& pStock) {
    const auto has = [&](const std::string& pResource, int pAmount) {
        return pResource == "none" || pStock.get(pResource) >= pAmount;
    };
    return has("gold", pMaterial.cost_gold) && has(pMaterial.cost_resource_id_1, pMaterial.cost_resource_1) &&
           pStock.get(pMaterial.cost_resource_id_1) > RESERVE &&
           has(pMaterial.cost_resource_id_2, pMaterial.cost_resource_2);
}

void payFor(const ItemAsset& pMaterial, CityStorage& pStock) {
    const auto take = [&](const std::string& pResource, int pAmount) {
        if (pResource != "none") pStock.change(pResource, -pAmount);
    };
    take("gold", pMaterial.cost_gold);
    take(pMaterial.cost_resource_id_1, pMaterial.cost_resource_1);
    take(pMaterial.cost_resource_id_2, pMaterial.cost_resource_2);
}

/// The best that the city can work and pay for.
const ItemAsset* getMaterialForItem(const ItemAsset& pKind, EquipmentType pType, const CityData& pCity) {
    const std::vector<ItemAsset*>& materials = ItemTools::getItemMaterialLibrary(pType).list;
    const auto best = std::find_if(materials.rbegin(), materials.rend(), [&](const ItemAsset* pMaterial) {
        return listContains(pKind.materials, pMaterial->id) && pMaterial->level <= pCity.level &&
               canPayFor(*pMaterial, pCity.storage);
    });
    return best == materials.rend() ? nullptr : *best;
}

} // namespace

void City::giveItemTick() {
    ActorEquipmentSlot* slot = getRandomSlot(data.storage.itemStorage, false);
    if (!slot || giveItem(kingdom->king.get(), *slot) || giveItem(leader.get(), *slot)) return;
    if (giveItem(getRandomCitizen(UnitProfession::Warrior), *slot)) return;
    giveItem(getRandomCitizen(UnitProfession::Unit), *slot);
}

void City::tryProduceItem(const Actor& pSmith) {
    ActorEquipment& stock = data.storage.itemStorage;
    ActorEquipmentSlot* slot = getRandomSlot(stock, true);
    if (!slot) return;
    produceItem(pSmith, *slot);
    if (stock.weapon.isEmpty()) produceItem(pSmith, stock.weapon);
}

void City::produceItem(const Actor& pSmith, ActorEquipmentSlot& pSlot) {
    const bool isWeapon = pSlot.type == EquipmentType::Weapon;
    const ItemAsset& kind = *AssetManager::items.get(isWeapon ? ListExtensions::GetRandom(race->preferred_weapons)
                                                              : ItemLibrary::getEquipmentID(pSlot.type));
    const ItemAsset* material = getMaterialForItem(kind, pSlot.type, data);
    if (!material) return;

    ItemGenerator::generateItem(kind, material->id, pSlot, world().mapStats.year, kingdom->name, pSmith.data.firstName);
    payFor(*material, data.storage);
}
