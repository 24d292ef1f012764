/*
 * Builds the widgets that the account forms have in common and switches their state.
 */
#include "ui/windows/account/AccountPieces.h"

namespace {

constexpr float BLOCKED_ALPHA = 0.2f;

} // namespace

// The field's parent is a column of its own that also holds the caption, so hiding that parent
// hides both.
InputField& AccountPieces::field(Widget& pParent, std::string_view pKey, int pCharacterLimit) {
    Widget& column = Pieces::column(pParent, Theme::SMALL_GAP);
    Pieces::text(column, pKey, Theme::NOTE);
    return Pieces::inputField(column, pKey, pCharacterLimit);
}

InputField& AccountPieces::passwordField(Widget& pParent, std::string_view pKey) {
    InputField& password = field(pParent, pKey, PASSWORD_LIMIT);
    password.masked = true;
    return password;
}

Label& AccountPieces::statusLine(Widget& pParent) {
    auto& status = pParent.add<Label>(Theme::CENTERED);
    status.name = "status";
    return status;
}

void AccountPieces::setBlocked(Button& pButton, bool pBlocked) {
    pButton.interactable = !pBlocked;
    pButton.alpha = pBlocked ? BLOCKED_ALPHA : 1;
}

// Pages are compared by address; if `pShown` is not in the list, all of them are hidden.
void AccountPieces::showPage(std::initializer_list<Widget*> pPages, const Widget& pShown) {
    for (Widget* page : pPages) page->setActive(page == &pShown);
}
