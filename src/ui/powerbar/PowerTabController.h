// The strip of the power bar and the tabs on top of it. One page of buttons shows at a time, two rows high, and scrolls
// when the screen is too narrow for it.
#pragma once

#include "platform/scene/Tween.h"
#include "platform/widgets/Widget.h"

class Button;
class PowerButtonSelector;
class ScrollView;
struct PowersTab;

class PowerTabController : public Widget {
public:
    static constexpr float STRIP_HEIGHT = 73;
    static constexpr float TAB_HEIGHT = 22;
    static constexpr float HEIGHT = STRIP_HEIGHT + TAB_HEIGHT;

    explicit PowerTabController(PowerButtonSelector& pBar);

    /// Whether a page other than the main one shows.
    bool isTabSelected() const { return current != 0; }
    void showMainPage();

private:
    struct Page {
        Button* button = nullptr;
        Widget* buttons = nullptr;
    };

    void addPage(const PowersTab& pTab, Widget& pTabRow);
    void addArrow(bool pLeft);
    void clickTab(int pIndex, std::string_view pTipKey);
    void showPage(int pIndex);

    PowerButtonSelector& bar;
    ScrollView* scrollView = nullptr;
    std::vector<Page> pages;
    int current = 0;
    Tween unfolding;
};
