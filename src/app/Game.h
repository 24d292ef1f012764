// The running game: its start-up and the order of a frame. The program, the tests and the scenario driver each make
// one; it runs the same with or without a window.
#pragma once

#include <memory>

class GameInterface;
class MapBox;

class Game {
public:
    static constexpr float STEADY_FRAME_TIME = 1.0f / 60;

    enum class Drawing { Off, On };
    /// With the first world ready, or with the loading screen that leads to it.
    enum class Start { InWorld, LoadingScreen };

    /// Reads the player's files, so whoever wants another data folder sets it first.
    explicit Game(Start pStart = Start::InWorld);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// One whole frame. What it draws is left for `Renderer::present`.
    void frame(float pFrameTime = STEADY_FRAME_TIME, Drawing pDrawing = Drawing::Off);

    /// Draws things as they stand, and changes none of them.
    void draw();

private:
    std::unique_ptr<MapBox> mapBox;
    std::unique_ptr<GameInterface> interface;
};
