// The button of one god power, named by the power's id. Most select their power; the few for the pause and the map's
// overlays are switches that act at once.
#pragma once

#include "platform/widgets/Button.h"

class PowerButtonSelector;
struct GodPower;

class PowerButton : public Button {
public:
    PowerButton(PowerButtonSelector& pBar, const GodPower& pPower);

    const GodPower& godPower;

protected:
    void update(float pElapsed) override;

private:
    void makePauseSwitch();
    void makeOverlaySwitch(bool& pSetting);

    PowerButtonSelector& bar;
    ImageView& icon;
    const Sprite* normalSprite;
    const Sprite* selectedSprite;
};

/// Under the mouse, a button of the bar explains itself with the text of this key and, if there is one, that of the key
/// followed by " Description".
void addBarTooltip(Widget& pButton, std::string_view pTitleKey);
