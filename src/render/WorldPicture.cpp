// The life of the world's layers, terrain, camera and decorations: their making, their sizes and their clearing.
#include "devtools/DebugMessage.h"
#include "devtools/ZonesInfo.h"
#include "devtools/overlays/DebugLayer.h"
#include "devtools/overlays/DebugLayerCursor.h"
#include "devtools/overlays/PathFindingVisualiser.h"
#include "persistence/PlayerConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "powers/ExplosionsEffects.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "render/WorldRenderer.h"
#include "render/camera/MoveCamera.h"
#include "render/decor/Bloom.h"
#include "render/decor/GlowParticles.h"
#include "render/decor/MapBorder.h"
#include "render/labels/MapNamesManager.h"
#include "render/layers/BurnedTilesLayer.h"
#include "render/layers/FireLayer.h"
#include "render/layers/PixelFlashEffects.h"
#include "render/layers/UnitLayer.h"
#include "render/layers/ZoneLayer.h"
#include "render/terrain/QualityChanger.h"
#include "render/terrain/WorldTilemap.h"
#include "world/MapBox.h"

// Must run before the other three methods here, which use these objects without a null test.
void MapBox::createPicture() {
    worldLayer = addLayer<MapLayer>(MapLayerOrder::World);
    unitLayer = addLayer<UnitLayer>();
    zoneLayer = addLayer<ZoneLayer>();
    fireLayer = addLayer<FireLayer>();
    burnedLayer = addLayer<BurnedTilesLayer>();
    // In this order they step: a fuse that burns out clears the life cells around it before they breed.
    explosionLayer = addLayer<ExplosionsEffects>();
    conwayLayer = addLayer<ConwayLife>();
    debugLayer = addLayer<DebugLayer>();
    debugLayerCursor = addLayer<DebugLayerCursor>();
    pathVisualiser = addLayer<PathFindingVisualiser>();
    flashEffects = addLayer<PixelFlashEffects>();

    tilemap = std::make_unique<WorldTilemap>();
    qualityChanger = std::make_unique<QualityChanger>();
    bloom = std::make_unique<Bloom>();
    mapBorder = std::make_unique<MapBorder>();
    // One class serves both fire and smoke, told apart by the kind and by the player's switch it
    // is given.
    particlesFire = std::make_unique<GlowParticles>(GlowParticles::FIRE, PlayerConfig::switches.fire);
    particlesSmoke = std::make_unique<GlowParticles>(GlowParticles::SMOKE, PlayerConfig::switches.smoke);
    moveCamera = std::make_unique<MoveCamera>();
    mapNames = std::make_unique<MapNamesManager>();
    debugMessage = std::make_unique<DebugMessage>();
    zonesInfo = std::make_unique<ZonesInfo>();
    renderer = std::make_unique<WorldRenderer>();
}

// Readies what createPicture has made: the textures of the layers, then the tilemap, then the
// bloom.
void MapBox::preparePicture() {
    const double start = Time::realtimeSinceStartup();
    for (const auto& layer : mapLayers) layer->createTextureNew();
    tilemap->prepare();
    // The time logged covers the layers and the tilemap. The bloom is prepared afterwards and is
    // not counted.
    Log::info("texture creation {}:{}... {}", width, height, Time::realtimeSinceStartup() - start);
    bloom->prepare();
}

// Moves on the parts that change from frame to frame, on the frame's own time. The layers, the
// tilemap, the bloom, the camera and the names are not updated here.
void MapBox::updatePicture() {
    qualityChanger->update();
    mapBorder->update(Time::deltaTime);
    particlesFire->update(Time::deltaTime);
    particlesSmoke->update(Time::deltaTime);
    debugMessage->update(Time::deltaTime);
    zonesInfo->update();
}

// Empties the picture but keeps its objects, so they can be filled again without another
// createPicture. The tilemap, the bloom, the border and the names are left as they are.
void MapBox::clearPicture() {
    for (const auto& layer : mapLayers) layer->clear();
    qualityChanger->reset();
    particlesFire->clear();
    particlesSmoke->clear();
    debugMessage->clear();
    zonesInfo->clear();
    // Also sets the camera's shake offset back to zero. Otherwise a shake begun before the
    // clearing would still displace the view after it.
    moveCamera->shake.stop();
}
