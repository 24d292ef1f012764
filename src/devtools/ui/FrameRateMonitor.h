// The frame rate and the frame time, in a corner of the screen, measured on the real clock: the game's own frame time
// is fixed. The debug switch `FrameRateMonitor` shows and hides it.
#pragma once

#include "platform/widgets/ImageView.h"

class Label;

class FrameRateMonitor : public ImageView {
public:
    FrameRateMonitor();

protected:
    void update(float pElapsed) override;

private:
    Label& text;
    double periodStart = 0;
    int framesInPeriod = 0;
};
