/*
 * Holds small behaviours that are hung on existing widgets through callbacks, some rules and links
 * for them, and a slideshow. The badges poll the version check and the rating rules in each
 * update, so they change without being told. The rating rules rest on two saved numbers: the last
 * rating round that was answered and the count of launches. The slideshow runs on its own update,
 * alternating between a wait and a fade.
 */
#include "ui/pieces/SmallWidgets.h"

#include "BuildSettings.h"
#include "assets/civilisation/Race.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "persistence/Analytics.h"
#include "persistence/GameStats.h"
#include "persistence/PlayerConfig.h"
#include "persistence/online/VersionCheck.h"
#include "platform/graphics/GameWindow.h"
#include "platform/system/Url.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/ButtonAnimation.h"
#include "ui/pieces/Theme.h"
#include "world/Config.h"
#include "world/Toolbox.h"

namespace {

/// Raising this asks everyone again.
constexpr int RATE_US_ID = 7;
constexpr int LAUNCHES_BEFORE_ASKING = 5;

constexpr float BADGE_SIZE = 14;
constexpr float BADGE_OVERHANG = 4;

constexpr float MAIN_PICTURE_SECONDS = 1.5f;
constexpr float PICTURE_SECONDS = 1;
constexpr float CROSSFADE_RATE = 2;

// The first selection that is set decides, even if its race is null: the city is not tried for a
// unit without one.
const Race* selectedRace() {
    if (Config::selectedUnit) return Config::selectedUnit->race;
    if (Config::selectedCity) return Config::selectedCity->race;
    return Config::selectedKingdom ? Config::selectedKingdom->race : nullptr;
}

} // namespace

// Each phone looks at its own store page alone, and a computer gives false.
bool SmallWidgets::canBeRated() {
    return Config::isAndroid ? !BuildSettings::ANDROID_STORE_PAGE.empty()
                             : Config::isIos && !BuildSettings::IOS_STORE_PAGE.empty();
}

bool SmallWidgets::shouldAskForRating() {
    // The launch count must exceed 5, so the sixth launch is the first that can ask.
    return PlayerConfig::data.lastRateID < RATE_US_ID && GameStats::data.gameLaunches > LAUNCHES_BEFORE_ASKING;
}

void SmallWidgets::clickedRateUs() {
    // Storing the current ID makes shouldAskForRating false from now on, across launches too as it
    // is saved at once, until RATE_US_ID is raised.
    PlayerConfig::data.lastRateID = RATE_US_ID;
    PlayerConfig::saveData();
}

// Both badges sit in the same corner, so the update callback shows one at most, and an outdated
// version takes precedence over the rating.
void SmallWidgets::addBadges(Widget& pButton) {
    auto& update = pButton.add<ImageView>(Theme::icon("iconUpdate"));
    update.name = "badge_update";
    auto& rateUs = pButton.add<ImageView>(Theme::icon("iconRateUs"));
    rateUs.name = "badge_rate_us";
    for (ImageView* badge : {&update, &rateUs}) {
        badge->size = Vec2(BADGE_SIZE);
        badge->pin(Anchor::TOP_RIGHT, {BADGE_OVERHANG, BADGE_OVERHANG});
        badge->setActive(false);
        ButtonAnimation::addPulse(*badge);
    }
    // The button steps even while its badges are hidden.
    pButton.onUpdate += [&update, &rateUs](float) {
        const bool outdated = VersionCheck::isOutdated();
        update.setActive(outdated);
        rateUs.setActive(!outdated && Config::gameLoaded && canBeRated() && shouldAskForRating());
    };
}

void SmallWidgets::clickExit() {
    GameWindow::requestQuit();
}

// For the language "de" the address ends in "?hl=de" on Android and in "/de-de/HT203005"
// elsewhere.
std::string SmallWidgets::helpAddress() {
    const std::string_view site = Config::isAndroid ? BuildSettings::ANDROID_HELP_ADDRESS : BuildSettings::HELP_ADDRESS;
    if (site.empty()) return {};
    const std::string language = Url::escape(LocalizedTextManager::language());
    return Config::isAndroid ? fmt::format("{}?hl={}", site, language)
                             : fmt::format("{0}/{1}-{1}/HT203005", site, language);
}

void SmallWidgets::clickHelp() {
    Analytics::LogEvent("open_help");
    Url::open(helpAddress());
}

void SmallWidgets::showRaceQuip() {
    const Race* race = selectedRace();
    if (!race) return;
    const std::string key = fmt::format("click_{}_{}", race->id, Toolbox::cosmeticRandom.range(1, 3));
    // Not every race needs a text for each number: where the key drawn has none, nothing is shown.
    if (!LocalizedTextManager::stringExists(key)) return;
    SelectedPowerNameTip::showNow(key, true, "cursor", SelectedPowerNameTip::DEFAULT_SECONDS);
}

// The target is held through a Handle and tested on each drag, as it may be gone before the handle
// is.
void SmallWidgets::addStretchHandle(Widget& pHandle, Widget& pTarget) {
    pHandle.onDrag += [target = Handle<Widget>(pTarget)](Vec2 pTravel) {
        // Never down to 0, which would mean "as large as the contents".
        if (target) target->size = glm::max(target->frame().size() + Vec2{pTravel.x, -pTravel.y}, 1.0f);
    };
}

PromoSlideshow::PromoSlideshow(std::vector<const Sprite*> pSprites)
    : ImageView(nullptr, ImageFit::Contain), sprites(std::move(pSprites)), fadingIn(add<ImageView>(nullptr, fit)) {
    fadingIn.fill();
    // Starts over whenever the widget is shown. The time is halved after show has set it, so the
    // first picture waits 0.75 seconds at the start and 1.5 in later rounds.
    const auto restart = [this] {
        show(0);
        timerChange /= 2;
    };
    restart();
    onEnable += restart;
}

// Puts one picture underneath and the next, still invisible, on top. The index wraps: with three
// pictures, 3 becomes 0, and picture 2 is followed by picture 0.
void PromoSlideshow::show(size_t pIndex) {
    if (sprites.empty()) return;
    index = pIndex % sprites.size();
    sprite = sprites[index];
    fadingIn.sprite = sprites[(index + 1) % sprites.size()];
    fadingIn.alpha = 0;
    timerChange = index == 0 ? MAIN_PICTURE_SECONDS : PICTURE_SECONDS;
}

// Waits until the timer has run out, then fades the next picture in at 2 a second, which takes
// half a second. At full alpha show makes that picture the lower one and starts the next wait. A
// single picture never fades.
void PromoSlideshow::update(float pElapsed) {
    if (sprites.size() < 2) return;
    if (timerChange > 0)
        timerChange -= pElapsed;
    else
        fadingIn.alpha += CROSSFADE_RATE * pElapsed;
    if (fadingIn.alpha >= 1) show(index + 1);
}
