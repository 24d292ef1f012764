#include "ui/AchievementPopup.h"

#include "persistence/Achievements.h"
#include "powers/effects/StackEffects.h"
#include "ui/localisation/LocalizedText.h"
#include "ui/pieces/Pieces.h"
#include "world/MapBox.h"

namespace {

/// Below the top of the screen while it is shown, and well above it while not.
constexpr float SHOWN_Y = -6;
constexpr float HIDDEN_Y = 100;
constexpr float WIDTH = 220;
constexpr float ICON_SIZE = 30;

constexpr float DROP_DELAY = 0.2f;
constexpr float DROP_SECONDS = 1;
constexpr float STAY_SECONDS = 4;
constexpr float RISE_SECONDS = 1;
constexpr float FORCED_RISE_SECONDS = 0.5f;

} // namespace

const Sprite* achievementIcon(const Achievement& pAchievement) {
    return Theme::icon(fmt::format("achievements/{}", pAchievement.name));
}

AchievementPopup::AchievementPopup()
    : ImageView(Theme::sprite("tip")), icon(Pieces::icon(*this, nullptr, ICON_SIZE)),
      title(Pieces::text(Pieces::column(*this, 1), "", Theme::HEADING)),
      description(Pieces::text(*title.parent(), "", Theme::BODY)) {
    instance = this;
    name = "achievementPopup";
    pin(Anchor::TOP, {0, HIDDEN_Y});
    size.x = WIDTH;
    layout = {.flow = Flow::Row, .spacing = Theme::GAP, .padding = Insets::sides(8, 6)};
    blocksPointer = true;
    title.parent()->grow = 1;
    Pieces::button(*this, "achievementPopupClose", Theme::sprite("close"), [this] {
        forceHide();
    }).pin(Anchor::TOP_RIGHT, {3, 4});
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
    slide = Tween::to(*this, position.y, SHOWN_Y,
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

void AchievementPopup::update(float) {
    if (MapBox::instance && world().stackEffects) world().stackEffects->spawnCongratulationFireworks();
}
