#include "scenario/Scenario.h"

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/widgets/Label.h"
#include "ui/GameInterface.h"

#include <algorithm>

namespace {

/// What the texts show for a key that they do not have.
constexpr std::string_view STAND_IN = "LOC_ER_";

// An inactive widget ends the walk for everything beneath it, so hidden texts are not gathered.
// Each text is kept once, in the order in which it was first seen.
void collectStandIns(const Widget& pWidget, std::vector<std::string>& pFound) {
    if (!pWidget.isActive()) return;
    if (const auto* label = dynamic_cast<const Label*>(&pWidget)) {
        const std::string& text = label->text();
        if (text.find(STAND_IN) != std::string::npos && std::ranges::find(pFound, text) == pFound.end())
            pFound.push_back(text);
    }
    for (const auto& child : pWidget.children()) collectStandIns(*child, pFound);
}

} // namespace

#include <fstream>
#include <string>

void Scenario::runFrames(int pCount) {
    for (int i = 0; i < pCount; ++i) {
        frameMilliseconds.push_back(millisecondsOf([this] {
            game.frame(Game::STEADY_FRAME_TIME, drawing);
            if (drawing == Game::Drawing::On) Renderer::present();
        }));
        // Every frame, drawn or not: a stand-in may show for a moment only.
        if (GameInterface::instance) collectStandIns(gameInterface().canvas, standInTexts);
        if (pacer) pacer->waitForNextFrame(Screen::targetFrameRate);
    }
}

MemoryUse memoryUse() {
    constexpr double KILOBYTES_A_MEGABYTE = 1024;
    MemoryUse use;
    std::ifstream status("/proc/self/status");
    // Reads word by word: after "VmRSS:" the next word is the number, so 20480 gives 20 megabytes,
    // and the unit that follows matches no key. A figure that cannot be read stays 0.
    for (std::string key; status >> key;) {
        double kilobytes = 0;
        if (key == "VmRSS:" && status >> kilobytes) use.residentMegabytes = kilobytes / KILOBYTES_A_MEGABYTE;
        if (key == "VmHWM:" && status >> kilobytes) use.peakMegabytes = kilobytes / KILOBYTES_A_MEGABYTE;
    }
    return use;
}
