/*
 * Builds the labels, icons and buttons shared by the windows about creatures, villages and
 * kingdoms. Link buttons pass through whenStill, so their handlers may set the selection first and
 * then call openInstead, which closes the open windows and shows the next.
 */
#include "ui/windows/ObjectWindows.h"

#include "assets/civilisation/BannerGenerator.h"
#include "assets/civilisation/KingdomColors.h"
#include "assets/civilisation/Race.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "ui/Tooltip.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"

namespace ObjectWindows {

Label& nameLabel(Widget& pParent, const TextStyle& pStyle) {
    TextStyle style = pStyle;
    // Tags typed into a name must show as plain characters, whatever style the caller passes.
    style.markup = false;
    style.wrap = false;
    return pParent.add<Label>(style);
}

Label& numberIcon(Widget& pParent, std::string_view pName, std::string_view pIcon, std::string_view pTipKey) {
    Button& button = Pieces::button(pParent, pName, nullptr, {});
    button.layout = {.flow = Flow::Row, .spacing = Theme::SMALL_GAP, .justify = 0};
    Pieces::icon(button, Theme::icon(pIcon));
    TextStyle style = Theme::VALUE;
    style.align = TextAlign::Start;
    Label& number = button.add<Label>(style);
    if (pTipKey.empty()) return number;
    // The key is copied, as the view may point to a caller's temporary string, such as one made by
    // fmt::format.
    Tooltip::attach(button, [&button, key = std::string(pTipKey)] {
        if (!Tooltip::instance) return;
        Tooltip::info_tip = key;
        Tooltip::instance->show(button, "tip");
    });
    return number;
}

Pieces::Action whenStill(Pieces::Action pAction) {
    // The check is made at each click, not when the button is built.
    return [pAction = std::move(pAction)] {
        if (!ScrollWindow::animationActive()) pAction();
    };
}

Button& linkButton(Widget& pParent, std::string_view pKey, Pieces::Action pAction) {
    return Pieces::textButton(pParent, pKey, whenStill(std::move(pAction)));
}

Button& linkIconButton(Widget& pParent, std::string_view pName, const Sprite* pIcon, Pieces::Action pAction) {
    return Pieces::iconButton(pParent, pName, pIcon, whenStill(std::move(pAction)), Theme::ICON);
}

void drawBanner(Button& pButton, const Kingdom& pKingdom) {
    const Banner banner = BannerGenerator::pick(pKingdom.race ? pKingdom.race->bannerId : "", pKingdom.bannerSeed);
    pButton.sprite = banner.background;
    if (pKingdom.kingdomColor) pButton.color = pKingdom.kingdomColor->colorBorderOut;
    // Each call adds an icon, so a button that is drawn again must be cleared first.
    auto& icon = pButton.add<ImageView>(banner.icon);
    icon.fill();
    if (pKingdom.kingdomColor) icon.color = pKingdom.kingdomColor->colorBorderBannerIcon;
}

void openInstead(std::string_view pScreenId) {
    ScrollWindow* window = WindowLibrary::get(pScreenId);
    if (!window) return;
    // clickShow refuses while a window slides, yet passes here: the slides just ordered start only
    // after SLIDE_DELAY. An unknown id returns earlier and leaves the open windows alone.
    ScrollWindow::moveAllToLeftAndRemove(true);
    window->clickShow();
}

} // namespace ObjectWindows
