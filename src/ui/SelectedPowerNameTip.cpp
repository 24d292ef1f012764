/*
 * Routes short messages to two panels: showNow uses the centre tip, which it can place anywhere,
 * and both setText forms use the tip above the bar, which GameInterface places. hideNow fades
 * both.
 */
#include "ui/SelectedPowerNameTip.h"

#include "platform/input/Input.h"
#include "powers/GodPower.h"
#include "ui/GameInterface.h"
#include "ui/NameTip.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/Theme.h"

using LocalizedTextManager::getText;

namespace {

constexpr float TOP_MARGIN = 16;

void place(NameTip& pTip, std::string_view pPosition) {
    if (pPosition == "center") return pTip.pin(Anchor::CENTER);
    if (pPosition == "top") return pTip.pin(Anchor::TOP, {0, -TOP_MARGIN});
    // Just above the pointer, and wholly on the screen.
    const Widget& parent = *pTip.parent();
    // Measured with the new message already in the label, which is why showNow sets the text
    // before it calls place.
    const Vec2 size = pTip.measure();
    const Vec2 corner = parent.placement().toLocal(Input::mousePosition()) - Vec2{size.x / 2, 0};
    // The lower bound is applied last, so a tip larger than its parent starts at the bottom left
    // corner. A 120 by 20 tip with the pointer at (390, 290) in a 400 by 300 parent moves from
    // (330, 290) to (280, 280).
    pTip.pin(Anchor::BOTTOM_LEFT, glm::max(glm::min(corner, parent.frame().size() - size), 0.0f));
}

void showAboveBar(std::string_view pMarkup) {
    if (GameInterface* ui = GameInterface::instance) ui->barTip.show(pMarkup, SelectedPowerNameTip::DEFAULT_SECONDS);
}

} // namespace

void SelectedPowerNameTip::showNow(std::string_view pText, bool pTranslate, std::string_view pPosition, float pTime) {
    GameInterface* ui = GameInterface::instance;
    if (!ui) return;
    ui->centerTip.show(pTranslate ? getText(pText) : std::string(pText), pTime);
    place(ui->centerTip, pPosition);
}

void SelectedPowerNameTip::setText(const GodPower& pPower) {
    showAboveBar(Markup::colored(getText(pPower.name), Theme::GOLD) + "\n" + getText(pPower.name + " Description"));
}

void SelectedPowerNameTip::setText(std::string_view pKey) {
    showAboveBar(Markup::colored(getText(pKey), Theme::GOLD));
}

void SelectedPowerNameTip::hideNow() {
    GameInterface* ui = GameInterface::instance;
    if (!ui) return;
    ui->centerTip.startHide();
    ui->barTip.startHide();
}
