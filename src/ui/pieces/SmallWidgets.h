// Odds and ends that a window or the bar needs once.
#pragma once

#include "platform/widgets/ImageView.h"

namespace SmallWidgets {

/// On the button that leads to the news: a badge while a newer version is out, and else one while the player may be
/// asked for a rating.
void addBadges(Widget& pButton);
/// A store of this phone has a page to rate the game on.
bool canBeRated();
/// Whether the player has played often enough to be asked for a rating, and has not answered yet.
bool shouldAskForRating();
void clickedRateUs();

void clickExit();

/// The help page in the player's language; empty in a build that has none.
std::string helpAddress();
void clickHelp();

/// The selected creature's people, or else the village's or the kingdom's, have their say at the pointer.
void showRaceQuip();

/// Dragging the handle to the right widens the target, and dragging it down makes it higher.
void addStretchHandle(Widget& pHandle, Widget& pTarget);

} // namespace SmallWidgets

/// Pictures that fade into one another, round and round. The first stays longest.
class PromoSlideshow : public ImageView {
public:
    explicit PromoSlideshow(std::vector<const Sprite*> pSprites);

protected:
    void update(float pElapsed) override;

private:
    void show(size_t pIndex);

    std::vector<const Sprite*> sprites;
    ImageView& fadingIn;
    size_t index = 0;
    float timerChange = 0;
};
