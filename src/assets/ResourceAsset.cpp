/*
 * Defines the goods, then numbers them and builds the weighted pool for mines. Both are derived
 * from the finished list, so every row has to be defined before the loop.
 */
#include "assets/ResourceAsset.h"

void ResourceLibrary::init() {
    define("gold", [](ResourceAsset& r) { r.icon = "iconResGold"; });
    define("honey", [](ResourceAsset& r) {
        r.type = "food";
        r.icon = "iconResFood";
    });
    define("food", [](ResourceAsset& r) {
        r.type = "food";
        r.icon = "iconResFood";
    });
    define("wood", [](ResourceAsset& r) { r.icon = "iconResWood"; });
    define("stone", [](ResourceAsset& r) {
        r.icon = "iconResStone";
        r.mineRate = 25;
    });
    define("ore", [](ResourceAsset& r) {
        r.icon = "iconResOre";
        r.mineRate = 5;
    });
    define("metals", [](ResourceAsset& r) { r.icon = "iconResMetals"; });
    define("bones", [](ResourceAsset& r) { r.icon = "iconResBones"; });
    define("leather", [](ResourceAsset& r) { r.icon = "iconResLeather"; });
    define("gems", [](ResourceAsset& r) {
        r.icon = "iconResGems";
        r.mineRate = 1;
    });

    // Follows the order of definition: "gold" gets 0 and "gems" 9. An eleventh row would need a
    // higher `COUNT`.
    int index = 0;
    for (ResourceAsset* resource : list) {
        resource->index = index++;
        // A rate of 0 inserts nothing. The pool holds 25 stone, 5 ore and 1 gems, 31 entries, so
        // an even pick gives stone 25 times in 31.
        poolMine.insert(poolMine.end(), resource->mineRate, resource);
    }
}
