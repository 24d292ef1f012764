// The one road by which blasts, strikes, bites, impacts and bombs reach the world: who dies in range, who is thrown,
// and what becomes of every tile under the blast.
#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/specials/Tornado.h"
#include "persistence/GameStats.h"
#include "powers/Brush.h"
#include "powers/ExplosionsEffects.h"
#include "powers/FallingPixels.h"
#include "powers/GodPower.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/CloudController.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "powers/effects/lasting/WaveController.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/processes/Heat.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float DEADLY_HIT = 100000;
/// Explosions throw at most this much debris until a drawing or a bomb wave starts the count afresh.
constexpr int DEBRIS_LIMIT = 30;
// A roll must exceed this, so about one tile in five throws debris while the limit allows it.
constexpr float DEBRIS_CHANCE_ABOVE = 0.8f;
/// A tile explodes only where the blast keeps at least one thirtieth of its strength.
constexpr float BLAST_STEPS = 30;
constexpr float RANDOM_FIRE_ABOVE = 0.8f;

bool isSparedByTrait(const Actor& pActor, AttackType pType) {
    switch (pType) {
    case AttackType::Acid: return pActor.haveTrait(Trait::acid_proof) || pActor.haveTrait(Trait::acid_blood);
    case AttackType::Fire: return pActor.haveTrait(Trait::fire_proof) || pActor.haveTrait(Trait::fire_blood);
    default: return false;
    }
}

bool isOfKingdom(const Kingdom* pKingdom, std::span<const std::string> pIDs) {
    return pKingdom && std::find(pIDs.begin(), pIDs.end(), pKingdom->id) != pIDs.end();
}

/// The hidden kingdoms that a blast names keep their living buildings. A building of no kingdom is spared by none.
bool isSpared(const Building& pBuilding, const TerraformOptions& pOptions) {
    // Being listed does not help a ruin or a building of a nature kingdom; both are ruled out
    // before the ids are compared.
    if (!pBuilding.isAlive() || !pBuilding.kingdom || pBuilding.kingdom->nature) return false;
    return isOfKingdom(pBuilding.kingdom, pOptions.ignoreKingdoms);
}

float distanceOf(const BrushPixelData& pOffset) {
    return std::sqrt(static_cast<float>(pOffset.x * pOffset.x + pOffset.y * pOffset.y));
}

void giveTrait(WorldTile& pTile, std::string_view pTraitID) {
    const ActorTrait* trait = AssetManager::traits.find(pTraitID);
    if (!trait) return;
    // By index: a new trait can set off what changes the list.
    for (size_t i = 0; i < pTile.units.size(); ++i) {
        Actor* actor = living(pTile.units[i]);
        if (actor) actor->addTrait(trait->kind);
    }
}

} // namespace

// Goes through every creature and measures from its current tile, so the cost depends on the
// population and not on the radius. Without a power, neither the drawing exemption nor the tornado
// branch applies. A creature exactly pRadius away is still hit.
void MapBox::checkKillRange(Vec2i pPos, int pRadius, AttackType pType, const GodPower* pPower) {
    // A death can set off a strike that removes other creatures.
    for (CreatureWalk walk(creaturesList); Actor* each = walk.next();) {
        Actor& actor = *each;
        const ActorStats& species = *actor.stats;
        if (pPower && !species.canBeKilledByDrawing && pPower->actionType == PowerActionType::Tile) continue;
        if (isSparedByTrait(actor, pType)) continue;
        if (!actor.currentTile || Toolbox::DistVec2(actor.currentTile->pos(), pPos) > static_cast<float>(pRadius)) {
            continue;
        }
        if (species.canBeKilledByStuff && actor.isAlive()) {
            // The hit is dealt as Other whatever pType says; pType only decides who is spared by a
            // trait above.
            actor.getHit(DEADLY_HIT, true, AttackType::Other, nullptr, true);
        } else if (species.isTornado && pPower && pPower->removeTornado) {
            if (Tornado* tornado = actor.getComponent<Tornado>()) tornado->killTornado();
        }
    }
}

// Hits and pushes every creature within the radius, except those of the ignored kingdoms and,
// unless pUseOnNature is set, those of the nature race. The hit comes before the push.
void MapBox::applyForce(WorldTile& pTile, int pRadius, float pSpeedForce, bool pForceOut, bool pUseOnNature,
                        int pDamage, std::span<const std::string> pIgnoreKingdoms, Actor* pByActor) {
    for (CreatureWalk walk(creaturesList); Actor* actor = walk.next();) {
        if (!actor->currentTile) continue;
        if (!pUseOnNature && actor->isRace(RaceID::Nature)) continue;
        if (isOfKingdom(actor->kingdom, pIgnoreKingdoms)) continue;
        const WorldTile& at = *actor->currentTile;
        if (Toolbox::DistTile(at, pTile) > static_cast<float>(pRadius)) continue;
        // This flag guards only the damage; the push below is applied either way.
        if (actor->stats->canBeMovedByPowers) {
            actor->getHit(static_cast<float>(pDamage), true, AttackType::Other, pByActor, true);
        }
        // Despite its name this multiplies the push: a larger value throws harder, and 0 gives no
        // sideways force.
        const float k = actor->curStats.knockbackReduction;
        const float angle = Toolbox::getAngle(static_cast<float>(at.x), static_cast<float>(at.y),
                                              static_cast<float>(pTile.x), static_cast<float>(pTile.y));
        // The angle points from the creature to the centre, so pushing outwards needs the minus
        // sign. For a creature due east of the blast the cosine is -1, and -1 times -1 sends it
        // further east.
        const float direction = pForceOut ? -1.0f : 1.0f;
        actor->addForce(direction * k * std::cos(angle) * pSpeedForce, direction * k * std::sin(angle) * pSpeedForce, k,
                        true);
    }
}

// Creatures are hit and thrown first, while the ground is still as it was; the tiles change
// afterwards. The same damage value serves the creatures here and the buildings in
// applyTileDamage.
void MapBox::damageWorld(WorldTile& pTile, int pRadius, const TerraformOptions& pOptions) {
    if (pOptions.shake) {
        startShake(pOptions.shake_duration, pOptions.shake_interval, pOptions.shake_intensity, true, true);
    }
    if (pOptions.applyForce) {
        applyForce(pTile, pRadius, pOptions.force_power, true, false, pOptions.damage, pOptions.ignoreKingdoms);
    }
    applyTileDamage(pTile, static_cast<float>(pRadius), pOptions);
}

void MapBox::applyTileDamage(WorldTile& pTargetTile, float pRadius, const TerraformOptions& pOptions) {
    makeTileChanged();
    // The brush takes the radius cut to a whole number, while explodeTile gets it uncut: 4.9 picks
    // brush 4 but fades over 4.9 tiles.
    const BrushData& brush = Brush::get(static_cast<int>(pRadius));
    conwayLayer->checkKillRange(pTargetTile.pos(), brush.size);
    // Looks at the target tile alone, not at the whole brush.
    if (pOptions.removeTornado) tryRemoveTornadoFromTile(pTargetTile);
    waveController->checkTile(pTargetTile, brush.size);
    cloudController->checkTile(pTargetTile, brush.size);

    for (const BrushPixelData& offset : brush.pos) {
        WorldTile* tile = GetTile(pTargetTile.x + offset.x, pTargetTile.y + offset.y);
        // Near the map's edge part of the brush falls outside and has no tile.
        if (!tile) continue;
        if (tile->Type().greyGoo) Config::greyGooDamaged = true;
        if (pOptions.addBurned && !tile->Type().liquid) tile->setBurned(-1);
        if (pOptions.lightningEffect) applyLightningEffect(*tile);
        if (pOptions.addHeat != 0) heat->addTile(*tile, pOptions.addHeat);
        // A building that several tiles point to is hit once for each of them under the brush, so
        // a wide one can take the damage many times over.
        if (tile->building && pOptions.damageBuildings && !isSpared(*tile->building, pOptions)) {
            tile->building->getHit(static_cast<float>(pOptions.damage), true, AttackType::Other, nullptr, true);
        }
        if (pOptions.setFire) tile->setFire(true);
        if (pOptions.explode_tile) explodeTile(*tile, distanceOf(offset), pRadius, pTargetTile, pOptions);
        if (!pOptions.addTrait.empty() && !tile->units.empty()) giveTrait(*tile, pOptions.addTrait);
    }
}

// Strength falls in a straight line from 1 at the centre to 0 at the rim. With radius 10, a tile 5
// away has strength 0.5, and one 9.7 away has 0.03, which times 30 is below 1 and ends the call.
void MapBox::explodeTile(WorldTile& pTile, float pDist, float pRadius, WorldTile& pExplosionCenter,
                         const TerraformOptions& pOptions) {
    // A blast of no size would divide nothing by nothing.
    if (pRadius <= 0) return;
    const float strength = 1 - pDist / pRadius;
    if (static_cast<int>(strength * BLAST_STEPS) < 1) return;

    // Read before the tile is lowered, since the change of type could otherwise alter whether it
    // gets scorched.
    const bool wasLiquid = pTile.Type().liquid;
    // The random draw comes last, so it is made only while debris is allowed. Debris is also
    // thrown before the next roll, so a tile that then withstands the blast may still have shed
    // some.
    if (pOptions.spawnPixels && pixelLimit < DEBRIS_LIMIT && Toolbox::sharedRandom.value() > DEBRIS_CHANCE_ABOVE) {
        ++pixelLimit;
        fallingPixels->spawnPixel(pTile, pExplosionCenter);
    }
    // Ordinary ground gives way with a chance equal to the strength, so half the time at 0.5.
    // Explodable tiles skip the roll.
    if (!pTile.Type().explodable && Toolbox::sharedRandom.value() > strength) return;

    ++GameStats::data.pixelsExploded;
    if (pOptions.explosion_pixel_effect) explosionLayer->setDirty(pTile, pDist, pRadius);
    // Type() is asked again at each step instead of being kept, because the step before may have
    // changed the tile.
    if (pTile.Type().explodable && pTile.explosionWave == 0) explosionLayer->explodeBomb(pTile);
    if (pTile.Type().explodableDelayed) explosionLayer->activateDelayedBomb(pTile);
    // Lowers the tile by one type at most, and only if the blast is at least as strong as the
    // ground.
    if (const TileType* lower = pTile.Type().decreaseTo; lower && pOptions.explode_strength >= pTile.Type().strength) {
        terraformTile2(pTile, *lower, *TerraformPreset::destroy);
    }
    // Must follow the lowering, which may just have turned the ground under the building into
    // liquid.
    if (Building* building = pTile.building; building && pTile.Type().liquid && !building->stats->canBePlacedOnWater) {
        building->startDestroyBuilding(true);
    }
    if (!wasLiquid) {
        pTile.setBurned(-1);
        // About one tile in five passes true here; the others pass false.
        if (pOptions.explode_and_set_random_fire) pTile.setFire(Toolbox::sharedRandom.value() > RANDOM_FIRE_ABOVE);
    }
}

void MapBox::spawnFlash(WorldTile& pTile, int pRadius) {
    stackEffects->get("explosionWave").spawnNew<ExplosionFlash>().startFlash(pTile, pRadius);
}
