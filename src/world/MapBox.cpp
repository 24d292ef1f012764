/*
 * Runs the world: builds its modules once, steps them every frame and empties them between worlds.
 * A frame first settles the pause and the time step, then moves the clock, runs one or more
 * simulation passes, and ends with controls, effects and the redraw. `elapsed` is the step that
 * nearly all of these share. `clearWorld` leaves the modules standing but takes their contents,
 * and it sets `worldLoading`, which makes `update` return at once until the flag is lowered.
 */
#include "world/MapBox.h"

#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/WorldLog.h"
#include "civilisation/buildings/AwakeBuildings.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/cities/CityPlaceFinder.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/boats/TaxiManager.h"
#include "devtools/DebugMessage.h"
#include "devtools/ZonesInfo.h"
#include "persistence/GameStats.h"
#include "persistence/online/InitStuff.h"
#include "platform/core/Time.h"
#include "platform/graphics/Screen.h"
#include "powers/FallingPixels.h"
#include "powers/Meteorite.h"
#include "powers/PrintLibrary.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/CloudController.h"
#include "powers/effects/lasting/Earthquake.h"
#include "powers/effects/lasting/EffectDivineLight.h"
#include "powers/effects/lasting/HeatRayEffect.h"
#include "powers/effects/lasting/WaveController.h"
#include "powers/use/PowerActionsModule.h"
#include "powers/use/TileMover.h"
#include "render/WorldRenderer.h"
#include "render/camera/MoveCamera.h"
#include "render/decor/Bloom.h"
#include "render/decor/GlowParticles.h"
#include "render/decor/MapBorder.h"
#include "render/labels/MapNamesManager.h"
#include "render/layers/MapLayer.h"
#include "render/terrain/QualityChanger.h"
#include "render/terrain/WorldTilemap.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/DebugConfig.h"
#include "world/paths/AStarFinder.h"
#include "world/paths/CachedRaycastIslands.h"
#include "world/paths/RegionPathFinder.h"
#include "world/processes/GreyGooLayer.h"
#include "world/processes/Heat.h"
#include "world/processes/LavaLayer.h"
#include "world/processes/RoadsCalculator.h"
#include "world/processes/WorldBehaviours.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/MapChunkManager.h"
#include "world/regions/UnitZones.h"
#include "world/tiles/ZoneCalculator.h"

namespace {

/// Shorter than any frame, so that left alone the dirty tiles are redrawn every second one.
constexpr float REDRAW_SECONDS = 0.001f;
constexpr int FRAMES_PER_SECOND = 60;

} // namespace

MapBox::MapBox() {
    // Set before the modules are made, so that `world()` can already be used with this object
    // while their constructors run.
    instance = this;
    zoneCalculator = std::make_unique<ZoneCalculator>();
    mapChunkManager = std::make_unique<MapChunkManager>();
    islandsCalculator = std::make_unique<IslandsCalculator>();
    unitZones = std::make_unique<UnitZones>();
    tilePathFinder = std::make_unique<AStarFinder>();
    regionPathFinder = std::make_unique<RegionPathFinder>();
    stackEffects = std::make_unique<StackEffects>();
    cloudController = std::make_unique<CloudController>();
    waveController = std::make_unique<WaveController>();
    printLibrary = std::make_unique<PrintLibrary>();
    earthquakeManager = std::make_unique<Earthquake>();
    heatRayFx = std::make_unique<HeatRayEffect>();
    fxDivineLight = std::make_unique<EffectDivineLight>();
    powerActions = std::make_unique<PowerActionsModule>();
    tileMover = std::make_unique<TileMover>();
    fallingPixels = std::make_unique<FallingPixels>();

    worldLaws = std::make_unique<WorldLaws>();
    worldLog = std::make_unique<WorldLog>();
    kingdoms = std::make_unique<KingdomManager>();
    awakeBuildings = std::make_unique<AwakeBuildings>();
    cityPlaceFinder = std::make_unique<CityPlaceFinder>();

    behaviours = std::make_unique<WorldBehaviours>();
    heat = std::make_unique<Heat>();
    lavaLayer = std::make_unique<LavaLayer>();
    roadsCalculator = std::make_unique<RoadsCalculator>();
    greyGooLayer = std::make_unique<GreyGooLayer>();

    createPicture();
    GameStats::start();
}

// `clearWorld` only hands the objects to `destroyLater`, so they are freed explicitly here, while
// `instance` still points to this world.
MapBox::~MapBox() {
    clearWorld();
    freeDestroyedObjects();
    instance = nullptr;
    width = height = 0;
}

void MapBox::update() {
    if (!Config::gameLoaded || Config::worldLoading) return;

    // Much of the game counts frames, so nothing may leave the computer's pace changed.
    if (Config::isComputer && Screen::targetFrameRate != FRAMES_PER_SECOND) Screen::targetFrameRate = FRAMES_PER_SECOND;
    Interface::checkTooltip(Time::deltaTime);
    updatePicture();
    GameStats::updateStats(Time::deltaTime);
    // Settled once, before anything steps, so that the whole frame goes by one answer even if a
    // window opens during it.
    _isPaused = Config::paused || Interface::isWindowActive();
    if (timerSpawnPixels > 0) timerSpawnPixels -= Time::deltaTime;
    // A fixed step and not the frame's real length: at a time scale of 2 each frame moves the
    // world by two fixed steps, however long it took to draw.
    elapsed = Time::FIXED_STEP * Config::timeScale;

    islandsCalculator->update();
    unitZones->update();
    cityPlaceFinder->update();
    // A pause holds back only the clock at this point; the passes below are called all the same.
    if (!_isPaused) updateClock();
    countDownToOnlineServices();

    // Fast mode runs whole passes more often rather than longer ones, so that nothing leaps.
    for (int pass = 0; static_cast<float>(pass) < Config::actorFastMode; ++pass) simulate();

    // From here on things step once a frame, however many passes have run, so fast mode does not
    // hurry the effects.
    updateControls();
    cloudController->update(elapsed);
    waveController->update(elapsed);
    stackEffects->update(elapsed);
    earthquakeManager->update(elapsed);
    heatRayFx->step(elapsed);
    fxDivineLight->step(elapsed);
    updateMeteorites();
    updateRedraw();
}

void MapBox::updateClock() {
    // Ages go up only when the world's own clock says so, and before the kingdoms take their step.
    if (mapStats.updateAge(elapsed)) updateObjectAge();
    kingdoms->update(elapsed);
    TaxiManager::update(elapsed);
}

void MapBox::updateObjectAge() {
    // Ageing may take a creature out of the list, which this kind of walk allows for and a plain
    // iterator does not.
    for (CreatureWalk walk(creaturesList); Actor* actor = walk.next();) actor->updateAge();
    for (size_t i = 0; i < citiesList.size(); ++i) citiesList[i]->updateAge();
    kingdoms->updateAge();
}

void MapBox::countDownToOnlineServices() {
    // Counted in frame time, so neither the pause nor the time scale delays it.
    if (!countdownEnds(servicesInitTimeOut, Time::deltaTime)) return;
    InitStuff::initOnlineServices();
}

// One pass, with the full `elapsed` each time: three passes in a frame move the world three steps.
// The land goes first, then cities, creatures and buildings, so each sees what the earlier ones
// did in the same pass.
void MapBox::simulate() {
    updateMapLayers();
    if (DebugConfig::isOn(DebugOption::SystemUpdateCities)) updateCities();
    if (DebugConfig::isOn(DebugOption::SystemUpdateUnits)) updateActors();
    if (DebugConfig::isOn(DebugOption::SystemUpdateBuildings)) updateBuildings();
    moveCamera->shake.update(elapsed);
    fallingPixels->update(elapsed);
    if (updateWorldBehaviours) behaviours->update(elapsed);
}

void MapBox::updateMapLayers() {
    // Nothing to step while a world is being made.
    if (Config::worldLoading) return;
    heat->update(elapsed);
    mapChunkManager->update(elapsed);
    for (const auto& layer : mapLayers) layer->update(elapsed);
    roadsCalculator->update(elapsed);
    greyGooLayer->update(elapsed);
    lavaLayer->update(elapsed);
}

void MapBox::updateCities() {
    // By index: a city that falls leaves the list at once.
    for (size_t i = 0; i < citiesList.size(); ++i) citiesList[i]->update(elapsed);
    mapNames->checkUpdate();
}

void MapBox::updateActors() {
    // Thousands of creatures and their tiles do not fit in the cache, and every step reads both: the creatures a few
    // places ahead, and then their cores and tiles, whose places those hold, are asked for in good time. It changes
    // nothing but the wait.
    constexpr size_t CREATURE_AHEAD = 8;
    // Smaller than the distance above, because finding the core and the tile means reading the
    // creature itself. While place 10 steps, place 18 is asked for, and place 14, asked for four
    // places ago, is read for its tile.
    constexpr size_t TILE_AHEAD = 4;
    // A step can bring creatures into the world and take others out.
    for (CreatureWalk walk(creaturesList); Actor* actor = walk.next();) {
        // `ahead` gives null past the end of the list and for an empty place.
        if (Actor* later = walk.ahead(CREATURE_AHEAD)) later->prefetchStep();
        if (const Actor* later = walk.ahead(TILE_AHEAD)) {
            __builtin_prefetch(&later->core);
            if (const WorldTile* tile = later->currentTile) __builtin_prefetch(&tile->data);
        }
        // The creature may have left the list by the time this returns, so do not use `actor`
        // after it.
        actor->update(elapsed);
    }
    // Only after the loop, where the walk has ended and signed off: `tidy` does nothing while any
    // walk is registered.
    creaturesList.tidy();
}

void MapBox::updateBuildings() {
    awakeBuildings->update(elapsed);
}

void MapBox::updateRedraw() {
    // The timer is asked first, so that it runs on in frames without a dirty tile.
    if (countdownFires(redrawTimer, Time::deltaTime, REDRAW_SECONDS) && !tilesDirty.empty()) {
        RedrawMap();
    }
}

// Empties the world for the next one, or for good. The order matters: selections and powers let go
// first, then the objects leave, then the modules, and the tiles come last. `worldLoading` is
// still set on return, and whoever fills the new world has to lower it.
void MapBox::clearWorld() {
    Config::worldLoading = true;
    // Lets others notice that their world has gone: the name field of the world's window compares
    // this count before it writes.
    ++worldsMade;
    forgetSelections();
    unitZones->clear();
    // First, so that the creatures in the magnet's grip leave with the rest.
    powerActions->clear();
    destroyObjects();
    clearModules();
    resetTiles();
    redrawTimer = 0;
}

void MapBox::forgetSelections() {
    // Needed on its own, since giving up the steered creature with a null handle touches neither
    // the pause nor the time scale.
    Config::paused = false;
    Config::setControllableCreature(nullptr);
    Config::selectedUnit = nullptr;
    Config::selectedCity = nullptr;
    Config::selectedKingdom = nullptr;
    Interface::unselectAllPowers();
    // The next press must start afresh and not count as the follow-up to one in the old world.
    lastClick = NO_CLICK;
    firstClick = true;
    firstPressedType = nullptr;
}

/// Wholesale: nothing that these objects belong to outlives them, so they need not take their leave one by one.
void MapBox::destroyObjects() {
    const auto destroyAll = [](auto& pObjects) {
        // Moving leaves null pointers in the list, so it has to be cleared straight after.
        for (auto& object : pObjects) destroyLater(std::move(object));
        pObjects.clear();
    };
    destroyAll(citiesList);
    // A loop of its own, so that every creature's components are marked before the first creature
    // is handed over. The buildings below go the same way.
    for (const auto& actor : creaturesList) actor->markComponentsDestroyed();
    // `takeAll` also sets the count of the living to 0, which moving the pointers out one by one
    // would not do.
    for (auto& actor : creaturesList.takeAll()) destroyLater(std::move(actor));
    for (const auto& building : buildingsList) building->markComponentsDestroyed();
    destroyAll(buildingsList);
    awakeBuildings->clear();
    // These two belong to the `AssetManager` and would outlast the world if they were not emptied
    // here.
    AssetManager::unitStats.clear();
    AssetManager::raceLibrary.clear();

    kingdoms->clear();
    // The requests name tiles and creatures of the old world.
    TaxiManager::clear();
    cityPlaceFinder->clear();
    worldLog->clear();
}

void MapBox::clearModules() {
    // Islands and the paths found across them describe the old map, so they go together: a cached
    // path must not be answered on the new one.
    islandsCalculator->clear();
    tilePathFinder->clear();
    regionPathFinder->clearCache();
    CachedRaycastIslands::clear();

    behaviours->clear();
    heat->clear();
    roadsCalculator->clear();
    greyGooLayer->clear();
    lavaLayer->clear();

    stackEffects->clear();
    cloudController->clear();
    waveController->clear();
    // The quake is ended rather than cleared, for it is one lasting effect and not a collection.
    earthquakeManager->endQuake();
    heatRayFx->clear();
    fxDivineLight->clear();
    fallingPixels->clear();
    meteorites.clear();
    mapNames->clear();

    // The picture goes once everything that the modules held has been dropped.
    clearPicture();
}
