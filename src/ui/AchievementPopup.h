// The banner that drops in from the top of the screen when the player manages a feat, stays a few seconds while
// fireworks go up over a city, and rises away again. It keeps clear of the counters and of the windows' titles.
#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/Tween.h"
#include "platform/widgets/ImageView.h"

struct Achievement;
class LocalizedText;
struct Sprite;

/// Its picture, as the popup and the achievements window show it.
const Sprite* achievementIcon(const Achievement& pAchievement);

class AchievementPopup : public ImageView {
public:
    static inline AchievementPopup* instance = nullptr;

    /// `pCountersBottom`: how far down from the top of the screen the counters reach.
    explicit AchievementPopup(float pCountersBottom);
    ~AchievementPopup() override;

    /// Ignored while it is still dropping in: a second feat of the same moment is stored, but not shown.
    void show(const Achievement& pAchievement);
    /// Its close button.
    void forceHide();

protected:
    void update(float pElapsed) override;

private:
    void riseAway(float pSeconds);
    float shownY() const;

    ImageView& icon;
    LocalizedText& title;
    LocalizedText& description;
    Tween slide;
    Routine stay;
    float countersBottom;
};
