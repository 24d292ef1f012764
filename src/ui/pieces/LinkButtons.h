// The buttons that lead out of the game: a feedback mail, our pages, the stores. Each first tells the analytics
// service, then opens its address; a build without that address opens nothing.
#pragma once

#include <string>
#include <string_view>

namespace ButtonEmail {
/// Escaped for an address, with blanks as %20.
std::string convert(std::string_view pText);
void SendEmail();
} // namespace ButtonEmail

namespace ButtonSocial {
void openLink();
void openDiscord();
void openLinkReddit();
void openLinkFeaturedGame();
} // namespace ButtonSocial

namespace ButtonTwitter {
void openLink();
} // namespace ButtonTwitter

namespace ButtonVersionUpdate {
void openLink();
} // namespace ButtonVersionUpdate

/// Opens nothing on a computer: the stores are on phones.
namespace ButtonVote {
void openLink();
} // namespace ButtonVote

namespace ButtonWebsite {
void openLink();
void openLinkOtherGame();
} // namespace ButtonWebsite

namespace VersionText {
std::string oldText(std::string_view pText);
std::string newText(std::string_view pText);
/// The text with its version places filled in; as it stands before the game has loaded.
std::string fill(std::string pText);
} // namespace VersionText
