/*
 * Opens the window and the audio device, then runs the game frame by frame until the window's
 * event handling returns false. A window that fails to open ends the program before audio or game
 * is started.
 */
#include "app/Game.h"
#include "platform/audio/Audio.h"
#include "platform/core/FramePacer.h"
#include "platform/core/Log.h"
#include "platform/graphics/GameWindow.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/storage/Resources.h"

#include <cstdlib>

namespace {

constexpr std::string_view ICON = "ui/appIcon";

void play(GameWindow& pWindow) {
    // Local to this function, so the game is destroyed before `main` closes the audio device.
    Game game(Game::Start::LoadingScreen);
    FramePacer pacer;
    // No frame has been timed yet, so the first one counts as 1/60 of a second.
    float frameTime = Game::STEADY_FRAME_TIME;
    while (pWindow.handleEvents()) {
        game.frame(frameTime, Game::Drawing::On);
        Renderer::present();
        frameTime = pacer.waitForNextFrame(Screen::targetFrameRate);
    }
}

} // namespace

int main() {
    GameWindow window("Vellmora");
    if (!window.failure().empty()) {
        Log::error("Vellmora cannot open its window: {}", window.failure());
        return EXIT_FAILURE;
    }
    if (Resources::exists(ICON)) window.setIcon(*Resources::sprite(ICON));
    Audio::openDevice();
    play(window);
    Audio::closeDevice();
    return EXIT_SUCCESS;
}
