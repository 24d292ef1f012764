// Signing in, with an e-mail address or a user name, and out. A user name is first turned into its account's e-mail
// address by the server's worker.
#include "persistence/online/Auth.h"
#include "persistence/online/Login.h"
#include "persistence/online/Username.h"
#include "platform/core/Log.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "ui/windows/account/AccountPieces.h"
#include "world/Config.h"

#include <utility>

namespace {

/// The status line for each of the account service's own reasons.
std::string_view errorKeyOf(int pCode) {
    using Code = AccountClient::ErrorCode;
    // There is no default case: a code that is not listed leaves the switch and gets the general
    // text below.
    switch (static_cast<Code>(pCode)) {
    case Code::UserDisabled: return "auth_user_banned";
    case Code::EmailAlreadyInUse: return "auth_email_in_use";
    case Code::InvalidEmail: return "auth_email_not_valid";
    case Code::UserNotFound: return "auth_user_not_found";
    case Code::WeakPassword: return "auth_weak_password";
    case Code::MissingEmail: return "auth_missing_email";
    case Code::MissingPassword: return "auth_missing_password";
    }
    return "auth_error";
}

// A function of its own so that the caption is added ahead of the name while the constructor is
// still in its initializer list.
Label& signedInLine(Widget& pParent) {
    Pieces::text(pParent, "login_signed_in_as", Theme::NOTE);
    return pParent.add<Label>(Theme::HEADING);
}

// Shows one of three groups: the form, a waiting text, or the account that is signed in. An e-mail
// address goes from tryLogin() straight to continueLogin(); a user name takes a detour through the
// server and emailLoginCallback(). Both ways end in loginEnded(), unless the name is refused or
// its lookup fails, which brings the form back.
class UserLoginWindow : public Widget {
public:
    explicit UserLoginWindow(ScrollWindow& pWindow);

protected:
    void update(float pElapsed) override;

private:
    void checkState();
    void setLogin() { AccountPieces::showPage({&groupLogged, &groupLogin, &groupLoading}, groupLogin); }
    void setLoading() { AccountPieces::showPage({&groupLogged, &groupLogin, &groupLoading}, groupLoading); }
    void setLogout() { AccountPieces::showPage({&groupLogged, &groupLogin, &groupLoading}, groupLogged); }
    void newStatus(std::string_view pMessage) { textStatusMessage.setText(pMessage); }
    void clearStatus() { newStatus(""); }

    void tryLogin();
    void emailLoginCallback(const std::string& pReturnedEmail, const std::string& pErrorReason);
    void continueLogin();
    void loginEnded(const AccountClient::Outcome& pOutcome);
    /// The window closed with a request in flight.
    void forgetRequest();

    Widget& groupLogged;
    Widget& groupLogin;
    Widget& groupLoading;
    Label& usernameText;
    InputField& inputTextUser;
    InputField& inputTextPassword;
    Label& textStatusMessage;
    // The account state last shown by checkState(), not the truth itself; update() compares it
    // with Auth::isLoggedIn.
    bool isLoggedIn = false;
    std::string loginEmail;
    // Held only for as long as an attempt needs it: it is emptied when handed to the service, on
    // failure and when the window closes.
    std::string loginPassword;
    std::string loginUsername;
};

// The groups are declared ahead of the widgets inside them and must stay so, since members are
// initialized in that order and the later ones are added to the groups.
UserLoginWindow::UserLoginWindow(ScrollWindow& pWindow)
    : groupLogged(Pieces::column(*this)), groupLogin(Pieces::column(*this)), groupLoading(Pieces::column(*this)),
      usernameText(signedInLine(groupLogged)),
      inputTextUser(AccountPieces::field(groupLogin, "login_name", AccountPieces::EMAIL_LIMIT)),
      inputTextPassword(AccountPieces::passwordField(groupLogin, "login_password")),
      textStatusMessage(AccountPieces::statusLine(*this)) {
    name = "user_login";
    layout.flow = Flow::Column;
    layout.spacing = Theme::GAP;
    groupLogged.name = "login_logged";
    groupLogin.name = "login_form";
    groupLoading.name = "login_loading";

    // Signing out changes no page here. update() sees that the account state has changed and
    // brings the form back.
    Pieces::textButton(groupLogged, "login_sign_out", Auth::signOut, Pieces::Tone::Red);

    Pieces::textButton(
        groupLogin, "login_sign_in", [this] { tryLogin(); }, Pieces::Tone::Green);
    Widget& others = Pieces::row(groupLogin);
    Pieces::textButton(others, "login_register", [&pWindow] {
        if (ScrollWindow* window = WindowLibrary::get("register")) window->clickShowFrom(pWindow);
    });
    Pieces::textButton(others, "login_forgot", [&pWindow] {
        if (ScrollWindow* window = WindowLibrary::get("forgot_password")) window->clickShowFrom(pWindow);
    });

    Pieces::text(groupLoading, "login_loading", Theme::CENTERED);

    // Checking at each opening also replaces a waiting text that was left standing when the window
    // was closed in the middle of an attempt.
    pWindow.onShow += [this] { checkState(); };
    pWindow.onHide += [this] { forgetRequest(); };
}

// Catches changes that come from elsewhere, such as an account signed in by the register window.
// With false remembered and Auth at true, checkState() runs once and the two agree again.
void UserLoginWindow::update(float) {
    if (Auth::isLoggedIn != isLoggedIn) checkState();
}

void UserLoginWindow::checkState() {
    Log::info("Check Login Window State");
    if (Auth::isLoggedIn) {
        // An account without a display name is shown by its e-mail address.
        usernameText.setText(!Auth::displayName.empty() ? Auth::displayName : Auth::emailAddress);
        setLogout();
    } else {
        setLogin();
    }
    // Without this the two values would go on differing, and update() would call checkState()
    // every time.
    isLoggedIn = Auth::isLoggedIn;
}

void UserLoginWindow::tryLogin() {
    clearStatus();
    loginEmail = inputTextUser.text();
    loginPassword = inputTextPassword.text();
    loginUsername.clear();
    if (loginEmail.empty() || loginPassword.empty())
        return newStatus(LocalizedTextManager::getText("auth_empty_fields"));
    // Hides the form, and its button with it, so a second attempt cannot be started from there
    // while this one runs.
    setLoading();
    if (Auth::isValidEmail(loginEmail)) return continueLogin();

    // What was typed is no e-mail address, so it is taken for a user name. With "anna" typed,
    // `loginUsername` becomes "anna" and `loginEmail` is empty until the server returns an
    // address.
    loginUsername = std::exchange(loginEmail, "");
    if (!Username::isValid(loginUsername)) {
        setLogin();
        return newStatus(LocalizedTextManager::getText("login_invalid_username"));
    }
    Login::GetEmailForUsername(
        loginUsername, loginPassword,
        [self = Handle<UserLoginWindow>(*this)](const std::string& pEmail, const std::string& pError) {
            if (self) self->emailLoginCallback(pEmail, pError);
        });
}

// An error text ends the attempt: it is shown as it came, and the password has to be typed again.
// Otherwise the address joins the path that a typed e-mail address takes.
void UserLoginWindow::emailLoginCallback(const std::string& pReturnedEmail, const std::string& pErrorReason) {
    if (!pErrorReason.empty()) {
        setLogin();
        newStatus(pErrorReason);
        loginPassword.clear();
        inputTextPassword.setText("");
        return;
    }
    loginEmail = pReturnedEmail;
    continueLogin();
}

void UserLoginWindow::continueLogin() {
    // The account state is followed only once the services are up.
    if (!Config::servicesAvailable) {
        // signIn() below is not reached on this path, so the password is dropped here.
        loginPassword.clear();
        return loginEnded({.failure = "the online services are not available"});
    }
    // The exchange hands the password over and empties the member in one step, so no copy stays in
    // this window while the request runs.
    AccountClient::signIn(loginEmail, std::exchange(loginPassword, ""),
                          [self = Handle<UserLoginWindow>(*this)](const AccountClient::Outcome& pOutcome) {
                              if (self) self->loginEnded(pOutcome);
                          });
}

void UserLoginWindow::loginEnded(const AccountClient::Outcome& pOutcome) {
    inputTextPassword.setText("");
    if (pOutcome.succeeded) {
        newStatus(LocalizedTextManager::getText("login_done"));
        // Only the page is switched here. The name on it is filled in by checkState(), which
        // update() calls once Auth reports the new state.
        return setLogout();
    }
    Log::error("Signing in failed: {}", pOutcome.failure);
    // A service error has a code and gets its own text; a failure without one, such as services
    // that are down, gets the general one.
    newStatus(LocalizedTextManager::getText(pOutcome.serviceError ? errorKeyOf(pOutcome.serviceError->code)
                                                                  : "login_failed"));
    // Leaves the waiting text: with nobody signed in, this returns to the form.
    checkState();
}

// Ends the wait for the server's answer about a user name and removes the password from both the
// member and the field.
void UserLoginWindow::forgetRequest() {
    Login::UnsubscribeLoginQueueListener();
    loginPassword.clear();
    inputTextPassword.setText("");
}

} // namespace

void buildLoginWindow(ScrollWindow& pWindow) {
    pWindow.body.add<UserLoginWindow>(pWindow);
}
