/*
 * Writes a price of gold and up to two resources into an asset, replacing all five cost fields.
 */
#include "assets/items/ItemAsset.h"

void ItemAsset::setCost(int pGold, std::string_view pResource1, int pAmount1, std::string_view pResource2,
                        int pAmount2) {
    cost_gold = pGold;
    cost_resource_id_1 = pResource1;
    cost_resource_1 = pAmount1;
    cost_resource_id_2 = pResource2;
    cost_resource_2 = pAmount2;
}
