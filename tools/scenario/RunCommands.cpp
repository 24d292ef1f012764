// Chance, time and the debug switches, and what running the game costs.
#include "platform/core/Log.h"
#include "platform/storage/Resources.h"
#include "scenario/Tables.h"
#include "world/Config.h"
#include "world/DebugConfig.h"
#include "world/Toolbox.h"
#include "world/generation/GeneratorTool.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

namespace {

// The seed is set before the generator is prepared anew, so that any chance which that step draws
// on already follows from it.
void seed(Scenario&, Arguments& pArguments) {
    Toolbox::seedAll(pArguments.integer());
    // The shapes that earlier worlds have used are a part of the generator's chance.
    GeneratorTool::Init();
}

void debug(Scenario&, Arguments& pArguments) {
    const std::string& name = pArguments.word();
    const auto option = DebugConfig::findOption(name);
    if (!option) throw ScriptError(fmt::format("there is no debug option \"{}\"", name));
    DebugConfig::setOption(*option, pArguments.onOff());
}

// Switching on twice keeps the tester that is already running, with its state. Switching off
// destroys it, and does nothing if there is none.
void tester(Scenario& pScenario, Arguments& pArguments) {
    if (pArguments.onOff()) {
        if (!pScenario.tester) pScenario.tester.emplace();
    } else {
        pScenario.tester.reset();
    }
}

/// 1 puts the world back to one pass a frame.
void passes(Scenario& pScenario, Arguments& pArguments) {
    const int count = pArguments.integer(1, 100);
    if (count == 1) {
        // Dropping the object is not relied on to restore the speed of the actors, so the mode is
        // set back here as well.
        pScenario.passes.reset();
        Config::actorFastMode = 1;
        return;
    }
    // A further count changes the speedup of the object in place instead of starting a new one.
    if (!pScenario.passes) pScenario.passes.emplace();
    pScenario.passes->speedup = count;
}

// Zero is accepted. `frames` still runs its full number of frames then, as runFrames counts frames
// and not game time.
void speed(Scenario&, Arguments& pArguments) {
    const double timeScale = pArguments.number();
    if (timeScale < 0) throw ScriptError("time cannot run backwards");
    Config::timeScale = static_cast<float>(timeScale);
}

void frames(Scenario& pScenario, Arguments& pArguments) {
    pScenario.runFrames(pArguments.integer(0, INT_MAX));
}

// Milliseconds to three decimals: 1.23456 becomes 1234.56, is rounded to 1235 and returned as
// 1.235.
double toMicrosecond(double pMilliseconds) {
    return std::round(pMilliseconds * 1000) / 1000;
}

ReportValue frameTimes(Scenario& pScenario) {
    // Works on a copy, as sorting would otherwise disturb the order of the recorded frames.
    std::vector<double> times = pScenario.frameMilliseconds;
    // With no frame since the last report, a single 0 stands in. Without it the mean would divide
    // by zero and the index below would wrap around.
    if (times.empty()) times.push_back(0);
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    // The nearest rank, rounded up in whole numbers, less one for the index. For 200 frames (19800
    // + 99) / 100 is 198, so index 197 is taken and two slower frames lie above it. Below 100
    // frames the result is the maximum itself.
    const double p99 = times[(times.size() * 99 + 99) / 100 - 1];
    return {{"mean", toMicrosecond(mean)}, {"p99", toMicrosecond(p99)}, {"max", toMicrosecond(times.back())}};
}

double toTenthOfMegabyte(double pMegabytes) {
    return std::round(pMegabytes * 10) / 10;
}

/// `growth_mb` is what the resident memory grew by since the last report.
ReportValue memory(Scenario& pScenario) {
    const MemoryUse use = memoryUse();
    // The growth is rounded after the subtraction, so it can differ by a tenth from the rounded
    // figures. It is negative when memory was given back, and equals the whole resident memory
    // while residentAtLastReport is still 0.
    return {{"resident_mb", toTenthOfMegabyte(use.residentMegabytes)},
            {"peak_mb", toTenthOfMegabyte(use.peakMegabytes)},
            {"growth_mb", toTenthOfMegabyte(use.residentMegabytes - pScenario.residentAtLastReport)}};
}

const Table<Command> COMMANDS{
    {"seed", "N", seed},     {"debug", "OPTION on|off", debug}, {"speed", "N", speed},
    {"frames", "N", frames}, {"tester", "on|off", tester},      {"passes", "N", passes},
};

// Each entry is a plain function pointer, so the lambdas must not capture anything; what they need
// comes through the Scenario.
const Table<ReportField> FIELDS{
    {"frame", [](Scenario&) -> ReportValue { return Time::frameCount; }},
    {"errors", [](Scenario&) -> ReportValue { return Log::errorCount(); }},
    {"missing", [](Scenario&) -> ReportValue { return Resources::missing(); }},
    {"frame_ms", frameTimes},
    {"last_ms", [](Scenario& pScenario) -> ReportValue { return toMicrosecond(pScenario.lastMilliseconds); }},
    {"memory", memory, /*reported=*/false},
    {"click_ms", [](Scenario& pScenario) -> ReportValue { return toMicrosecond(pScenario.clickMilliseconds); },
     /*reported=*/false},
};

} // namespace
