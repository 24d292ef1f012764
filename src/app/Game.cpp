#include "app/Game.h"

#include "app/InitLibraries.h"
#include "devtools/LogHandler.h"
#include "persistence/GameStats.h"
#include "persistence/PlayerConfig.h"
#include "persistence/online/RequestQueue.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/online/Database.h"
#include "platform/online/Http.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tween.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "render/WorldRenderer.h"
#include "render/camera/MoveCamera.h"
#include "render/sound/MusicMan.h"
#include "render/sound/Sfx.h"
#include "render/terrain/TerrainLight.h"
#include "ui/GameInterface.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

/// Long enough to be read over the first sight of the world.
constexpr float UNWRITABLE_TIP_SECONDS = 8;

/// Found out before any file is read or written, so that a folder which takes nothing is told of once, and not by
/// every file that then fails to be kept. Another copy of the game that holds the folder is told of in the same way.
std::error_code dataFolderRefusal;

void startTheGame() {
    Config::LOAD_TIME_INIT = static_cast<float>(Time::realtimeSinceStartup());
    LocalizedTextManager::setLanguage(std::string(PlayerConfig::data.get("language")->stringVal));
    world().startTheGame();
    PlayerConfig::checkSettings();
    if (dataFolderRefusal) {
        const bool heldElsewhere = dataFolderRefusal == DataFolder::Refusal::HeldElsewhere;
        SelectedPowerNameTip::showNow(heldElsewhere ? "data_folder_in_use" : "data_folder_unwritable", true, "top",
                                      UNWRITABLE_TIP_SECONDS);
    } else if (PlayerConfig::isFileUnreadable() || GameStats::isFileUnreadable()) {
        SelectedPowerNameTip::showNow("stored_files_unreadable", true, "top", UNWRITABLE_TIP_SECONDS);
    }

    Log::info("LOAD TIME INIT: {}", Config::LOAD_TIME_INIT);
    Log::info("LOAD TIME CREATE: {}", Config::LOAD_TIME_CREATE - Config::LOAD_TIME_INIT);
    Log::info("LOAD TIME GENERATE: {}", Config::LOAD_TIME_GENERATE - Config::LOAD_TIME_CREATE);
}

/// What the first picture of any world needs, worked out in the loading screen's first frame, while that is still
/// dark, rather than in the frame that shows the world.
void prepareFirstPicture() {
    prepareTerrainLight();
}

/// Answers from the online services arrive here, between frames' work and never in the middle of it.
void updateOnline(float pFrameTime) {
    Http::update();
    Database::update(pFrameTime);
    RequestQueue::updateAll(pFrameTime);
}

void updateSound(float pFrameTime) {
    Audio::update(pFrameTime);
    const Camera& camera = Camera::main();
    Sfx::setView({camera.position, camera.orthographicSize, world().moveCamera->orthographicSizeMax, camera.aspect()});
    Sfx::update(pFrameTime);
    MusicMan::update(pFrameTime);
}

} // namespace

Game::Game(Start pStart) {
    dataFolderRefusal = Files::probeFolder(DataFolder::path());
    LogHandler::init();
    InitLibraries::initLibs();
    GameStats::start();
    Sfx::start();
    mapBox = std::make_unique<MapBox>();
    interface = std::make_unique<GameInterface>();
    if (pStart == Start::LoadingScreen) {
        interface->showLoadingScreen(startTheGame);
        Routine::nextFrame(*interface, prepareFirstPicture);
    } else {
        startTheGame();
    }
}

Game::~Game() = default;

void Game::frame(float pFrameTime, Drawing pDrawing) {
    Time::deltaTime = pFrameTime;
    ++Time::frameCount;
    Input::beginFrame();
    updateOnline(pFrameTime);
    Scene::startPending();
    mapBox->update();
    Scene::update();
    updateSound(pFrameTime);
    Tween::updateAll(pFrameTime);
    Routine::updateAll(pFrameTime);
    Scene::lateUpdate();
    if (pDrawing == Drawing::On) draw();
    mapBox->renderer->updateVisibility();
    freeDestroyedObjects();
}

void Game::draw() {
    mapBox->renderer->draw();
    interface->canvas.drawAll();
}
