// The prefixes and suffixes of items. A row reads: id, weight in the draw, value, pools, quality, stats.
#include "assets/items/ItemAffixes.h"

namespace {

using enum ItemQuality;

// The pools are one string, separated by commas without spaces, and each name in it has to equal
// the pool of a kind: "melee", "range" or "equipment". Level, cost and the other fields that
// belong to kinds or materials keep their defaults.
ItemAsset affix(const char* pId, int pRarity, int pValue, const char* pPools, ItemQuality pQuality,
                const BaseStats& pStats) {
    ItemAsset row;
    row.id = pId;
    row.rarity = pRarity;
    row.equipment_value = pValue;
    row.pool = pPools;
    row.quality = pQuality;
    row.baseStats = pStats;
    return row;
}

} // namespace

// Weights count only against rows of the same pool. For "range" they add up to 106, so the empty
// prefix "0", with 60, comes up in about 57 percent of draws. Any new row lowers the share of all
// others in its pools. Designated initializers must follow the order in which BaseStats declares
// its fields, or the row does not compile.
void ItemPrefixLibrary::init() {
    add(affix("0", 60, 0, "melee,range,equipment", Normal, {}));
    add(affix("uncomfortable", 30, -10, "equipment", Junk, {.dodge = -10}));
    add(affix("blunt", 10, -20, "melee", Junk, {.dodge = -5, .accuracy = -8}));
    add(affix("crooked", 10, -20, "melee", Junk, {.armor = -5, .dodge = -10, .accuracy = -10}));
    add(affix("bad", 10, -10, "range,melee,equipment", Junk, {.dodge = -5, .accuracy = -20, .attackSpeed = -10}));
    add(affix("ugly", 5, -30, "melee,equipment", Junk, {.diplomacy = -5}));
    add(affix("broken", 5, -30, "melee,range,equipment", Junk, {.damage = -3, .accuracy = -3, .attackSpeed = -20}));
    add(affix("good", 10, 5, "melee,range,equipment", Rare, {.speed = 1, .accuracy = 5}));
    add(affix("fine", 5, 10, "melee,range,equipment", Rare, {.damage = 1, .speed = 1, .accuracy = 7}));
    add(affix("elegant", 10, 10, "equipment", Rare, {.diplomacy = 2, .dodge = 5, .accuracy = 10, .crit = 5}));
    add(affix("sharp", 5, 10, "melee", Rare, {.damage = 3, .crit = 20}));
    add(affix("huge", 5, 10, "melee", Rare, {.damage = 5, .speed = -2, .targets = 3}));
    add(affix("great", 4, 20, "melee,equipment,range", Epic, {.damage = 4, .diplomacy = 2}));
    add(affix("perfect", 3, 20, "melee,equipment,range", Epic, {.damage = 2, .health = 20, .diplomacy = 1}));
    add(affix("battle", 3, 20, "melee", Legendary, {.damage = 5, .armor = 3, .targets = 1, .crit = 20}));
    add(affix("death", 3, 30, "melee,range", Legendary, {.damage = 20, .health = -60, .armor = -2, .targets = 1}));
    add(affix("monster", 3, 40, "melee,range", Legendary,
              {.damage = 10, .health = 100, .diplomacy = 3, .targets = 2, .crit = 5}));
    add(affix("wild", 3, 30, "melee,range", Legendary, {.damage = 6, .speed = 5, .targets = 1, .crit = 30}));
}

// A steel sword with the prefix "sharp" and the suffix "power" sums to damage 1 + 7 + 3 + 5 = 16
// and value 0 + 40 + 10 + 25 = 75, and its quality is Epic, the highest of its parts. No suffix is
// Junk, so only a prefix can make an item junk.
void ItemSuffixLibrary::init() {
    // Being in all three pools, this row leaves each of them a way to draw no suffix. In "range"
    // it has 40 of 55.
    add(affix("0", 40, 0, "melee,equipment,range", Normal, {}));
    add(affix("balance", 2, 5, "melee,range", Rare, {.crit = 30}));
    add(affix("justice", 1, 10, "melee,equipment,range", Rare, {.health = 20, .armor = 5}));
    add(affix("truth", 1, 10, "melee,equipment,range", Rare, {.diplomacy = 10}));
    add(affix("speed", 3, 10, "melee,equipment,range", Rare, {.speed = 6}));
    add(affix("health", 1, 10, "melee,equipment,range", Epic, {.health = 100}));
    add(affix("protection", 1, 15, "melee,equipment,range", Epic, {.armor = 6}));
    add(affix("greatness", 1, 20, "melee,equipment,range", Epic, {.dodge = 10}));
    add(affix("power", 3, 25, "melee,equipment,range", Epic, {.damage = 5}));
    add(affix("hell", 1, 30, "melee,equipment", Legendary, {.damage = 10}));
    add(affix("doom", 1, 30, "melee,equipment,range", Legendary, {.damage = 10, .accuracy = 10, .crit = 20}));
    add(affix("terror", 1, 30, "melee,equipment,range", Legendary,
              {.damage = 10, .speed = 10, .health = 100, .armor = 5, .crit = 30, .attackSpeed = 10}));
}
