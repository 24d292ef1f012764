// The program's one window. While it is open the `Renderer` draws into it, `Screen` follows its size, and its events
// feed `Input`. It opens in the shape of the display, and no larger than leaves it and its frame on the display's
// usable area; from then on the player and the window manager size it.
#pragma once

#include "platform/core/Math.h"

#include <string>

struct SDL_Window;
struct Sprite;

class GameWindow {
public:
    explicit GameWindow(const std::string& pTitle);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// Why it could not be opened. Empty when it is open.
    const std::string& failure() const { return failureText; }

    void setIcon(const Sprite& pIcon);

    /// Once a frame. False when it is time to quit: the window was closed, or the system or the game asked.
    bool handleEvents();

    /// Ends the program after the present frame.
    static void requestQuit();

private:
    bool open(const std::string& pTitle);
    void applyScreenSettings();

    SDL_Window* window = nullptr;
    std::string failureText;
    Vec2i size{};
    bool vsync = false;
};
