// The power bar: the tabbed strip along the bottom of the screen, the tools that slide in beside it, and the one
// selected power.
#pragma once

#include "platform/widgets/Widget.h"

class PowerButton;
class PowerTabController;
class UiMover;

class PowerButtonSelector : public Widget {
public:
    PowerButtonSelector();
    ~PowerButtonSelector() override;

    /// Selects it; a second click unselects it.
    void clickPowerButton(PowerButton& pButton);
    /// Also kills a creature under direct control: that is the way out of it.
    void unselectAll();
    void unselectTabs();
    bool isPowerSelected() const { return selectedButton; }

    PowerButton* selectedButton = nullptr;

    UiMover& bottomElementsMover;
    PowerTabController& tabs;

protected:
    void update(float pElapsed) override;

private:
    void addCancelTool();
    void addBrushTool();
    void addSpeedTool();

    UiMover& cancelButtMover;
    UiMover& sizeButtMover;
    UiMover& clockButtMover;
    Widget* speedChoices = nullptr;
};
