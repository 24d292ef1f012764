// Turns one use of a power at a tile into what that power does.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorStats.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/specials/Ant.h"
#include "persistence/Achievements.h"
#include "powers/Brush.h"
#include "powers/GodPower.h"
#include "powers/PrintLibrary.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/CloudController.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "powers/effects/lasting/Earthquake.h"
#include "powers/effects/lasting/EffectDivineLight.h"
#include "powers/effects/lasting/HeatRayEffect.h"
#include "powers/use/PowerActionsModule.h"
#include "powers/use/Selection.h"
#include "powers/use/TileMover.h"
#include "render/sound/Sfx.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

constexpr int FORCE_RADIUS = 10;
constexpr float FORCE_SPEED = 1.5f;
constexpr int LIGHTNING_RADIUS = 6;
constexpr int HEAT_RAY_RADIUS = 10;
constexpr int SPAWNED_CITIZEN_AGE = 18;

// One use of a power on one tile. It holds references and must not outlive the call that built it.
// The brush is not const because drawing may change its size.
struct PowerUse {
    const GodPower& power;
    WorldTile& tile;
    BrushData& brush;
    int change;

    // The value is passed in instead of taken from `change`, because divine light and temperature
    // draw with a fixed 1 whichever way the click counts.
    void draw(int pValue) const {
        world().drawWithBrush(tile.pos(), brush, pValue, power.brushEffect, power.tile, &power);
    }
};

void spawnCreature(const GodPower& pPower, WorldTile& pTile) {
    Sfx::play("spawn");
    if (!pPower.spawnSound.empty()) Sfx::play(pPower.spawnSound);
    if (pPower.id == "sheep") {
        Sfx::timeout("sheep");
        if (pTile.Type().lava) Achievements::unlock("achievementSacrifice");
    }
    // A name that matches no effect simply shows none; the creature still comes.
    if (const auto effect = EffectId::find(pPower.showSpawnEffect)) {
        world().stackEffects->startSpawnEffect(pTile, *effect);
    }

    const auto& choices = pPower.speciesIds;
    // The list counts only when it offers a real choice. With one entry or none, `actorStatsId`
    // decides.
    const std::string species = choices.size() > 1 ? Toolbox::getRandom(choices) : pPower.actorStatsId;
    Actor* actor = world().createNewUnit(species, &pTile, pPower.actorSpawnHeight);
    // Creation can fail, and by then the sounds and the effect have already played.
    if (!actor) return;
    CommandMan::newCommandCivUnitAction(*actor, /*pNow=*/false);
    // Creatures marked as units arrive as adults of 18 and join the refuge kingdom for their kind.
    if (actor->stats->unit) {
        actor->data.age = SPAWNED_CITIZEN_AGE;
        actor->setKingdom(world().kingdoms->refugeFor(*actor->stats));
    }
}

// The power must name a building, since `construction` is dereferenced; the sound is optional.
void construct(const GodPower& pPower, WorldTile& pTile) {
    if (!pPower.constructionSound.empty()) Sfx::play(pPower.constructionSound);
    world().addBuilding(*pPower.construction, pTile, nullptr, true);
}

void startPrinter(const GodPower& pPower, WorldTile& pTile) {
    world().stackEffects->startSpawnEffect(pTile);
    Actor* printer = world().createNewUnit("printer", &pTile);
    if (!printer) return;
    const PrintTemplate* picture = world().printLibrary->get(pPower.printersPrint);
    Ant* ant = printer->getComponent<Ant>();
    // Without the picture or the component the printer is still left on the map, just with nothing
    // set to print.
    if (picture && ant) ant->setPrintTemplate(*picture);
    if (pPower.printersPrint == "heart") Achievements::unlock("achievementPrintHeart");
}

// `Clicked` marked the power as used, and this takes the mark back. The giant is not made here:
// the spawn effect is handed the power and the tile and carries on from there. If no effect could
// be started, nothing comes.
void summonGiant(const GodPower& pPower, WorldTile& pTile) {
    world().alreadyUsedPower = false;
    if (SpawnEffect* gate = world().stackEffects->startBigSpawn(pTile)) gate->setEvent(pPower, pTile);
}

void useForce(WorldTile& pTile) {
    Sfx::play("force");
    world().applyForce(pTile, FORCE_RADIUS, FORCE_SPEED, true, true);
    world().spawnFlash(pTile, FORCE_RADIUS);
}

// Called repeatedly while the ray is held. Each call keeps the ray playing, and the land and
// creatures are touched only once it has reached the ground.
void useHeatRay(const PowerUse& pUse) {
    const Vec2i position = pUse.tile.pos();
    world().heatRayFx->play(position, HEAT_RAY_RADIUS);
    if (!world().heatRayFx->touchedGround) return;
    // Draws with a brush of the ray's own radius, not the chosen one, and names the effect
    // outright. The power still goes along, so its flags for flashing and clearing tiles apply.
    world().drawWithBrush(position, Brush::get(HEAT_RAY_RADIUS), pUse.change, BrushEffect::Heatray, nullptr,
                          &pUse.power);
    world().checkKillRange(position, HEAT_RAY_RADIUS, AttackType::Other);
    world().conwayLayer->checkKillRange(position, HEAT_RAY_RADIUS);
}

// Reached when a power has no special case in `act`. The three drawing kinds share one path, and
// what sets them apart is in the power: its effect, its tile type or its falling pixel.
void useByActionType(const PowerUse& pUse) {
    switch (pUse.power.actionType) {
    case PowerActionType::Special: return;
    case PowerActionType::SpawnActor: return spawnCreature(pUse.power, pUse.tile);
    case PowerActionType::Construction: return construct(pUse.power, pUse.tile);
    case PowerActionType::Printer: return startPrinter(pUse.power, pUse.tile);
    case PowerActionType::Tile:
    case PowerActionType::Draw:
    case PowerActionType::FallingPixels: return pUse.draw(pUse.change);
    }
}

// The special kind is looked at first and replaces the action type altogether, so a power with a
// case here must do all its work in it.
void act(const PowerUse& pUse) {
    WorldTile& tile = pUse.tile;
    switch (pUse.power.special) {
    case SpecialPower::Magnet: world().powerActions->magnetAction(false, &tile); break;
    case SpecialPower::InfinityCoin:
        world().stackEffects->get("infinityCoin").spawnAt(tile.posV3() - Vec3(0, 1, 0), 0.5f, 0.25f);
        break;
    case SpecialPower::Earthquake: world().earthquakeManager->startQuake(tile); break;
    case SpecialPower::DivineLight:
        pUse.draw(1);
        world().fxDivineLight->playOn(tile);
        break;
    case SpecialPower::Temperature:
        // The sign of the amount picks the sound alone. Whether the land warms or cools depends on
        // the power's brush effect, and the strength is 1 either way.
        Sfx::play(pUse.power.amountPerClick > 0 ? SoundId("temperatureU") : SoundId("temperatureD"));
        pUse.draw(1);
        break;
    case SpecialPower::Vortex:
        Sfx::play("vortex");
        // The brush size serves as the radius, and no brush drawing takes place.
        world().tileMover->moveTiles(tile, pUse.brush.size);
        break;
    case SpecialPower::Force: useForce(tile); break;
    case SpecialPower::Meteorite: world().spawnMeteorite(tile, &pUse.power); break;
    case SpecialPower::Heatray: useHeatRay(pUse); break;
    case SpecialPower::Lightning: world().spawnLightning(tile, LIGHTNING_RADIUS); break;
    case SpecialPower::GiantCrab: summonGiant(pUse.power, tile); break;
    case SpecialPower::Cloud: world().cloudController->spawnCloud(tile.pos(), pUse.power.id); break;
    default: useByActionType(pUse);
    }
}

void killUnderBrush(const PowerUse& pUse) {
    // The heat ray kills only once it has reached the ground, and within a radius of its own.
    if (pUse.power.removeLife && pUse.power.special != SpecialPower::Heatray) {
        world().checkKillRange(pUse.tile.pos(), pUse.brush.size, AttackType::Other, &pUse.power);
    }
    // Cells of the Conway layer are not creatures and need a sweep of their own.
    if (pUse.power.removeConway) world().conwayLayer->checkKillRange(pUse.tile.pos(), pUse.brush.size);
}

} // namespace

// Entry point for the pointer. The power counts as used even when the click misses the map or no
// power is selected, and such a miss also breaks the stroke, so the next click starts a new one.
void MapBox::Clicked(int pChange, const GodPower* pPower) {
    alreadyUsedPower = true;
    const WorldTile* pointed = getMouseTilePos();
    if (!pPower) pPower = Interface::selectedPower();
    if (!pointed || !pPower) {
        lastClick = NO_CLICK;
        return;
    }
    strokeTo(pointed->pos(), pChange, *pPower);
}

// Fills the gap between two clicks so that a fast pointer leaves no holes. This needs a continuous
// brush, a power that draws lines and an earlier point that differs from the new one; otherwise
// just the new point is used.
void MapBox::strokeTo(Vec2i pPos, int pChange, const GodPower& pPower) {
    BrushData& brush = Brush::get(Config::currentBrush);
    if (brush.continuous && pPower.drawLines && lastClick != NO_CLICK && lastClick != pPos) {
        // The gap between points stays below `size + 1`. At a distance of 10 with size 2, 10 / 3
        // gives 3, plus 1 makes 4 steps of 2.5 tiles. The added 1 also keeps the division below
        // from being by zero.
        const int steps = static_cast<int>(Toolbox::DistVec2(pPos, lastClick) / static_cast<float>(brush.size + 1)) + 1;
        for (int i = 0; i < steps; ++i) {
            const float fraction = static_cast<float>(i) / static_cast<float>(steps);
            // Points run from the new position back towards the last one. The fraction stays under
            // 1, here 0, 0.25, 0.5 and 0.75, so the last point, already used by the previous call,
            // is not reached.
            Clicked(Vec2i(lerpClamped(Vec2(pPos), Vec2(lastClick), fraction)), pChange, &pPower, &brush);
        }
    }
    Clicked(pPos, pChange, &pPower, &brush);
    // `dropPixel` clears this too, but powers that drop no pixel never get there.
    firstClick = false;
    lastClick = pPos;
}

// Uses the power at a single point. A null power means the selected one and a null brush the
// current one; a position off the map does nothing.
void MapBox::Clicked(Vec2i pPos, int pChange, const GodPower* pPower, BrushData* pBrush) {
    if (!pPower) pPower = Interface::selectedPower();
    WorldTile* tile = GetTile(pPos.x, pPos.y);
    if (!pPower || !tile) return;

    // Powers that only look at things leave here, before anything is killed or the first pressed
    // type is recorded.
    switch (pPower->special) {
    case SpecialPower::CitySelect: return Selection::selectCity(*tile);
    case SpecialPower::Inspect: return Selection::inspectTile(*tile);
    case SpecialPower::Relations: return Selection::selectKingdom(*tile);
    default: break;
    }
    // Recorded once and then kept, so that the finger smears the type it first touched instead of
    // picking up a new one at each tile.
    if (!firstPressedType) firstPressedType = &tile->Type();
    const PowerUse use{*pPower, *tile, pBrush ? *pBrush : Brush::get(Config::currentBrush), pChange};
    // Killing comes before the action, so what the action puts down is not caught in the same
    // call.
    killUnderBrush(use);
    act(use);
}
