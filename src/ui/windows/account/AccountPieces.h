// What the account windows share: their fields, their status line, and buttons that wait for valid input.
#pragma once

#include "platform/widgets/InputField.h"
#include "ui/pieces/Pieces.h"

namespace AccountPieces {

constexpr int EMAIL_LIMIT = 64;
constexpr int PASSWORD_LIMIT = 64;
constexpr int TEXT_LIMIT = 128;

/// A caption above a field.
InputField& field(Widget& pParent, std::string_view pKey, int pCharacterLimit);
/// Shows a dot for each character.
InputField& passwordField(Widget& pParent, std::string_view pKey);
Label& statusLine(Widget& pParent);
/// A blocked button is faint and takes no clicks.
void setBlocked(Button& pButton, bool pBlocked);
/// Shows one of the pages, and hides the others.
void showPage(std::initializer_list<Widget*> pPages, const Widget& pShown);

} // namespace AccountPieces
