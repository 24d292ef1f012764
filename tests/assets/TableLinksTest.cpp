// Every id that one table names must be a row of the table that it points to.
#include "assets/AssetManager.h"
#include "assets/ProjectileAsset.h"
#include "assets/ResourceAsset.h"
#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "assets/civilisation/BannerGenerator.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorStats.h"
#include "assets/creatures/ActorTrait.h"
#include "assets/items/ItemAffixes.h"
#include "assets/items/ItemAsset.h"
#include "assets/items/ItemLibrary.h"
#include "assets/items/ItemMaterials.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "powers/PowerLibrary.h"
#include "support/LibrariesTest.h"
#include "world/tiles/TileType.h"

using namespace AssetManager;
using TableLinks = LibrariesTest;

namespace {

/// An empty id links to nothing, and any other to the row of that id.
template <class Row>
void expectLink(const std::string& pId, const Row* pRow) {
    // A null row is accepted only beside an empty id, so an id that was written but found no row
    // fails here and shows itself in the message.
    if (!pRow) {
        EXPECT_EQ(pId, "");
    } else if constexpr (std::is_base_of_v<Asset, Row>) {
        // Assets are compared by id and other rows, such as tiles and buildings, by name. The
        // branch is chosen at compile time, so a row type needs just the member that its own
        // branch reads.
        EXPECT_EQ(pId, pRow->id);
    } else {
        EXPECT_EQ(pId, pRow->name);
    }
}

} // namespace

TEST_F(TableLinks, OfTileTypes) {
    for (const TileType* type : TileType::list_gameplay) {
        // expectLink reports its own line, which is the same for every caller, so the trace is
        // what tells which tile failed.
        SCOPED_TRACE(type->name);
        expectLink(type->increaseToID, type->increaseTo);
        expectLink(type->decreaseToID, type->decreaseTo);
        expectLink(type->freezeToID, type->freezeTo);
        expectLink(type->creepID, type->creepType);
        expectLink(type->flowersTypeID, type->flowersType);
        expectLink(type->fillToWater, type->fillToWaterType);
        expectLink(type->growTo, type->growToType);
        // Creatures are listed by id with no row pointer beside them, so they are looked up here
        // instead of going through expectLink.
        for (const auto& id : type->spawnCreatures) EXPECT_TRUE(unitStats.find(id)) << id;
    }
}

TEST_F(TableLinks, OfBuildings) {
    for (const BuildingAsset* building : BuildingLibrary::list) {
        SCOPED_TRACE(building->name);
        expectLink(building->ruins, building->ruinsTemplate);
        // The id counts only while canBeUpgraded is set. With the flag off an empty id is
        // compared, so the building must link to no upgrade even if upgradeTo still holds a name.
        expectLink(building->canBeUpgraded ? building->upgradeTo : "", building->upgradeTemplate);
        expectLink(building->transformTilesTo, building->transformTilesToType);
        expectLink(building->tower_projectile, building->towerProjectile);
        expectLink(building->spawnPixelType, building->spawnPixelPower);
        // These are pointers with no id beside them to compare, so the check is just that none is
        // null.
        for (const TileType* type : building->allowedTiles) EXPECT_TRUE(type);
        // This holds both ways: a building that spawns units must name a known creature, and one
        // that does not must not name one.
        EXPECT_EQ(building->spawnUnits, unitStats.find(building->spawnUnits_asset) != nullptr);
        EXPECT_TRUE(building->mapIcon);
    }
}

TEST_F(TableLinks, OfPowers) {
    for (const GodPower* power : powers.list) {
        if (power->id.starts_with('_')) continue;
        SCOPED_TRACE(power->id);
        expectLink(power->tileType, power->tile);
        expectLink(power->constructionTemplate, power->construction);
        for (const auto& id : power->speciesIds) EXPECT_TRUE(unitStats.find(id)) << id;
        // giantCrab is let through by id because it names species under another action type. For
        // the other powers, having species and the SpawnActor type must go together.
        const bool spawns = power->actionType == PowerActionType::SpawnActor || power->id == "giantCrab";
        EXPECT_EQ(spawns, !power->speciesIds.empty());
        EXPECT_EQ(power->fallingPixel, power->landingEffect != LandingEffect::None);
        // Read this as an implication: a power that lands as a Bomb needs a blast, while the rest
        // pass with or without one.
        EXPECT_TRUE(power->blast || power->landingEffect != LandingEffect::Bomb);
    }
}

TEST_F(TableLinks, OfTraitOpposites) {
    for (const ActorTrait* trait : traits.list) {
        // The set is built again from the written ids and compared whole, so an opposite that is
        // absent from trait->opposites fails as well as one too many.
        TraitSet named;
        for (const std::string& id : trait->oppositeArr) {
            const ActorTrait* opposite = traits.find(id);
            // This has to be an ASSERT, since the next line reads through the pointer. A failure
            // ends the test, leaving the later traits unchecked.
            ASSERT_TRUE(opposite) << trait->id << " is opposed to " << id;
            named.add(opposite->kind);
        }
        EXPECT_EQ(trait->opposites, named) << trait->id;
    }
}

TEST_F(TableLinks, OfProjectilesPresetsAndItems) {
    for (const ProjectileAsset* shot : projectiles.list) {
        expectLink(shot->terraformOption, shot->terraform);
        EXPECT_FALSE(shot->_frames.empty()) << shot->id;
        // The shadow picture must be there exactly when its texture has a name.
        EXPECT_EQ(shot->texture_shadow.empty(), !shot->shadow) << shot->id;
    }
    const KingdomManager kingdoms;
    for (const TerraformOptions* preset : terraform.list) {
        // A preset keeps just the id of its trait, so the row is looked up on the spot. An unknown
        // id gives null and fails in expectLink.
        expectLink(preset->addTrait, traits.find(preset->addTrait));
        for (const auto& name : preset->ignoreBuildings) EXPECT_TRUE(BuildingLibrary::get(name)) << name;
        for (const auto& id : preset->ignoreKingdoms) EXPECT_TRUE(kingdoms.getHidden(id)) << preset->id << " " << id;
    }
    for (const ItemAsset* item : items.list) expectLink(item->projectile, projectiles.find(item->projectile));
    // The braces hold pointers, so the three lists are walked without being copied.
    for (const auto* materials :
         {&items_material_weapon.list, &items_material_armor.list, &items_material_accessory.list}) {
        for (const ItemAsset* material : *materials) {
            // Either cost may be "none" for no resource; other ids must be rows of the resource
            // table.
            for (const std::string& id : {material->cost_resource_id_1, material->cost_resource_id_2}) {
                EXPECT_TRUE(id == "none" || resources.find(id)) << material->id << " costs " << id;
            }
        }
    }
    for (const auto& id : unitStats.spawnInRuins) EXPECT_TRUE(unitStats.find(id)) << id;
}

TEST_F(TableLinks, OfRacesAndItemKinds) {
    for (const Race* race : raceLibrary.list) {
        SCOPED_TRACE(race->id);
        const bool hasBanners = std::ranges::any_of(
            BannerGenerator::list, [&](const BannerContainer& pSet) { return pSet.id == race->bannerId; });
        EXPECT_EQ(hasBanners, race->civilization);
    }

    const auto inPool = [](const ItemAssetLibrary& pAffixes, const std::string& pPool) {
        return std::ranges::any_of(pAffixes.list, [&](const ItemAsset* pAffix) {
            // A pool is a list of names parted by commas. The added commas make whole names match:
            // "sword,axe" becomes ",sword,axe,", which holds ",axe," but not ",ax,". A space after
            // a comma would break the match.
            return ("," + pAffix->pool + ",").find("," + pPool + ",") != std::string::npos;
        });
    };
    for (const ItemAsset* kind : items.list) {
        SCOPED_TRACE(kind->id);
        // A kind may list a material that its own slot lacks, as weapons do leather, but never one of no slot.
        for (const std::string& id : kind->materials) {
            EXPECT_TRUE(items_material_weapon.find(id) || items_material_armor.find(id) ||
                        items_material_accessory.find(id))
                << id;
        }
        // Without this skip an empty pool would be searched for as ",,", which matches just the
        // affixes whose own pool is empty or has an empty entry.
        if (kind->pool.empty()) continue;
        EXPECT_TRUE(inPool(items_prefix, kind->pool)) << kind->pool;
        EXPECT_TRUE(inPool(items_suffix, kind->pool)) << kind->pool;
    }
}
