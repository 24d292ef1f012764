// What the creature, village and kingdom windows share: icons with a number and a tip, names drawn as they were typed,
// and the buttons that lead from one of them to another.
#pragma once

#include "ui/pieces/Pieces.h"

#include <string>

class Kingdom;

namespace ObjectWindows {

/// A name that a player typed or a save brought, drawn literally on one line: cut short where it has no room. In a
/// row, give it the row's spare room or a largest width.
Label& nameLabel(Widget& pParent, const TextStyle& pStyle = Theme::VALUE);
/// An icon and its number; a click explains `pTipKey`, when one is given.
Label& numberIcon(Widget& pParent, std::string_view pName, std::string_view pIcon, std::string_view pTipKey);
/// A handler that leads to another window does nothing at all while any window slides, or it would change the
/// selection and then be refused.
Pieces::Action whenStill(Pieces::Action pAction);
/// A button of such a handler.
Button& linkButton(Widget& pParent, std::string_view pKey, Pieces::Action pAction);
/// The same, as a small picture.
Button& linkIconButton(Widget& pParent, std::string_view pName, const Sprite* pIcon, Pieces::Action pAction);
/// The kingdom's banner as the button's picture, in the kingdom's colours. It stays the same for the kingdom.
void drawBanner(Button& pButton, const Kingdom& pKingdom);
/// Shows the window of that screen id in place of those open; the caller has chosen its subject.
void openInstead(std::string_view pScreenId);

} // namespace ObjectWindows
