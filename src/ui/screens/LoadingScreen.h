// The picture that covers the whole screen: while the game starts, and while one world gives way to another. The
// startup and transition screens build on it.
#pragma once

#include "platform/widgets/ImageView.h"

class LocalizedText;
class ProgressBar;

/// The picture, the logo, a progress bar with its sentence, a tip and a sheep that turns.
class LoadingScreen : public ImageView {
public:
    LoadingScreen();

    /// Shared, so that the sheep of the next screen turns on from where this one stood.
    static inline float sheepAngle = 0;

protected:
    void addSheep();
    void setupTip();
    void copyLookOf(const LoadingScreen& pOther);

    Widget& logo;
    Widget& captions;
    /// The sentence and the bar.
    Widget& progressGroup;
    LocalizedText& sentence;
    ProgressBar& bar;
    LocalizedText& tipText;
};
