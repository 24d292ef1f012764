/*
 * A button of the power bar, which either hands its click to the bar to select a power or, for
 * three names, flips a setting at once. Selection itself is kept by the bar: in each update the
 * button compares itself with the bar's selectedButton and adjusts its tile and tilt. Tooltips are
 * hung on through addBarTooltip, which works for any widget.
 */
#include "ui/powerbar/PowerButton.h"

#include "persistence/Analytics.h"
#include "platform/core/Time.h"
#include "powers/GodPower.h"
#include "ui/Interface.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/Tooltip.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/ButtonAnimation.h"
#include "ui/pieces/Theme.h"
#include "ui/powerbar/PowerButtonSelector.h"
#include "world/Config.h"

namespace {

constexpr float SELECTED_TILT = 20;
constexpr float TILT_PER_FRAME = Time::FIXED_STEP * 100;

} // namespace

PowerButton::PowerButton(PowerButtonSelector& pBar, const GodPower& pPower)
    : Button(Theme::sprite("tile")), godPower(pPower), bar(pBar),
      icon(add<ImageView>(Theme::icon("powers/" + pPower.id))), normalSprite(sprite),
      selectedSprite(Theme::sprite("tileSelected")) {
    name = pPower.id;
    icon.name = "Icon";
    size = Vec2(Theme::ICON_BUTTON);
    icon.position.y = 1;
    ButtonAnimation::addClickFeedback(*this);
    addBarTooltip(*this, pPower.name);
    // Update does not run while the button is hidden, so the tilt is dropped here and a button
    // shown again starts upright.
    onDisable += [this] { icon.rotation = 0; };

    // The switches neither register with GodPower nor call clickPowerButton, so clicking one
    // leaves the bar's selection alone.
    if (name == "pause")
        makePauseSwitch();
    else if (name == "cityInfo")
        makeOverlaySwitch(Config::showCityInfo);
    else if (name == "cityZones")
        makeOverlaySwitch(Config::showCityZones);
    else {
        GodPower::addPower(pPower, *this);
        onClick += [this] { bar.clickPowerButton(*this); };
    }
}

void PowerButton::makePauseSwitch() {
    onClick += [this] {
        Analytics::LogEvent("select_power", "powerID", name);
        Config::paused = !Config::paused;
        SelectedPowerNameTip::setText(Config::paused ? "gamePaused" : "gameUnpaused");
    };
    // The picture shows what a click would do: play while paused, pause while running. It is read
    // from the setting in every update, so pausing by other means shows too. The constructor's own
    // icon serves as the pause picture.
    onUpdate += [this, pause = icon.sprite, play = Theme::icon("iconPlay")](float) {
        icon.sprite = Config::paused ? play : pause;
    };
}

// The setting is captured by reference in both callbacks, so it must outlive the button. The lamp
// follows its value in every update, whoever changed it.
void PowerButton::makeOverlaySwitch(bool& pSetting) {
    onClick += [this, &pSetting] {
        Analytics::LogEvent("select_power", "powerID", name);
        pSetting = !pSetting;
        SelectedPowerNameTip::setText(godPower);
    };
    auto& lamp = add<ImageView>();
    lamp.pin(Anchor::TOP_RIGHT);
    onUpdate += [&lamp, &pSetting, on = Theme::sprite("lampOn"), off = Theme::sprite("lampOff")](float) {
        lamp.sprite = pSetting ? on : off;
    };
}

void PowerButton::update(float) {
    const bool selected = bar.selectedButton == this;
    sprite = selected ? selectedSprite : normalSprite;
    // The selected icon holds its angle while a window covers the game.
    if (selected && Interface::isWindowActive()) return;
    // A fixed step for each update, whatever time has passed: the full 20 degrees take 0.2 seconds
    // at one update per FIXED_STEP.
    icon.rotation = moveTowards(icon.rotation, selected ? SELECTED_TILT : 0, TILT_PER_FRAME);
}

void addBarTooltip(Widget& pButton, std::string_view pTitleKey) {
    // The key is copied into the callback, as the view passed in need not last as long as the
    // button.
    pButton.onEnter += [&pButton, key = std::string(pTitleKey)] {
        // Tested on each entry and not when the button is built, so switching tooltips on or off
        // takes effect at the next hover.
        if (!Config::tooltipsActive || !Tooltip::instance) return;
        const std::string description = key + " Description";
        // A text under the key with " Description" added gives the fuller tooltip with title and
        // description; without one, just the title is shown.
        if (LocalizedTextManager::stringExists(description)) {
            Tooltip::instance->show(pButton, "normal", key, description);
        } else {
            // The "tip" kind is not handed its text in the call, so it is put here before show.
            Tooltip::info_tip = key;
            Tooltip::instance->show(pButton, "tip");
        }
        ButtonAnimation::pop(pButton);
    };
    pButton.onExit += [] { Tooltip::hideTooltip(); };
}
