#include "scenario/Scenario.h"

#include "platform/graphics/Renderer.h"

void Scenario::runFrames(int pCount) {
    for (int i = 0; i < pCount; ++i) {
        frameMilliseconds.push_back(millisecondsOf([this] {
            game.frame(Game::STEADY_FRAME_TIME, drawing);
            if (drawing == Game::Drawing::On) Renderer::present();
        }));
    }
}
