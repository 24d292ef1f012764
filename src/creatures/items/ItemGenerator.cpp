/*
 * Sorts the affixes into pools once and then draws from them for each item made. `init` has to run
 * before `generateItem`, which has nothing to draw from until then.
 */
#include "creatures/items/ItemGenerator.h"

#include "assets/AssetManager.h"
#include "assets/items/ItemAffixes.h"
#include "world/Toolbox.h"

#include <sstream>

namespace {

/// By the pool's name. An affix stands in a pool once for each point of its rarity.
using Pools = StringMap<std::vector<const ItemAsset*>>;

Pools prefixPools;
Pools suffixPools;

Pools createPools(const ItemAssetLibrary& pAffixes) {
    Pools pools;
    for (const ItemAsset* affix : pAffixes.list) {
        std::istringstream names(affix->pool);
        for (std::string name; std::getline(names, name, ',');) {
            // An affix of rarity 3 with the pools "a,b" is entered three times in both. A negative
            // rarity counts as 0, because as an insert count it would turn into a huge number.
            pools[name].insert(pools[name].end(), std::max(affix->rarity, 0), affix);
        }
    }
    return pools;
}

} // namespace

void ItemGenerator::init() {
    prefixPools = createPools(AssetManager::items_prefix);
    suffixPools = createPools(AssetManager::items_suffix);
}

void ItemGenerator::generateItem(const ItemAsset& pItem, std::string_view pMaterial, ActorEquipmentSlot& pSlot,
                                 int pYear, std::string_view pWhere, std::string_view pWho) {
    const ItemAsset* prefix = Toolbox::getRandom(prefixPools[pItem.pool]);
    const bool isFine = prefix && prefix->quality >= ItemQuality::Rare;
    // A suffix needs a prefix of Rare or better, so an item may have a prefix alone, but never a
    // suffix alone.
    const ItemAsset* suffix = isFine ? Toolbox::getRandom(suffixPools[pItem.pool]) : nullptr;
    pSlot.data = {.year = pYear,
                  .by = std::string(pWho),
                  .from = std::string(pWhere),
                  .id = pItem.id,
                  .material = std::string(pMaterial),
                  .prefix = prefix ? prefix->id : "0",
                  .suffix = suffix ? suffix->id : "0",
                  .type = pSlot.type};
}
