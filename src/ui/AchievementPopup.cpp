#include "ui/AchievementPopup.h"

#include "persistence/Achievements.h"
#include "powers/effects/StackEffects.h"
#include "ui/localisation/LocalizedText.h"
#include "ui/pieces/Pieces.h"
#include "world/MapBox.h"

namespace {

/// From the right side of the screen.
constexpr float MARGIN = 4;
/// Below the top of the screen, or of the counters, while it is shown: room for its close button. Well above the top
/// while it is not shown.
constexpr float SHOWN_GAP = 6;
constexpr float HIDDEN_Y = 100;
/// Narrow enough to fit beside the windows of a landscape screen, which stand in the middle.
constexpr float WIDTH = 180;
constexpr float ICON_SIZE = 30;
/// How far a window's close button reaches out past its side, and above its top.
constexpr float CLOSE_OVERHANG = 3;
constexpr float CLOSE_RISE = 4;

constexpr float DROP_DELAY = 0.2f;
constexpr float DROP_SECONDS = 1;
constexpr float STAY_SECONDS = 4;
constexpr float RISE_SECONDS = 1;
constexpr float FORCED_RISE_SECONDS = 0.5f;

} // namespace

const Sprite* achievementIcon(const Achievement& pAchievement) {
    return Theme::icon(fmt::format("achievements/{}", pAchievement.name));
}

AchievementPopup::AchievementPopup(float pCountersBottom)
    : ImageView(Theme::sprite("tip")), icon(Pieces::icon(*this, nullptr, ICON_SIZE)),
      title(Pieces::text(Pieces::column(*this, 1), "", Theme::HEADING)),
      description(Pieces::text(*title.parent(), "", Theme::BODY)), countersBottom(pCountersBottom) {
    instance = this;
    name = "achievementPopup";
    title.name = "achievementPopupTitle";
    pin(Anchor::TOP_RIGHT, {-MARGIN, HIDDEN_Y});
    size.x = WIDTH;
    layout = {.flow = Flow::Row, .spacing = Theme::GAP, .padding = Insets::sides(8, 6)};
    blocksPointer = true;
    title.parent()->grow = 1;
    Button& close = Pieces::button(*this, "achievementPopupClose", Theme::sprite("close"), [this] { forceHide(); });
    close.pin(Anchor::TOP_RIGHT, {CLOSE_OVERHANG, CLOSE_RISE});
    // The close button stands in the top right corner: the texts keep to its left, and a long title wraps there.
    layout.padding.right = close.measure().x - CLOSE_OVERHANG + Theme::GAP;
    setActive(false);
}

AchievementPopup::~AchievementPopup() {
    if (instance == this) instance = nullptr;
}

void AchievementPopup::show(const Achievement& pAchievement) {
    if (slide.isRunning()) return;
    stay.stop();
    setActive(true);
    bringToFront();
    icon.sprite = achievementIcon(pAchievement);
    title.setKey(pAchievement.name);
    description.setKey(fmt::format("{} Description", pAchievement.name));
    position.y = HIDDEN_Y;
    slide = Tween::to(*this, position.y, shownY(),
                      {.duration = DROP_SECONDS, .ease = Ease::OutBack, .delay = DROP_DELAY, .onComplete = [this] {
                           stay = Routine::after(*this, STAY_SECONDS, [this] { riseAway(RISE_SECONDS); });
                       }});
}

void AchievementPopup::forceHide() {
    if (!isActive()) return;
    stay.stop();
    slide.kill();
    riseAway(FORCED_RISE_SECONDS);
}

void AchievementPopup::riseAway(float pSeconds) {
    slide = Tween::to(*this, position.y, HIDDEN_Y,
                      {.duration = pSeconds, .ease = Ease::OutBack, .onComplete = [this] { setActive(false); }});
}

/// In the corner beside the windows where there is room for it there, as on a landscape screen; below the counters
/// where there is not, as on an upright one, whose windows stand lower.
float AchievementPopup::shownY() const {
    const float besideWindows = (parent()->frame().width - Theme::WINDOW_WIDTH) / 2 - CLOSE_OVERHANG;
    return besideWindows >= WIDTH + 2 * MARGIN ? -SHOWN_GAP : -(countersBottom + SHOWN_GAP);
}

void AchievementPopup::update(float) {
    if (MapBox::instance && world().stackEffects) world().stackEffects->spawnCongratulationFireworks();
}
