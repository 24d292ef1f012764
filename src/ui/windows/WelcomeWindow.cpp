// What greets a returning player: the logo, a few scenes of what can be done, the version and what is new in it, a
// newer version where there is one, and the ways to reach us.
#include "BuildSettings.h"
#include "persistence/online/VersionCheck.h"
#include "platform/storage/Resources.h"
#include "platform/system/Device.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/LinkButtons.h"
#include "ui/pieces/Pieces.h"
#include "ui/pieces/SmallWidgets.h"
#include "ui/screens/LogoButton.h"
#include "ui/windows/ScrollWindow.h"
#include "world/Config.h"

namespace {

// One button of the links grid. `address` is never handed to `open`; it only decides whether the
// button is made, so the two have to be kept in step by hand.
struct Link {
    std::string_view key;
    std::string_view address;
    void (*open)();
};

// The section is built whether or not a newer version exists, and its own onUpdate then sets its
// visibility from VersionCheck::isOutdated(). The result of the check therefore need not be known
// when the window is built.
void addUpdateNote(Widget& pParent) {
    Widget& update = Pieces::section(pParent, "welcome_update");
    update.name = "welcome_update";
    // The text is passed as a function, so the lookup and the filling in of the version happen
    // when it is called and not while the window is being built.
    Pieces::liveText(
        update, [] { return VersionText::fill(LocalizedTextManager::getText("welcome_update_text")); },
        Theme::CENTERED);
    // Without a store page in the build settings the note still tells of the newer version, but
    // offers no button.
    Pieces::textButton(update, "welcome_update_button", ButtonVersionUpdate::openLink, Pieces::Tone::Green)
        .setActive(!BuildSettings::ANDROID_STORE_PAGE.empty());
    update.onUpdate += [&update](float) { update.setActive(VersionCheck::isOutdated()); };
}

/// Where the badge on the button that led here asked for it.
void addRating(ScrollWindow& pWindow) {
    Widget& rating = Pieces::section(pWindow.body, "welcome_rate");
    Pieces::text(rating, "welcome_rate_text", Theme::CENTERED);
    Pieces::textButton(
        rating, "welcome_rate_button",
        [&rating] {
            // The section is hidden by hand here because its visibility is otherwise worked out
            // only in onShow, which a click does not raise.
            ButtonVote::openLink();
            SmallWidgets::clickedRateUs();
            rating.setActive(false);
        },
        Pieces::Tone::Green);
    // Worked out anew at each showing, since the answers can change between two of them. All three
    // conditions must hold: a player who could be asked but runs an outdated version sees the
    // update note and no request for a rating.
    pWindow.onShow += [&rating] {
        rating.setActive(SmallWidgets::canBeRated() && SmallWidgets::shouldAskForRating() &&
                         !VersionCheck::isOutdated());
    };
}

void addLinks(Widget& pParent) {
    // The order here is the order of the buttons. The featured game has two addresses, and the
    // platform picks the one that is tested, while the function that opens it is the same for
    // both.
    const Link LINKS[] = {
        {"link_email", BuildSettings::SUPPORT_MAIL, ButtonEmail::SendEmail},
        {"link_website", BuildSettings::WEBSITE, ButtonWebsite::openLink},
        {"link_discord", BuildSettings::DISCORD_INVITE, ButtonSocial::openDiscord},
        {"link_reddit", BuildSettings::REDDIT_PAGE, ButtonSocial::openLinkReddit},
        {"link_facebook", BuildSettings::FACEBOOK_PAGE, ButtonSocial::openLink},
        {"link_twitter", BuildSettings::TWITTER_PROFILE, ButtonTwitter::openLink},
        {"link_other_game", BuildSettings::OTHER_GAME_PAGE, ButtonWebsite::openLinkOtherGame},
        {"link_featured_game",
         Config::isIos ? BuildSettings::FEATURED_GAME_IOS_LINK : BuildSettings::FEATURED_GAME_LINK,
         ButtonSocial::openLinkFeaturedGame},
    };
    Widget& links = Pieces::grid(pParent);
    for (const Link& link : LINKS) {
        // An empty address leaves its button out altogether, so a build can drop a link by leaving
        // its setting empty.
        if (!link.address.empty()) Pieces::textButton(links, link.key, link.open);
    }
}
/// The scenes are drawn at this size, pixel for pixel.
constexpr Vec2 SCENE_SIZE{96, 54};

} // namespace

// Fills the three columns of a new window from top to bottom; the order of the calls is the order
// on the screen. What can change later is left to the onUpdate and onShow handlers that the
// helpers attach.
void buildWelcomeWindow(ScrollWindow& pWindow) {
    Pieces::row(pWindow.header).add<LogoButton>();
    Pieces::text(pWindow.header, "welcome_motto", Theme::CENTERED);

    const SpriteList scenes = Resources::sheet("ui/promo");
    auto& slideshow =
        Pieces::row(pWindow.body).add<PromoSlideshow>(std::vector<const Sprite*>(scenes.begin(), scenes.end()));
    slideshow.size = SCENE_SIZE;

    addUpdateNote(pWindow.body);
    addRating(pWindow);
    Widget& news = Pieces::section(pWindow.body, "welcome_news");
    news.add<Label>(Theme::NOTE, fmt::format("version: {}", Device::applicationVersion()));
    // Missing patch notes give an empty label, and the rest of the window is built as usual.
    news.add<Label>(Theme::BODY, Resources::text("ui/patchNotes").value_or(""));
    addLinks(pWindow.body);

    Pieces::textButton(
        pWindow.footer, "welcome_play", [&pWindow] { pWindow.clickHide(); }, Pieces::Tone::Green);
}
