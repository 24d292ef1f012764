// A mail that lets a player who has forgotten their password choose a new one.
#include "persistence/online/Auth.h"
#include "platform/core/Log.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/account/AccountPieces.h"
#include "world/Config.h"

namespace {

// A form with two states: the address with its send button, or, once the mail is on its way, a
// confirmation with a continue button. showForm() sets the first at each opening and resetEnded()
// the second.
class ForgotPasswordButton : public Widget {
public:
    explicit ForgotPasswordButton(ScrollWindow& pWindow);

private:
    void showForm();
    void newStatus(std::string_view pMessage);
    void resetPassword();
    void resetEnded(const AccountClient::Outcome& pOutcome);

    InputField& emailInput;
    Button& resetButton;
    Button& continueButton;
    Label& statusMessage;
};

// Each initializer also adds its widget to this column. Members are initialized in the order of
// their declaration, so reordering the fields of the class reorders the form.
ForgotPasswordButton::ForgotPasswordButton(ScrollWindow& pWindow)
    : emailInput(AccountPieces::field(*this, "forgot_email", AccountPieces::EMAIL_LIMIT)),
      resetButton(Pieces::textButton(
          *this, "forgot_send", [this] { resetPassword(); }, Pieces::Tone::Green)),
      continueButton(Pieces::textButton(*this, "forgot_continue", [&pWindow] { pWindow.clickHide(); })),
      statusMessage(AccountPieces::statusLine(*this)) {
    name = "forgot_password";
    layout.flow = Flow::Column;
    layout.spacing = Theme::GAP;
    pWindow.onShow += [this] { showForm(); };
}

void ForgotPasswordButton::showForm() {
    statusMessage.setText("");
    // The parent is the column around the field, so the caption comes and goes with it.
    emailInput.parent()->setActive(true);
    continueButton.setActive(false);
    resetButton.setActive(true);
}

void ForgotPasswordButton::newStatus(std::string_view pMessage) {
    Log::info("new status {}", pMessage);
    statusMessage.setText(pMessage);
}

void ForgotPasswordButton::resetPassword() {
    statusMessage.setText("");
    const std::string email = emailInput.text();
    if (!Auth::isValidEmail(email)) return newStatus(LocalizedTextManager::getText("forgot_email_not_valid"));
    // Takes the same way out as a refused request, so the player gets an answer and the reason
    // reaches the log.
    if (!Config::servicesAvailable) return resetEnded({.failure = "the online services are not available"});
    // The answer can come after this widget is gone; the handle is tested before it is used, where
    // a bare `this` would dangle.
    AccountClient::sendPasswordResetEmail(email, [self = Handle<ForgotPasswordButton>(*this)](const auto& pOutcome) {
        if (self) self->resetEnded(pOutcome);
    });
}

void ForgotPasswordButton::resetEnded(const AccountClient::Outcome& pOutcome) {
    if (pOutcome.succeeded) {
        newStatus(LocalizedTextManager::getText("forgot_sent"));
        emailInput.parent()->setActive(false);
        continueButton.setActive(true);
        resetButton.setActive(false);
        return;
    }
    // The player reads the service's own message if there is one and a general text otherwise; the
    // technical reason goes to the log alone.
    newStatus(pOutcome.serviceError ? pOutcome.serviceError->message : LocalizedTextManager::getText("forgot_failed"));
    Log::error("Asking for a password reset failed: {}", pOutcome.failure);
}

} // namespace

void buildForgotPasswordWindow(ScrollWindow& pWindow) {
    pWindow.body.add<ForgotPasswordButton>(pWindow);
}
