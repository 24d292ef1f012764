#include "platform/graphics/GameWindow.h"

#include "platform/core/MutedStandardError.h"
#include "platform/graphics/RenderDevice.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Input.h"
#include "platform/input/SystemEvents.h"

namespace {

constexpr Vec2i MINIMUM_SIZE{320, 240};
/// The icon is enlarged to about this many pixels by us, because the desktop would blur it.
constexpr int ICON_SIZE = 128;

bool quitRequested = false;

/// Whether the video drivers start on a display. With none the system falls back on drivers that show nothing; those
/// will do only when asked for by name.
bool startDisplay() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace

GameWindow::GameWindow(const std::string& pTitle) {
    // `Input` makes the first finger act as the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!startDisplay()) {
        failureText = "no display was found. Start it from a desktop, with DISPLAY or WAYLAND_DISPLAY set.";
    } else if (!open(pTitle)) {
        failureText = SDL_GetError();
    }
}

GameWindow::~GameWindow() {
    RenderDevice::close();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::open(const std::string& pTitle) {
    size = {Screen::width(), Screen::height()};
    // Hidden until it has its renderer, which may have to make the window anew.
    window = SDL_CreateWindow(pTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!window || !RenderDevice::open(*window)) return false;
    SDL_SetWindowMinimumSize(window, MINIMUM_SIZE.x, MINIMUM_SIZE.y);
    SDL_ShowWindow(window);
    return true;
}

void GameWindow::setIcon(const Sprite& pIcon) {
    const int zoom = std::max(1, ICON_SIZE / pIcon.width());
    Image topDown(pIcon.width() * zoom, pIcon.height() * zoom);
    for (int y = 0; y < topDown.height; ++y) {
        for (int x = 0; x < topDown.width; ++x) topDown.at(x, y) = pIcon.pixel(x / zoom, pIcon.height() - 1 - y / zoom);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.pixels.data(), topDown.width, topDown.height, 32,
                                                              topDown.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool GameWindow::handleEvents() {
    applyScreenSettings();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT: requestQuit(); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: RenderDevice::forgetCopies(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Inject::releaseAll();
            SDL_GetWindowSize(window, &size.x, &size.y);
            Screen::setSize(size.x, size.y);
            break;
        default: injectSystemEvent(event);
        }
    }
    return !quitRequested;
}

void GameWindow::requestQuit() {
    quitRequested = true;
}

void GameWindow::applyScreenSettings() {
    if (const Vec2i wanted{Screen::width(), Screen::height()}; wanted != size) {
        size = wanted;
        SDL_SetWindowSize(window, size.x, size.y);
    }
    if (Screen::vsync != vsync) {
        vsync = Screen::vsync;
        SDL_RenderSetVSync(&RenderDevice::renderer(), vsync);
    }
}
