// Using the interface as a player does.
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "scenario/Tables.h"
#include "ui/GameInterface.h"
#include "ui/NameTip.h"
#include "ui/windows/ScrollWindow.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <utility>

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
    pScenario.clickMilliseconds = millisecondsOf([&] {
        for (const bool down : {true, false}) {
            Input::Inject::mouseButton(MouseButton::Left, down);
            pScenario.runFrames(1);
        }
    });
}

/// Rests the pointer over the widget, as a player does who reads its tip.
void hover(Scenario& pScenario, Arguments& pArguments) {
    Input::Inject::mouseMove(waitToReach(pScenario, pArguments.word()));
    pScenario.runFrames(1);
}

/// The keys that steer a creature.
constexpr std::pair<std::string_view, Key> KEYS[] = {{"W", Key::W},       {"A", Key::A},        {"S", Key::S},
                                                     {"D", Key::D},       {"Up", Key::Up},      {"Down", Key::Down},
                                                     {"Left", Key::Left}, {"Right", Key::Right}};

void key(Scenario&, Arguments& pArguments) {
    const std::string name = pArguments.word();
    for (const auto& [keyName, value] : KEYS) {
        if (keyName == name) return Input::Inject::key(value, pArguments.onOff());
    }
    throw ScriptError(fmt::format("no key \"{}\"", name));
}

/// Over a point of the map, in tiles.
void pointer(Scenario&, Arguments& pArguments) {
    const float x = static_cast<float>(pArguments.number());
    const float y = static_cast<float>(pArguments.number());
    Input::Inject::mouseMove(Camera::main().worldToScreen(Vec2{x, y}));
}

void button(Scenario&, Arguments& pArguments) {
    Input::Inject::mouseButton(MouseButton::Left, pArguments.onOff());
}

ReportValue windows(Scenario&) {
    ReportValue ids = ReportValue::array();
    for (const ScrollWindow* window : ScrollWindow::currentWindows) ids.push_back(window->name);
    return ids;
}

const Table<Command> COMMANDS{{"click", "NAME", click},
                              {"hover", "NAME", hover},
                              {"key", "NAME on|off", key},
                              {"pointer", "X Y", pointer},
                              {"button", "on|off", button}};

ReportValue untranslated(Scenario& pScenario) {
    return pScenario.standInTexts;
}

/// The text of the last message shown in the middle of the screen, such as why a save failed.
ReportValue tip(Scenario&) {
    return gameInterface().centerTip.label.text();
}

const Table<ReportField> FIELDS{
    {"windows", windows}, {"untranslated", untranslated, /*reported=*/false}, {"tip", tip, /*reported=*/false}};

} // namespace
