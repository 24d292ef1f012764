/*
 * Builds the debug button and the frame-rate monitor on one layer and keeps handles to them,
 * through which the other functions show, hide or query them later. `addTo` must run before
 * `createTool`, which uses the layer without a check, while the other functions test their handle
 * first.
 */
#include "devtools/ui/DeveloperTools.h"

#include "devtools/ui/DebugTool.h"
#include "devtools/ui/FrameRateMonitor.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/DebugConfig.h"

namespace DeveloperTools {
namespace {

/// The first ten clicks on the counter do nothing.
constexpr int CLICKS_TO_SHOW = 11;
/// In the layer's units from its top left corner; each new panel opens this much further right.
constexpr Vec2 FIRST_PANEL{80, -10};
constexpr float NEXT_PANEL_STEP = 90;
constexpr float MARGIN = 4;

Handle<Widget> layer;
Handle<Widget> debugButton;
Handle<Widget> monitor;
Vec2 nextPanel = FIRST_PANEL;
int counterClicks = 0;

} // namespace

void addTo(Widget& pHud, float pTop) {
    layer = pHud;
    // Starts the row of panels afresh, since the position outlives the layer.
    nextPanel = FIRST_PANEL;
    Button& button = Pieces::textButton(pHud, "debug_window", [] {
        // Looked up at each click, so a click does nothing while no such window is found.
        if (ScrollWindow* window = WindowLibrary::get("debug")) window->clickShow();
    });
    button.floating = true;
    // Offsets grow upwards, so the distance down is negated: a `pTop` of 50 gives -54.
    button.pin(Anchor::TOP_LEFT, {MARGIN, -(pTop + MARGIN)});
    button.setActive(false);
    debugButton = button;

    auto& frameRate = pHud.add<FrameRateMonitor>();
    frameRate.setActive(DebugConfig::isOn(DebugOption::FrameRateMonitor));
    monitor = frameRate;
}

void showFrameRateMonitor(bool pShown) {
    if (Widget* shown = monitor.get()) shown->setActive(pShown);
}

bool isDebugButtonShown() {
    const Widget* button = debugButton.get();
    return button && button->isActive();
}

void addClickCounter(Widget& pControl) {
    pControl.name = "DebugButtonCaller";
    pControl.blocksPointer = true;
    pControl.onEnable += [] { counterClicks = 0; };
    pControl.onClick += [] {
        if (++counterClicks < CLICKS_TO_SHOW) return;
        if (Widget* button = debugButton.get()) button->setActive(!button->isActive());
    };
}

DebugTool& createTool(std::string_view pPage) {
    auto& tool = layer.get()->add<DebugTool>(pPage);
    tool.position = nextPanel;
    // Successive panels open at x 80, 170, 260.
    nextPanel.x += NEXT_PANEL_STEP;
    return tool;
}

} // namespace DeveloperTools
