// Using the interface as a player does.
#include "platform/input/Input.h"
#include "scenario/Tables.h"
#include "ui/GameInterface.h"
#include "ui/windows/ScrollWindow.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

/// Longer than any slide or transition.
constexpr int PATIENCE_FRAMES = 90;

/// Like a player, waits until the widget has slid into reach and stands still.
Vec2 waitToReach(Scenario& pScenario, const std::string& pName) {
    std::optional<Vec2> before;
    for (int frame = 0; frame < PATIENCE_FRAMES; ++frame) {
        const std::optional<Vec2> pixel = gameInterface().canvas.reach(pName);
        if (pixel && pixel == before && !ScrollWindow::animationActive()) return *pixel;
        before = pixel;
        pScenario.runFrames(1);
    }
    throw ScriptError(fmt::format("nothing named \"{}\" can be clicked", pName));
}

void click(Scenario& pScenario, Arguments& pArguments) {
    Input::Inject::mouseMove(waitToReach(pScenario, pArguments.word()));
    for (const bool down : {true, false}) {
        Input::Inject::mouseButton(MouseButton::Left, down);
        pScenario.runFrames(1);
    }
}

ReportValue windows(Scenario&) {
    ReportValue ids = ReportValue::array();
    for (const ScrollWindow* window : ScrollWindow::currentWindows) ids.push_back(window->name);
    return ids;
}

const Table<Command> COMMANDS{{"click", "NAME", click}};
const Table<ReportField> FIELDS{{"windows", windows}};

} // namespace
