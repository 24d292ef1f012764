#include "scenario/Scenario.h"

#include "platform/graphics/Renderer.h"

#include <fstream>
#include <string>

void Scenario::runFrames(int pCount) {
    for (int i = 0; i < pCount; ++i) {
        frameMilliseconds.push_back(millisecondsOf([this] {
            game.frame(Game::STEADY_FRAME_TIME, drawing);
            if (drawing == Game::Drawing::On) Renderer::present();
        }));
    }
}

MemoryUse memoryUse() {
    constexpr double KILOBYTES_A_MEGABYTE = 1024;
    MemoryUse use;
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        double kilobytes = 0;
        if (key == "VmRSS:" && status >> kilobytes) use.residentMegabytes = kilobytes / KILOBYTES_A_MEGABYTE;
        if (key == "VmHWM:" && status >> kilobytes) use.peakMegabytes = kilobytes / KILOBYTES_A_MEGABYTE;
    }
    return use;
}
