// The game's name. Each click knocks a letter off it, and one more when none is left brings them all back.
#pragma once

#include "platform/scene/Tween.h"
#include "platform/widgets/Widget.h"

class UiCreature;

class LogoButton : public Widget {
public:
    LogoButton();

private:
    void clickLogo();

    std::vector<UiCreature*> letters;
    std::vector<UiCreature*> standing;
    Tween tweener;
};
