// The values of the statistics lines, by key: the world's, the selected village's and kingdom's, and the player's own.
// A window shows them beside their captions through `gameStatLine`.
#pragma once

#include <string>
#include <string_view>

class Actor;
class Widget;

namespace GameStatText {

/// What a line shows beside its caption.
struct Value {
    std::string text;
    /// Shown after the text and never cut short with it, however long the text: the people or the zones of the village
    /// that the two village records name, as "[12]". Empty for every other statistic.
    std::string figure;
};

/// Empty for a key that is not a statistic. A village or kingdom statistic without that selection reads "-".
Value valueOf(std::string_view pKey);
/// The value as one text: "Ashford [12]".
std::string value(std::string_view pKey);
/// Whole hours, then minutes and seconds of two digits: "25:00:00".
std::string formatTime(double pSeconds);
/// Carries the infection, or has gone on to the plague.
bool isInfected(const Actor& pActor);

} // namespace GameStatText

/// A caption, ending as its language ends one, and the value of that key. It is worked out when the line is shown, and
/// then every half second of world time.
Widget& gameStatLine(Widget& pParent, std::string_view pKey);
/// At once, each line of `gameStatLine` directly under `pParent`: a window that shows another village or kingdom in
/// place of the last one does not wait for the next half second.
void refreshGameStatLines(Widget& pParent);
