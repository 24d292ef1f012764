#include "platform/graphics/GameWindow.h"

#include "platform/core/MutedStandardError.h"
#include "platform/graphics/RenderDevice.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/Input.h"
#include "platform/input/SystemEvents.h"

#include <optional>

namespace {

constexpr Vec2i MINIMUM_SIZE{320, 240};
/// The icon is enlarged to about this many pixels by us, because the desktop would blur it.
constexpr int ICON_SIZE = 128;

bool quitRequested = false;

/// The window manager's frame around the window: its title bar and edges, in pixels.
struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// Room for the frame, kept while the window manager has not told its size: a title bar and thin edges.
constexpr Frame GUESSED_FRAME{.top = 40, .left = 4, .bottom = 4, .right = 4};

/// Where a window may lie on the first display: all of it but the desktop's own panels.
SDL_Rect usableArea() {
    SDL_Rect area{0, 0, Screen::DEFAULT_SIZE.x, Screen::DEFAULT_SIZE.y};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) SDL_GetDisplayBounds(0, &area);
    return area;
}

/// The frame of a window just shown, once the window manager has put one around it and told its size. Nothing when it
/// does not tell within a moment, or when there is no window manager.
std::optional<Frame> frameOf(SDL_Window& pWindow) {
    constexpr int TRIES = 25;
    constexpr Uint32 MILLISECONDS_BETWEEN = 10;
    for (int attempt = 0; attempt < TRIES; ++attempt) {
        // The size comes as an event.
        SDL_PumpEvents();
        Frame frame;
        if (SDL_GetWindowBordersSize(&pWindow, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
            return std::nullopt;
        if (frame.top > 0 || frame.left > 0 || frame.bottom > 0 || frame.right > 0) return frame;
        SDL_Delay(MILLISECONDS_BETWEEN);
    }
    return std::nullopt;
}

/// The inside of the first window: of the usual size, upright on an upright display, and no larger than leaves it and
/// its frame inside the area, in the middle of which it lies.
SDL_Rect firstPlace(const SDL_Rect& pArea, const Frame& pFrame) {
    const Vec2i usual =
        pArea.h > pArea.w ? Vec2i{Screen::DEFAULT_SIZE.y, Screen::DEFAULT_SIZE.x} : Screen::DEFAULT_SIZE;
    const Vec2i room{pArea.w - pFrame.left - pFrame.right, pArea.h - pFrame.top - pFrame.bottom};
    const Vec2i size = glm::max(glm::min(usual, room), MINIMUM_SIZE);
    return {pArea.x + pFrame.left + (room.x - size.x) / 2, pArea.y + pFrame.top + (room.y - size.y) / 2, size.x,
            size.y};
}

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
    const SDL_Rect area = usableArea();
    SDL_Rect place = firstPlace(area, GUESSED_FRAME);
    // Hidden until it has its renderer, which may have to make the window anew.
    window =
        SDL_CreateWindow(pTitle.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!window || !RenderDevice::open(*window)) return false;
    SDL_SetWindowMinimumSize(window, MINIMUM_SIZE.x, MINIMUM_SIZE.y);
    SDL_ShowWindow(window);

    if (const std::optional<Frame> frame = frameOf(*window)) {
        place = firstPlace(area, *frame);
        SDL_SetWindowSize(window, place.w, place.h);
        SDL_SetWindowPosition(window, place.x, place.y);
    }
    SDL_GetWindowSize(window, &size.x, &size.y);
    Screen::setSize(size.x, size.y);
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
