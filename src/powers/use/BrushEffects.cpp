/*
 * Carries out one brush effect on one tile. `apply` picks a helper by the effect, and the helpers
 * replace the tile's type, wear down its health until it gives way, or act on the building and
 * creatures there. Some reach past the tile: demolishing takes a whole zone from its city, and
 * demolishing and felling kill across the chunk. What a helper needs beyond its arguments it reads
 * from `world()`, such as the type first pressed, which must be set before a smear. Lava and grey
 * goo that are smeared on also have to be entered in their own layers.
 */
#include "powers/use/BrushEffects.h"

#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "powers/FallingPixels.h"
#include "powers/GodPower.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "render/layers/PixelFlashEffects.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/processes/GreyGooLayer.h"
#include "world/processes/Heat.h"
#include "world/processes/LavaLayer.h"
#include "world/regions/MapChunk.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"

namespace {

constexpr int GRASS_TICKS_AFTER_TEMPERATURE = 5;
constexpr float DIVINE_LIGHT_RADIUS = 4;
constexpr float DIVINE_LIGHT_DAMAGE = 20;
constexpr int WORM_MAX_HEIGHT = 120;
constexpr int WORM_DAMAGE = 4;
constexpr int WORM_FLASH = 20;

// A null type marks the end of a chain of `increaseTo` or `decreaseTo`, and the tile then keeps
// the type it has.
void becomeIfAny(WorldTile& pTile, const TileType* pType) {
    if (pType) world().terraformTile2(pTile, *pType, *TerraformPreset::destroy);
}

void paint(WorldTile& pTile, const TileType& pType) {
    world().terraformTile2(pTile, pType, *TerraformPreset::destroy_no_flash);
}

// Health is a buffer in front of the change of type. With health 2, two strokes bring it to 0 and
// the third moves the tile one step up or down. A `pValue` of 1 or more raises the land and
// anything lower sinks it.
void shovel(WorldTile& pTile, int pValue) {
    if (pTile.health >= 1) {
        --pTile.health;
    } else {
        becomeIfAny(pTile, pValue >= 1 ? pTile.Type().increaseTo : pTile.Type().decreaseTo);
    }
}

/// True when the tile has been worn through, and now freezes or thaws.
bool yieldsToTemperature(WorldTile& pTile, int pValue) {
    // Half of the calls do nothing, which makes the edge of a frozen or thawed patch ragged
    // instead of uniform.
    if (!Toolbox::randomBool()) return false;
    if (pTile.health < 1) return true;
    pTile.grassTicksBeforeGrowth = GRASS_TICKS_AFTER_TEMPERATURE;
    // With health 3 and strength 1, three calls that get past the coin toss bring health to 0, and
    // the next one that does returns true.
    pTile.health -= pValue;
    return false;
}

// The sound plays for each tile, even when the toss adds no cell.
void sowCell(WorldTile& pTile, ConwayType pType) {
    Sfx::play("conway");
    if (Toolbox::randomBool()) world().conwayLayer->add(pTile, pType);
}

// `firstPressedType` is dereferenced unchecked; `MapBox::Clicked` fills it in before any effect
// runs. The type is read again after painting, because the two layers have to learn what the tile
// has now become.
void smear(WorldTile& pTile) {
    paint(pTile, *world().firstPressedType);
    if (pTile.Type().lava) world().lavaLayer->loadLavaTile(pTile);
    if (&pTile.Type() == TileTypeShortcut::grey_goo) world().greyGooLayer->add(pTile);
}

// Covers the whole chunk, so creatures well outside the brush die too. Handles can be empty and
// the lists also hold objects that are not actors, hence the tests before the cast.
void killInChunk(const MapChunk& pChunk, const Kingdom* pKingdom) {
    for (const KingdomObjects& group : pChunk.objectsByKingdom()) {
        if (group.kingdom != pKingdom) continue;
        for (const Handle<BaseSimObject>& object : group.objects) {
            if (object && object->isActor() && object->isAlive()) object->asActor()->killHimself();
        }
    }
}

// Any answer other than `None` implies that the tile has a building. `mow` and `quarry` rely on
// this when they use the building without a test of their own.
ResourceType resourceOn(const WorldTile& pTile) {
    return pTile.building ? pTile.building->stats->resourceType : ResourceType::None;
}

void demolish(WorldTile& pTile) {
    // `None` also stands for no building, so the building is tested first. Whatever yields a
    // resource, such as a tree or an ore deposit, is left for the axe, the pickaxe or the sickle.
    if (pTile.building && !pTile.building->stats->ignoreDemolish && resourceOn(pTile) == ResourceType::None) {
        pTile.building->startDestroyBuilding(true);
    }
    // The city loses the whole zone, even if the brush touched a single tile of it.
    if (City* city = pTile.zone->city.get()) city->removeZone(*pTile.zone);
    if (pTile.Type().road) world().decreaseTile(pTile);
    killInChunk(*pTile.chunk, world().kingdoms->getHidden("living_houses"));
}

void sponge(WorldTile& pTile) {
    if (pTile.building && pTile.building->isRuin()) pTile.building->startDestroyBuilding(true);
    pTile.removeBurn();
}

void mow(WorldTile& pTile) {
    if (pTile.Type().grass) world().removeGreens(pTile);
    const ResourceType resource = resourceOn(pTile);
    // Only fruit and wheat are mown; a tree on the same grass stays.
    if (resource == ResourceType::Fruits || resource == ResourceType::Wheat) pTile.building->startRemove(false);
}

void fell(WorldTile& pTile) {
    // Looked up on the first call and kept for the later ones.
    static const BuildingAsset* deadTree = BuildingLibrary::get("tree_dead");
    if (Building* tree = pTile.building) {
        // A living tree has to hold resources to be chopped, so one already stripped is passed
        // over. The dead tree is recognised by its asset and needs no resources.
        if ((resourceOn(pTile) == ResourceType::Tree && tree->haveResources) || tree->stats == deadTree)
            tree->chopTree();
    }
    killInChunk(*pTile.chunk, world().kingdoms->getHidden("living_plants"));
}

// Water and lava go by different routes: water through `removeWater`, lava by lowering the tile
// one step.
void bail(WorldTile& pTile) {
    world().removeWater(pTile);
    if (pTile.Type().lava) world().decreaseTile(pTile);
}

void quarry(WorldTile& pTile) {
    const ResourceType resource = resourceOn(pTile);
    if (resource == ResourceType::Ore || resource == ResourceType::Stone || resource == ResourceType::Gold) {
        pTile.building->startDestroyBuilding(true);
    }
}

// Heals everyone, but the undead and demons are hit for 20 where the others get a white flash.
// Whatever the creature was doing is cancelled in both cases.
void shineOn(Actor& pActor) {
    pActor.removeTrait(Trait::infected);
    pActor.removeTrait(Trait::plague);
    if (pActor.race->raceID == RaceID::Undead || pActor.race->raceID == RaceID::Demon) {
        pActor.getHit(DIVINE_LIGHT_DAMAGE);
    } else {
        pActor.startColorEffect(Flash::White);
    }
    pActor.removeTrait(Trait::crippled);
    pActor.removeTrait(Trait::eyepatch);
    if (pActor.haveTrait(Trait::madness)) {
        pActor.removeTrait(Trait::madness);
        // Madness has to be gone before a new kingdom is looked for. The hit above may have killed
        // the creature, and there may be no refuge for its kind, so both are tested before it
        // changes sides.
        Kingdom* refuge = world().kingdoms->refugeFor(*pActor.stats);
        if (refuge && pActor.isAlive()) pActor.setKingdom(refuge);
    }
    pActor.cancelEverything();
}

void useDivineLight(WorldTile& pTile) {
    // By index: a death can set off something that changes the list.
    for (size_t i = 0; i < pTile.units.size(); ++i) {
        Actor* actor = pTile.units[i].get();
        // Tested afresh for each entry, since shining on an earlier creature may have killed this
        // one.
        if (!actor || !actor->isAlive() || !actor->core.active) continue;
        if (Toolbox::DistTile(*actor->currentTile, pTile) <= DIVINE_LIGHT_RADIUS) shineOn(*actor);
    }
}

// Raises the land under the worm. Each pass takes 4 health and stops at 0: a tile with 10 goes to
// 6, then 2, then 0, and rises in that same third pass. Land at height 120 or more is left alone,
// which keeps worms from building ever higher.
void wormTile(WorldTile& pTile) {
    if (pTile.Height() >= WORM_MAX_HEIGHT) return;
    world().flashEffects->flashPixel(pTile, WORM_FLASH);
    pTile.health = std::max(pTile.health - WORM_DAMAGE, 0);
    if (pTile.health == 0) becomeIfAny(pTile, pTile.Type().increaseTo);
}

/// What a crashing ball throws up. Each pair is the least and the greatest force.
struct Spray {
    /// A power or a tile type.
    std::string_view material;
    // Rolled once for each tile: 0.3 throws something up from about three tiles in ten.
    float chance;
    Vec2 outward;
    Vec2 upward;
};

// Throws one pixel at most. The two forces are drawn separately, so throws from the same material
// differ in angle as well as in strength.
void throwUp(WorldTile& pTile, const Spray& pSpray) {
    if (!Toolbox::randomChance(pSpray.chance)) return;
    const float outward = Toolbox::randomFloat(pSpray.outward.x, pSpray.outward.y);
    const float upward = Toolbox::randomFloat(pSpray.upward.x, pSpray.upward.y);
    world().fallingPixels->spawnBurstPixel(pTile, pSpray.material, outward, upward, true, 0.01f, true);
}

// The spray is chosen before the tile is lowered, so that it matches the ground the ball struck.
// On sand there is a 0.3 chance of a throw with an outward force of 0.2 to 0.5 and an upward one
// of 0.5 to 1. The tile sinks one step whether or not anything flew.
void crush(WorldTile& pTile) {
    constexpr Spray WATER{"rain", 0.3f, {0.3f, 0.8f}, {0.6f, 1.2f}};
    constexpr Spray LAVA{"lava", 0.3f, {0.3f, 0.8f}, {0.6f, 1.2f}};
    constexpr Spray SAND{"sand", 0.3f, {0.2f, 0.5f}, {0.5f, 1}};
    constexpr Spray SOIL{"soil", 0.2f, {0.2f, 0.5f}, {0.5f, 1}};

    Sfx::play("bowlingBall", static_cast<float>(pTile.x), static_cast<float>(pTile.y));
    const TileType* type = &pTile.Type();
    if (type->water) throwUp(pTile, WATER);
    if (type->lava) throwUp(pTile, LAVA);
    if (type == TileTypeShortcut::sand) throwUp(pTile, SAND);
    if (type == TileTypeShortcut::soil || type == TileTypeShortcut::forest) throwUp(pTile, SOIL);
    becomeIfAny(pTile, pTile.Type().decreaseTo);
}

} // namespace

// `pTileType` may be null for every effect except `Tile`, which dereferences it. `pValue` matters
// to the shovel and the two temperatures and is ignored by the rest.
void BrushEffects::apply(BrushEffect pEffect, WorldTile& pTile, int pValue, const TileType* pTileType) {
    switch (pEffect) {
    case BrushEffect::None: break;
    case BrushEffect::Tile: paint(pTile, *pTileType); break;
    case BrushEffect::Shovel: shovel(pTile, pValue); break;
    case BrushEffect::Conway: sowCell(pTile, ConwayType::Eater); break;
    case BrushEffect::ConwayInverse: sowCell(pTile, ConwayType::Creator); break;
    case BrushEffect::Finger: smear(pTile); break;
    case BrushEffect::Demolish: demolish(pTile); break;
    case BrushEffect::Sponge: sponge(pTile); break;
    case BrushEffect::Sickle: mow(pTile); break;
    case BrushEffect::Axe: fell(pTile); break;
    case BrushEffect::Bucket: bail(pTile); break;
    case BrushEffect::Pickaxe: quarry(pTile); break;
    case BrushEffect::DivineLight: useDivineLight(pTile); break;
    case BrushEffect::Napalm: pTile.setFire(true); break;
    case BrushEffect::Worm: wormTile(pTile); break;
    case BrushEffect::Boulder: crush(pTile); break;
    case BrushEffect::TemperaturePlus:
        // The frozen test stands first, so heat neither wears down nor rolls for a tile that has
        // nothing to thaw. Cold below does the same with the test reversed.
        if (pTile.Type().frozen && yieldsToTemperature(pTile, pValue)) world().unfreezeTile(pTile);
        break;
    case BrushEffect::TemperatureMinus:
        if (!pTile.Type().frozen && yieldsToTemperature(pTile, pValue)) world().freezeTile(pTile);
        break;
    case BrushEffect::GreyGoo:
        Sfx::play("goo1");
        world().greyGooLayer->add(pTile);
        break;
    case BrushEffect::Heatray:
        Sfx::play("heatray");
        world().heat->addTile(pTile, 1);
        break;
    }
}
