/*
 * Builds the strip with its pinned buttons, a scroll view that holds the pages side by side in one
 * content widget, and the row of tabs above. Pages are all made at the start and then only
 * switched on and off. Clicks on tabs and calls from the bar end in showPage, which alone changes
 * the current page. Index 0 is the main page, to which the others fall back.
 */
#include "ui/powerbar/PowerTabController.h"

#include "platform/widgets/ScrollView.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/pieces/Pieces.h"
#include "ui/powerbar/PowerButton.h"
#include "ui/powerbar/PowersTab.h"

namespace {

constexpr float TAB_WIDTH = 34;
/// The tabs reach this far over the strip's rim, so that the open one is of a piece with it.
constexpr float TAB_OVERLAP = 3;
constexpr float UNFOLD_SECONDS = 0.2f;
constexpr float ARROW_RATE = 2;

// As high as two buttons in a column and the spacing of 1 between them.
void addDivider(Widget& pRow) {
    auto& divider = pRow.add<ImageView>(Theme::sprite("divider"));
    divider.size.y = 2 * Theme::ICON_BUTTON + 1;
}

/// In columns of two.
void addGroup(Widget& pRow, const PowersTab::Group& pNames, PowerButtonSelector& pBar) {
    Widget* column = nullptr;
    for (const std::string_view name : pNames) {
        // Counts the buttons really made, not the names, because addBarButton adds nothing for a
        // name it does not know. Five known names give columns of 2, 2 and 1.
        if (!column || column->children().size() == 2) column = &Pieces::column(pRow, 1);
        addBarButton(*column, name, pBar);
    }
}

} // namespace

PowerTabController::PowerTabController(PowerButtonSelector& pBar) : bar(pBar) {
    fill();
    auto& strip = add<ImageView>(Theme::sprite("strip"), ImageFit::Tile);
    strip.fill({0, 0, 0, TAB_HEIGHT});
    strip.blocksPointer = true;
    strip.layout = {.flow = Flow::Row, .spacing = 1, .padding = {4, 0, 0, 5}};
    addGroup(strip, pinnedButtons(), bar);
    addDivider(strip);

    scrollView = &strip.add<ScrollView>(Axis::Horizontal);
    scrollView->name = "powers";
    scrollView->grow = 1;
    scrollView->size.y = STRIP_HEIGHT - strip.layout.padding.top;
    scrollView->content.layout.padding.right = Theme::GAP;
    // Passes on the wheel when the mouse is over the strip but outside the scroll view, as beside
    // the pinned buttons.
    strip.onWheel += [this](float pNotches) { scrollView->onWheel(pNotches); };
    addArrow(true);
    addArrow(false);

    Widget& tabRow = add();
    tabRow.layout = {.flow = Flow::Row, .spacing = 1};
    tabRow.pin(Anchor::TOP_LEFT, {Theme::GAP, 0});
    for (const PowersTab& tab : powersTabs()) addPage(tab, tabRow);
    // Needs the pages to be in place, as it indexes them. Completing the tween puts the first page
    // at full size without the unfolding.
    showPage(0);
    unfolding.complete();
}

void PowerTabController::addPage(const PowersTab& pTab, Widget& pTabRow) {
    // The index is taken before the page is pushed, so it is the place the page is about to get.
    // The tab is held by reference, which requires the list behind powersTabs to outlive the
    // buttons.
    const auto click = [this, index = countOf(pages), &pTab] { clickTab(index, pTab.name); };
    Button& button = Pieces::button(pTabRow, pTab.name, Theme::sprite("tab"), click);
    button.size = {TAB_WIDTH, TAB_HEIGHT + TAB_OVERLAP};
    button.pivot = Anchor::BOTTOM;
    button.add<ImageView>(Theme::icon(pTab.icon)).position.y = 0.5f;
    addBarTooltip(button, pTab.name);

    Widget& buttons = scrollView->content.add();
    buttons.layout = {.flow = Flow::Row, .spacing = 1, .align = 0};
    // Lets the page unfold from its left edge when showPage scales it.
    buttons.pivot = Anchor::LEFT;
    buttons.setActive(false);
    for (const PowersTab::Group& group : pTab.groups) {
        if (!buttons.children().empty()) addDivider(buttons);
        addGroup(buttons, group, bar);
    }
    pages.push_back({&button, &buttons});
}

/// A hint that there is more that way. It slides off the edge when there is not.
void PowerTabController::addArrow(bool pLeft) {
    auto& arrow = scrollView->add<ImageView>(Theme::sprite(pLeft ? "moreLeft" : "moreRight"));
    arrow.name = pLeft ? "moreLeft" : "moreRight";
    const float hiddenX = (pLeft ? -1 : 1) * arrow.measure().x;
    arrow.pin(pLeft ? Anchor::LEFT : Anchor::RIGHT, {hiddenX, 0});
    // The timer runs from 1, hidden, to 0, shown, in half a second at ARROW_RATE. With a left
    // arrow 10 wide, hiddenX is -10 and the arrow stands at -5 halfway.
    arrow.onUpdate += [this, &arrow, pLeft, hiddenX, timer = 1.0f](float pElapsed) mutable {
        const float progress = scrollView->progress();
        // The right one shows whenever the page runs on past the edge, from the start: on an upright screen a page
        // is cut off there with nothing else to tell.
        const bool shown = pLeft ? progress > 0.1f : scrollView->range() > 0 && progress < 0.98f;
        timer = moveTowards(timer, shown ? 0.0f : 1.0f, ARROW_RATE * pElapsed);
        arrow.position.x = hiddenX * ease(Ease::InOutCirc, timer);
    };
}

void PowerTabController::clickTab(int pIndex, std::string_view pTipKey) {
    // A click on the open tab leads back to the main page.
    showPage(pIndex == current ? 0 : pIndex);
    if (isTabSelected()) SelectedPowerNameTip::setText(pTipKey);
}

void PowerTabController::showMainPage() {
    if (isTabSelected()) showPage(0);
}

void PowerTabController::showPage(int pIndex) {
    // The old page is closed before the new one opens. When both are the same, the reverse order
    // would leave it hidden.
    pages[current].button->sprite = Theme::sprite("tab");
    pages[current].buttons->setActive(false);
    current = pIndex;
    pages[current].button->sprite = Theme::sprite("tabSelected");
    scrollView->scrollTo(0);

    Widget& buttons = *pages[current].buttons;
    buttons.setActive(true);
    // A tween still running on the last page is stopped wherever it is. The scale it leaves there
    // does no harm, since every page starts from a fresh scale when it is shown.
    unfolding.kill();
    buttons.scale = {0.2f, 0.9f};
    unfolding = Tween::to(buttons, buttons.scale, Vec2(1), {.duration = UNFOLD_SECONDS, .ease = Ease::OutCubic});
}
