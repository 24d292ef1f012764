/*
 * Collects the icon names that the definition tables call for, loads each through the theme and
 * compares the pictures pixel by pixel. The helpers above the tests build one list of names per
 * kind of definition, and `expectOwnPictures` judges a list. Two kinds of name are kept apart:
 * those a record states itself, and those put together from an id, as in "powers/" plus the
 * power's id.
 */
#include "assets/AssetManager.h"
#include "assets/ResourceAsset.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorStats.h"
#include "assets/creatures/ActorTrait.h"
#include "assets/items/ItemAsset.h"
#include "assets/items/ItemLibrary.h"
#include "assets/items/ItemMaterials.h"
#include "civilisation/WorldLaws.h"
#include "persistence/Achievements.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/Resources.h"
#include "powers/PowerLibrary.h"
#include "support/LibrariesTest.h"
#include "ui/pieces/Theme.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <map>

namespace {

using Icons = LibrariesTest;
using Names = std::vector<std::string>;

template <class Library>
Names iconsOf(const Library& pLibrary) {
    Names names;
    for (const auto* record : pLibrary.list) names.push_back(record->icon);
    return names;
}

Names powerIcons() {
    Names names;
    for (const GodPower* power : AssetManager::powers.list) {
        // These powers have no button, so no picture is asked of them. The interface test leaves
        // out the same ones; keep the two conditions alike.
        const bool hasButton = !power->id.starts_with('_') && power->id != "santa_bomb" && power->id != "kingdomNames";
        if (hasButton) names.push_back("powers/" + power->id);
    }
    return names;
}

Names itemIcons() {
    Names names;
    const auto addKind = [&](const std::string& pKind, const ItemAssetLibrary& pMaterials) {
        for (const std::string& material : AssetManager::items.get(pKind)->materials) {
            // A kind may list a material that this library does not have; no icon is expected for
            // that pair.
            if (pMaterials.find(material)) names.push_back(fmt::format("items/icon_{}_{}", pKind, material));
        }
    };
    for (const auto& kind : AssetManager::items.weapons_id_melee) addKind(kind, AssetManager::items_material_weapon);
    for (const auto& kind : AssetManager::items.weapons_id_range) addKind(kind, AssetManager::items_material_weapon);
    for (const char* kind : {"helmet", "armor", "boots"}) addKind(kind, AssetManager::items_material_armor);
    for (const char* kind : {"ring", "amulet"}) addKind(kind, AssetManager::items_material_accessory);
    return names;
}

Names lawIcons() {
    Names names;
    WorldLaws laws;
    for (const PlayerOptionData* law : laws.all()) names.push_back("laws/" + law->name);
    return names;
}

Names achievementIcons() {
    Names names;
    for (const Achievement& feat : Achievements::LIST) names.push_back(fmt::format("achievements/{}", feat.name));
    return names;
}

// The bytes carry no width or height, so it is the size check that keeps differently shaped
// pictures apart.
std::vector<uint8_t> pixelsOf(const Sprite& pSprite) {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < pSprite.height(); ++y) {
        for (int x = 0; x < pSprite.width(); ++x) {
            const Color32 pixel = pSprite.pixel(x, y);
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
        }
    }
    return bytes;
}

/// Records may name the same icon, but two names never show the same picture.
void expectOwnPictures(const Names& pNames, std::optional<float> pSize = std::nullopt) {
    // An empty table would otherwise pass without a single comparison.
    EXPECT_FALSE(pNames.empty());
    std::map<std::vector<uint8_t>, std::string> owners;
    for (const std::string& name : pNames) {
        const Sprite* icon = Theme::icon(name);
        EXPECT_TRUE(icon) << name;
        if (!icon) continue;
        EXPECT_TRUE(!pSize || icon->size() == Vec2(*pSize)) << name;
        // `emplace` keeps the first owner of a picture. If "laws/a" and "laws/b" look the same,
        // the second finds "laws/a" here and fails; a name met twice finds itself and passes.
        EXPECT_EQ(owners.emplace(pixelsOf(*icon), name).first->second, name);
    }
}

} // namespace

TEST_F(Icons, EveryDefinitionHasAPictureOfItsOwn) {
    expectOwnPictures(powerIcons(), Theme::ICON);
    expectOwnPictures(lawIcons(), Theme::ICON);
    expectOwnPictures(achievementIcons(), Theme::ICON);
    expectOwnPictures(iconsOf(AssetManager::traits), Theme::SMALL_ICON);
    expectOwnPictures(iconsOf(AssetManager::resources), Theme::SMALL_ICON);
    expectOwnPictures(itemIcons(), Theme::SMALL_ICON);
    // No size is asked of these.
    expectOwnPictures(iconsOf(AssetManager::unitStats));

    // Only the races that build cities name an icon.
    Names races = iconsOf(AssetManager::raceLibrary);
    // An empty name would be looked up as an icon and fail.
    std::erase(races, "");
    expectOwnPictures(races, Theme::ICON);
}

TEST_F(Icons, AnAbsentOneCountsAsMissing) {
    // The lookup comes first, since it is what enters the name among the missing.
    EXPECT_FALSE(Theme::icon("iconNeverDrawn"));
    EXPECT_THAT(Resources::missing(), testing::Contains(testing::HasSubstr("ui/Icons/iconNeverDrawn")));
}
