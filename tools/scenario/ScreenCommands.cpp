// The screen, pictures of it, and what drawing it took.
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/storage/Files.h"
#include "render/camera/MoveCamera.h"
#include "scenario/Tables.h"
#include "world/MapBox.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

constexpr int LARGEST_SCREEN_SIDE = 8192;

void screen(Scenario&, Arguments& pArguments) {
    const int width = pArguments.integer(1, LARGEST_SCREEN_SIDE);
    const int height = pArguments.integer(1, LARGEST_SCREEN_SIDE);
    Screen::setSize(width, height);
}

void camera(Scenario&, Arguments& pArguments) {
    const auto x = static_cast<float>(pArguments.number());
    const auto y = static_cast<float>(pArguments.number());
    world().moveCamera->jumpTo({x, y}, static_cast<float>(pArguments.number()));
}

/// Of the script's screen size, rather than of the one that the game's first window takes on the display.
void window(Scenario& pScenario, Arguments&) {
    const Vec2i screen{Screen::width(), Screen::height()};
    const std::string& failure = pScenario.window.emplace("Vellmora scenario").failure();
    if (!failure.empty()) throw ScriptError(fmt::format("cannot open a window: {}", failure));
    Screen::setSize(screen.x, screen.y);
    // Only to take on that size: the driver keeps no frame cap, so the window is not to wait for the display's pace.
    const bool vsync = std::exchange(Screen::vsync, false);
    pScenario.window->handleEvents();
    Screen::vsync = vsync;
}

void draw(Scenario& pScenario, Arguments& pArguments) {
    pScenario.drawing = pArguments.onOff() ? Game::Drawing::On : Game::Drawing::Off;
}

void screenshot(Scenario& pScenario, Arguments& pArguments) {
    const std::string& file = pArguments.word();
    pScenario.game.draw();
    if (const std::error_code error = Files::writeSilently(file, encodePng(Renderer::readPixels()))) {
        throw ScriptError(fmt::format("cannot write {}: {}", file, error.message()));
    }
}

/// Of the last frame drawn.
ReportValue drawn(Scenario&) {
    const Renderer::Statistics statistics = Renderer::statistics();
    return {{"quads", statistics.quads}, {"draw_calls", statistics.drawCalls}, {"uploads", statistics.uploads}};
}

const Table<Command> COMMANDS{
    {"screen", "WIDTH HEIGHT", screen}, {"camera", "X Y SIZE", camera},     {"window", "", window},
    {"draw", "on|off", draw},           {"screenshot", "FILE", screenshot},
};

const Table<ReportField> FIELDS{{"drawn", drawn, /*reported=*/false}};

} // namespace
