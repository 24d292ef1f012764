/*
 * Checks how an item's worth is put together from its kind, material, prefix and suffix. A
 * complete sword gives the reference values; the table then swaps in unknown parts one at a time
 * and expects just their share to be missing.
 */
#include "assets/AssetManager.h"
#include "assets/items/ItemLibrary.h"
#include "assets/items/ItemMaterials.h"
#include "creatures/items/ItemTools.h"
#include "support/LibrariesTest.h"

namespace {

using Items = LibrariesTest;

TEST_F(Items, AnItemAddsUpItsKnownPartsAndIsAsGoodAsItsBestUnlessOneIsJunk) {
    const auto valuesOf = [](const char* pKind, const char* pMaterial, const char* pPrefix, const char* pSuffix) {
        return ItemTools::calcItemValues({.id = pKind, .material = pMaterial, .prefix = pPrefix, .suffix = pSuffix});
    };
    const int sword = AssetManager::items.get("sword")->equipment_value;
    const int iron = AssetManager::items_material_weapon.get("iron")->equipment_value;
    const ItemValues whole = valuesOf("sword", "iron", "sharp", "power");
    EXPECT_EQ(whole.value, sword + iron + 10 + 25);
    EXPECT_EQ(whole.quality, ItemQuality::Epic);
    // Junk is the exception to the rule of the best part: a broken prefix drags the whole item
    // down, whatever its suffix.
    EXPECT_EQ(valuesOf("sword", "iron", "broken", "hell").quality, ItemQuality::Junk);

    struct Case {
        const char *kind, *material, *prefix, *suffix;
        int value;
    };
    // An unknown part adds nothing and does not spoil the rest. With the prefix worth 10 and the
    // suffix 25, an unknown kind leaves iron + 35, and an unknown prefix leaves sword + iron + 25.
    for (const auto& [kind, material, prefix, suffix, value] : {Case{"spoon", "iron", "sharp", "power", iron + 35},
                                                                {"sword", "glass", "sharp", "power", sword + 35},
                                                                {"sword", "iron", "shiny", "power", sword + iron + 25},
                                                                {"sword", "iron", "sharp", "luck", sword + iron + 10},
                                                                {"", "", "", "", 0}}) {
        const ItemValues values = valuesOf(kind, material, prefix, suffix);
        EXPECT_EQ(values.value, value) << kind << " " << material << " " << prefix << " " << suffix;
        // The stats follow the same rule: a missing part must not raise the damage above that of
        // the complete sword.
        EXPECT_LE(values.stats.damage, whole.stats.damage);
    }
}

} // namespace
