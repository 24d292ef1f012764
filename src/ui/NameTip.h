// The panel behind SelectedPowerNameTip: a message that pops in, stays and fades.
#pragma once

#include "platform/widgets/ImageView.h"
#include "ui/localisation/LocalizedText.h"

class NameTip : public ImageView {
public:
    NameTip();

    /// The seconds count from when it is fully visible.
    void show(std::string_view pMarkup, float pSeconds);
    void startHide() { timeout = 0; }

    /// Its texts are localised, and read from the right where the language does.
    LocalizedText& label;

protected:
    void update(float pElapsed) override;

private:
    float timeout = 0;
};
