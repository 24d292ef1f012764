/*
 * Builds the strip at the bottom and three tool groups in the lower corners, and keeps track of
 * the selected power. Clicks change the state, such as the selection or the time scale, and update
 * derives from that state in each frame which groups slide in or out. An open window hides them
 * all but leaves the selection alone, so the tools return when it closes. While a creature is
 * under direct control the strip is hidden and the cancel tool stays as the way out.
 */
#include "ui/powerbar/PowerButtonSelector.h"

#include "creatures/Actor.h"
#include "devtools/LogText.h"
#include "persistence/Analytics.h"
#include "powers/GodPower.h"
#include "ui/GameInterface.h"
#include "ui/Interface.h"
#include "ui/NameTip.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/pieces/ButtonAnimation.h"
#include "ui/pieces/Pieces.h"
#include "ui/powerbar/BrushIcon.h"
#include "ui/powerbar/PowerButton.h"
#include "ui/powerbar/PowerTabController.h"
#include "ui/powerbar/UiMover.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

/// The tools stand clear of the tabs, even on the narrowest screen.
constexpr float TOOL_HEIGHT = PowerTabController::HEIGHT + Theme::SMALL_GAP;
constexpr std::array SPEEDS{1, 2, 3, 5};

// An anchor with x 0 is a left corner: the group rests at +GAP and hides at -(LARGE_BUTTON + GAP).
// On the right both signs flip. The hidden place allows for the width of one large button, not for
// a longer row.
UiMover& addToolGroup(Widget& pBar, Vec2 pCorner) {
    const float inward = pCorner.x == 0 ? 1 : -1;
    auto& group = pBar.add<UiMover>(pCorner, Vec2{inward * Theme::GAP, TOOL_HEIGHT},
                                    Vec2{-inward * (Theme::LARGE_BUTTON + Theme::GAP), TOOL_HEIGHT});
    group.layout = {.flow = Flow::Row, .spacing = Theme::SMALL_GAP};
    return group;
}

const Sprite* speedIcon(int pSpeed) {
    return Theme::sprite(fmt::format("speed_{}", pSpeed));
}

} // namespace

// The members are built in the order of the header. The tabs get a reference to this bar before
// the tool groups exist, so nothing that runs while the tabs are built may touch those groups.
PowerButtonSelector::PowerButtonSelector()
    : bottomElementsMover(add<UiMover>(Anchor::BOTTOM, Vec2{0, 0}, Vec2{0, -TOOL_HEIGHT})),
      tabs(bottomElementsMover.add<PowerTabController>(*this)),
      cancelButtMover(addToolGroup(*this, Anchor::BOTTOM_RIGHT)),
      sizeButtMover(addToolGroup(*this, Anchor::BOTTOM_LEFT)),
      clockButtMover(addToolGroup(*this, Anchor::BOTTOM_LEFT)) {
    fill();
    bottomElementsMover.anchorMin = Anchor::BOTTOM_LEFT;
    bottomElementsMover.anchorMax = Anchor::BOTTOM_RIGHT;
    bottomElementsMover.size.y = PowerTabController::HEIGHT;
    addCancelTool();
    addBrushTool();
    addSpeedTool();
}

// Both lists are static and outlive the bar, so whatever they hold would otherwise remain after it
// is gone.
PowerButtonSelector::~PowerButtonSelector() {
    GodPower::godPowersOnCanvas.clear();
    GodPower::powersRank0.clear();
}

void PowerButtonSelector::addCancelTool() {
    const auto cancel = [this] { unselectAll(); };
    Button& button = Pieces::iconButton(cancelButtMover, "cancel", Theme::sprite("cross"), cancel, Theme::LARGE_BUTTON);
    button.sprite = Theme::sprite("buttonRed");
    addBarTooltip(button, "Button cancel");
}

void PowerButtonSelector::addBrushTool() {
    const auto openPicker = [] { Interface::showWindow("brushes"); };
    Button& button = Pieces::iconButton(sizeButtMover, "brush", nullptr, openPicker, Theme::LARGE_BUTTON);
    addBarTooltip(button, "Button brush");
    auto& icon = static_cast<ImageView&>(*button.find("Icon"));
    // The handler remembers the brush it drew last and looks up a new icon only when the setting
    // has changed, wherever that change came from.
    icon.onUpdate += [&icon, shown = std::string()](float) mutable {
        if (shown != Config::currentBrush) icon.sprite = &brushIcon(shown = Config::currentBrush);
    };
}

void PowerButtonSelector::addSpeedTool() {
    const auto toggleChoices = [this] { speedChoices->setActive(!speedChoices->isActive()); };
    Button& main = Pieces::iconButton(clockButtMover, "speed", nullptr, toggleChoices, Theme::LARGE_BUTTON);
    addBarTooltip(main, "Button speed");
    auto& mainIcon = static_cast<ImageView&>(*main.find("Icon"));

    speedChoices = &clockButtMover.add();
    speedChoices->layout = clockButtMover.layout;
    speedChoices->setActive(false);
    for (const int speed : SPEEDS) {
        const Sprite* icon = speedIcon(speed);
        Pieces::iconButton(*speedChoices, fmt::format("x{}", speed), icon, [this, &main, speed] {
            speedChoices->setActive(false);
            Config::timeScale = speed;
            ButtonAnimation::clickAnimation(main);
        });
        // Each speed adds a handler to the same icon, and the last one that applies wins, so
        // SPEEDS must stay in ascending order. At a time scale of 3 the handlers for 1, 2 and 3
        // set their icon in turn and the one for 5 does not. The first applies at any scale, so
        // there is always an icon.
        mainIcon.onUpdate += [&mainIcon, icon, speed](float) {
            if (Config::timeScale >= speed || speed == SPEEDS.front()) mainIcon.sprite = icon;
        };
    }
}

void PowerButtonSelector::clickPowerButton(PowerButton& pButton) {
    if (selectedButton == &pButton) return unselectAll();
    selectedButton = &pButton;
    // The selection is already stored when the world acts on the power.
    if (MapBox::instance) world().specialPowerAction(&pButton.godPower);
    LogText::log("Power Selected", pButton.godPower.id, "");
    SelectedPowerNameTip::setText(pButton.godPower);
    Analytics::LogEvent("select_power", "powerID", pButton.godPower.id);
}

void PowerButtonSelector::unselectAll() {
    if (selectedButton) SelectedPowerNameTip::hideNow();
    selectedButton = nullptr;
    if (Actor* steered = Config::controllableUnit.get()) steered->killHimself(/*pDestroy=*/true);
}

void PowerButtonSelector::unselectTabs() {
    tabs.showMainPage();
}

void PowerButtonSelector::update(float) {
    const bool windowOpen = Interface::isWindowActive();
    const GodPower* power = selectedButton && !windowOpen ? &selectedButton->godPower : nullptr;
    const bool choosingSpeed = power && power->id == "clock";
    const bool barShown = !windowOpen && !Config::controllableUnit;

    cancelButtMover.setVisible(power || (Config::controllableUnit && !windowOpen));
    sizeButtMover.setVisible(power && power->showToolSizes);
    clockButtMover.setVisible(choosingSpeed);
    // Closes the choices whenever the clock is not in use, so the group slides out with its main
    // button alone and comes back folded.
    if (!choosingSpeed) speedChoices->setActive(false);
    bottomElementsMover.setVisible(barShown);
    if (!barShown) gameInterface().barTip.startHide();
}
