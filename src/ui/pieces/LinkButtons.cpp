/*
 * Opens outside pages and a feedback mail for the buttons of the interface, and logs an analytics
 * event for each click. Most buttons only choose an event name and an address and hand both to
 * `openAfter`. The mail and the other game's page need their text escaped or joined first. The
 * last part fills the version notice with the installed and the online version.
 */
#include "ui/pieces/LinkButtons.h"

#include "BuildSettings.h"
#include "persistence/Analytics.h"
#include "persistence/online/VersionCheck.h"
#include "platform/system/Device.h"
#include "platform/system/Url.h"
#include "world/Config.h"

namespace {

// Already percent-encoded, with "%3D" for "=" and "%26" for "&", so that the whole string stays a
// single value of the `referrer` parameter. Don't escape it again.
constexpr std::string_view OTHER_GAME_REFERRER = "utm_source%3Dvellmora%26utm_medium%3DApp%26utm_campaign%3Dlink";

void openAfter(std::string_view pEvent, std::string_view pAddress) {
    // Logged first, so the click counts whatever becomes of the address, even an empty one.
    Analytics::LogEvent(pEvent);
    Url::open(std::string(pAddress));
}

void replaceAll(std::string& pText, std::string_view pPlace, std::string_view pValue) {
    // The search resumes behind the inserted value, so a value that contains the placeholder
    // cannot loop for ever.
    for (size_t at = pText.find(pPlace); at != std::string::npos; at = pText.find(pPlace, at + pValue.size()))
        pText.replace(at, pPlace.size(), pValue);
}

} // namespace

std::string ButtonEmail::convert(std::string_view pText) {
    std::string escaped = Url::escape(pText);
    // In a mailto link "+" is a plain plus sign and not a space, so "a+b" must become "a%20b".
    // This counts on `Url::escape` having encoded a real plus in the text.
    replaceAll(escaped, "+", "%20");
    return escaped;
}

void ButtonEmail::SendEmail() {
    const std::string subject = convert("Vellmora Feedback");
    const std::string body = convert(fmt::format("Game Version {}\r\nYo!", Device::applicationVersion()));
    // Without a support address no mail opens, but the click is still logged below.
    if (!BuildSettings::SUPPORT_MAIL.empty())
        Url::open(fmt::format("mailto:{}?subject={}&body={}", BuildSettings::SUPPORT_MAIL, subject, body));
    Analytics::LogEvent("clicked_send_email");
}

void ButtonSocial::openLink() {
    openAfter("open_link_facebook", BuildSettings::FACEBOOK_PAGE);
}

void ButtonSocial::openDiscord() {
    openAfter("open_link_discord", BuildSettings::DISCORD_INVITE);
}

void ButtonSocial::openLinkReddit() {
    openAfter("open_link_reddit", BuildSettings::REDDIT_PAGE);
}

void ButtonSocial::openLinkFeaturedGame() {
    openAfter("open_link_featured_game",
              Config::isIos ? BuildSettings::FEATURED_GAME_IOS_LINK : BuildSettings::FEATURED_GAME_LINK);
}

void ButtonTwitter::openLink() {
    openAfter("open_link_twitter", BuildSettings::TWITTER_PROFILE);
}

void ButtonVersionUpdate::openLink() {
    openAfter("open_link_version", BuildSettings::ANDROID_STORE_PAGE);
}

void ButtonVote::openLink() {
    // On other platforms the address is empty and only the event carries information.
    openAfter("click_vote", Config::isAndroid ? BuildSettings::ANDROID_STORE_PAGE
                            : Config::isIos   ? BuildSettings::IOS_STORE_PAGE
                                              : "");
}

void ButtonWebsite::openLink() {
    openAfter("open_link_website", BuildSettings::WEBSITE);
}

void ButtonWebsite::openLinkOtherGame() {
    if (BuildSettings::OTHER_GAME_PAGE.empty()) return openAfter("open_link_other_game", "");
    // A page that already has a query, such as "page?id=1", gets "&referrer=", and a plain "page"
    // gets "?referrer=". The empty address has returned above, since it would otherwise turn into
    // a bare query.
    const char joint = BuildSettings::OTHER_GAME_PAGE.find('?') == std::string_view::npos ? '?' : '&';
    openAfter("open_link_other_game",
              fmt::format("{}{}referrer={}", BuildSettings::OTHER_GAME_PAGE, joint, OTHER_GAME_REFERRER));
}

std::string VersionText::oldText(std::string_view pText) {
    return fmt::format("<color=#FF0000>{}</color>", pText);
}

std::string VersionText::newText(std::string_view pText) {
    return fmt::format("<color=#00FF00>{}</color>", pText);
}

std::string VersionText::fill(std::string pText) {
    // Until the game has loaded, the text comes back with its placeholders unfilled, so call this
    // again afterwards.
    if (!Config::gameLoaded) return pText;
    replaceAll(pText, "$old_version$", oldText(Device::applicationVersion()));
    replaceAll(pText, "$new_version$", newText(VersionCheck::onlineVersion));
    return pText;
}
