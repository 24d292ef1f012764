#include "render/WorldRenderer.h"
#include "devtools/DebugMessage.h"
#include "devtools/ZonesInfo.h"

#include "assets/creatures/ActorStats.h"
#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "powers/FallingPixels.h"
#include "powers/Meteorite.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/CloudController.h"
#include "powers/effects/lasting/EffectDivineLight.h"
#include "powers/effects/lasting/HeatRayEffect.h"
#include "powers/effects/lasting/WaveController.h"
#include "powers/use/PowerActionsModule.h"
#include "render/decor/Bloom.h"
#include "render/decor/GlowParticles.h"
#include "render/decor/MapBorder.h"
#include "render/decor/PostProcessing.h"
#include "render/labels/MapNamesManager.h"
#include "render/layers/MapLayer.h"
#include "render/terrain/QualityChanger.h"
#include "render/terrain/WorldTilemap.h"
#include "world/MapBox.h"
#include "world/tiles/TileTypeShortcut.h"

namespace {

// How far an object's picture may reach from where it stands, in tiles.
constexpr float BUILDING_REACH = 8;
constexpr float CREATURE_REACH = 5;
constexpr float GIANT_REACH = 40;

/// Where an object must stand to show in the view. Pictures rise from their feet, so it is wider below than above.
Rect standingRoom(const Rect& pView, float pReach) {
    return {pView.x - pReach, pView.y - 2 * pReach, pView.width + 2 * pReach, pView.height + 3 * pReach};
}

/// On the pixel map, small creatures are dots; the others keep their pictures.
bool isInView(const Actor& pActor, const Rect& pView) {
    const bool isSmall = pActor.stats->hideOnMinimap;
    if (!pActor.core.active || (isSmall && !world().qualityChanger->showsDetail())) return false;
    Rect room = standingRoom(pView, isSmall ? CREATURE_REACH : GIANT_REACH);
    room.y -= pActor.zPosition.y;
    room.height += pActor.zPosition.y;
    return room.contains(pActor.currentPosition);
}

/// The lines of memory that `isInView` and the visibility read of the creature itself. Its core's place is on one
/// of them, so the core is asked for later.
void prefetchForView(const Actor& pActor) {
    __builtin_prefetch(&pActor.currentPosition);
    __builtin_prefetch(&pActor._is_visible);
    __builtin_prefetch(&pActor.stats);
}

Rect buildingRoom(const Rect& pView) {
    return world().qualityChanger->showsDetail() ? standingRoom(pView, BUILDING_REACH) : Rect{};
}

} // namespace

void WorldRenderer::draw() {
    // The backdrop stands for the deep ocean, on the map and all around it.
    Renderer::beginFrame(TileTypeShortcut::deep_ocean->color);
    batch.begin(Camera::main());
    addGround();
    addObjects();
    addEffects();
    batch.draw();
    if (PostProcessing::vignetteEnabled) PostProcessing::drawVignette();
    world().mapNames->draw();
    world().zonesInfo->draw();
    world().debugMessage->draw();
}

void WorldRenderer::addGround() {
    if (world().qualityChanger->showsDetail()) world().tilemap->draw(batch);
    for (const auto& layer : world().mapLayers) layer->draw(batch);
    world().mapBorder->draw(batch);
}

void WorldRenderer::addObjects() {
    if (const Rect room = buildingRoom(batch.visibleRect()); room.width > 0) {
        for (const auto& building : world().buildingsList) {
            if (room.contains(building->currentPosition)) building->draw(batch);
        }
    }
    for (const auto& actor : world().creaturesList) {
        if (isInView(*actor, batch.visibleRect())) actor->draw(batch);
    }
    world().powerActions->draw(batch);
}

/// Everything else that the world shows. Sorting layers decide what covers what, not the order here.
void WorldRenderer::addEffects() {
    if (PostProcessing::bloomEnabled) world().bloom->draw(batch);
    world().particlesSmoke->draw(batch);
    world().particlesFire->draw(batch);
    if (world().qualityChanger->showsDetail()) world().waveController->draw(batch);
    world().stackEffects->draw(batch);
    world().cloudController->draw(batch);
    world().heatRayFx->draw(batch);
    world().fxDivineLight->draw(batch);
    world().fallingPixels->draw(batch);
    for (const auto& meteorite : world().meteorites) meteorite->draw(batch);
}

void WorldRenderer::updateVisibility() {
    // The shake is only seen: what is visible has a say in the world.
    Camera steady = Camera::main();
    steady.shakeOffset = {};
    const Rect view = steady.visibleRect();

    updateBuildingVisibility(buildingRoom(view));
    // A crowd is larger than the cache: the creatures some places ahead are asked for while this one is looked at.
    constexpr size_t AHEAD = 16;
    constexpr size_t CORE_AHEAD = 8;
    const auto creatures = world().creaturesList.places();
    for (size_t i = 0; i < creatures.size(); ++i) {
        if (i + AHEAD < creatures.size() && creatures[i + AHEAD]) prefetchForView(*creatures[i + AHEAD]);
        if (i + CORE_AHEAD < creatures.size() && creatures[i + CORE_AHEAD])
            __builtin_prefetch(&creatures[i + CORE_AHEAD]->core);
        if (!creatures[i]) continue;
        Actor& actor = *creatures[i];
        const bool visible = isInView(actor, view);
        if (visible != actor._is_visible) actor.setVisible(visible);
    }
}

void WorldRenderer::updateBuildingVisibility(const Rect& pView) {
    const auto& buildings = world().buildingsList;
    const Building* seen = pView == lastBuildingView ? newestSeenBuilding.get() : nullptr;
    for (auto each = buildings.rbegin(); each != buildings.rend() && each->get() != seen; ++each) {
        (*each)->_is_visible = pView.contains((*each)->currentPosition);
    }
    lastBuildingView = pView;
    newestSeenBuilding = buildings.empty() ? nullptr : buildings.back().get();
}
