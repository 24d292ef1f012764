// A new account in two pages: a free user name first, then an e-mail address and a password. The server's worker
// creates the account, and the player is then signed in with it.
#include "persistence/online/Auth.h"
#include "persistence/online/Register.h"
#include "persistence/online/Username.h"
#include "platform/core/Log.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/account/AccountPieces.h"
#include "world/Config.h"

namespace {

// Tested while typing and again on sending: 5 is refused and 6 is accepted.
constexpr size_t MIN_PASSWORD_LENGTH = 6;

// Moves through four pages: user name, e-mail address with password, a waiting text, and success.
// The checks run as the player types and unblock the button of their page. tryRegister() starts
// the request, and registerAccountCallback() receives its answer.
class UserRegisterWindow : public Widget {
public:
    explicit UserRegisterWindow(ScrollWindow& pWindow);

private:
    void checkState();
    void setPage1() { showPage(page1, false); }
    void setPage2() { showPage(page2, false); }
    void setCreation() { showPage(creationPage, true); }
    void setSuccess() { showPage(successPage, false); }
    void showPage(const Widget& pPage, bool pLockControls);
    void newStatus(std::string_view pMessage);
    void clearStatus() { textMessage.setText(""); }

    void usernameCheck();
    void emailCheck();
    void passwordCheck();
    // Either check may finish last, so both call this, and the button opens only when both flags
    // are true.
    void updatePage2Button() { AccountPieces::setBlocked(emailCheckButton, !(emailValid && passwordValid)); }
    void tryRegister();
    void RegisterNewAccount(std::string pUsername, std::string pPassword, std::string pEmail);
    void registerAccountCallback(const std::string& pErrorReason);
    /// The window closed while the account was being made: the player gets the controls back.
    void forgetRequest();

    Widget& page1;
    Widget& page2;
    Widget& creationPage;
    Widget& successPage;
    InputField& inputTextUsername;
    InputField& inputTextEmail;
    InputField& inputTextPassword;
    Button& usernameCheckButton;
    Button& emailCheckButton;
    Label& textMessage;
    // Results of the latest checks, kept because a change in one field must not lose what is known
    // about the other.
    bool emailValid = false;
    bool passwordValid = false;
    // The request in flight.
    std::string _username;
    std::string _password;
    std::string _email;
};

// The pages are declared first because the fields and buttons after them are added to those pages
// while the members are being initialized.
UserRegisterWindow::UserRegisterWindow(ScrollWindow& pWindow)
    : page1(Pieces::column(*this)), page2(Pieces::column(*this)), creationPage(Pieces::column(*this)),
      successPage(Pieces::column(*this)),
      inputTextUsername(AccountPieces::field(page1, "register_username", Username::MAX_LENGTH)),
      inputTextEmail(AccountPieces::field(page2, "register_email", AccountPieces::EMAIL_LIMIT)),
      inputTextPassword(AccountPieces::passwordField(page2, "register_password")),
      usernameCheckButton(Pieces::textButton(page1, "register_continue", [this] { setPage2(); })),
      emailCheckButton(Pieces::textButton(
          page2, "register_create", [this] { tryRegister(); }, Pieces::Tone::Green)),
      textMessage(AccountPieces::statusLine(*this)) {
    name = "user_register";
    layout.flow = Flow::Column;
    layout.spacing = Theme::GAP;
    page1.name = "register_page1";
    page2.name = "register_page2";
    creationPage.name = "register_creation";
    successPage.name = "register_success";
    Pieces::text(creationPage, "register_creating", Theme::CENTERED);
    Pieces::text(successPage, "register_done", Theme::CENTERED);

    inputTextUsername.onChanged += [this] { usernameCheck(); };
    inputTextEmail.onChanged += [this] { emailCheck(); };
    inputTextPassword.onChanged += [this] { passwordCheck(); };
    pWindow.onShow += [this] { checkState(); };
    pWindow.onHide += [this] { forgetRequest(); };
}

void UserRegisterWindow::checkState() {
    Log::info("Check Register Window State");
    // With an account already signed in there is nothing to register, so the window goes straight
    // to its last page.
    if (Auth::isLoggedIn) return setSuccess();
    setPage1();
    // Both buttons start out blocked, and only the handlers of changed text unblock them.
    AccountPieces::setBlocked(usernameCheckButton, true);
    AccountPieces::setBlocked(emailCheckButton, true);
}

// Page and lock are set together so that they cannot disagree: of the four pages only the creation
// page locks the controls. The lock is a global setting that outlives this window, so each way of
// ending the wait has to release it.
void UserRegisterWindow::showPage(const Widget& pPage, bool pLockControls) {
    AccountPieces::showPage({&page1, &page2, &creationPage, &successPage}, pPage);
    Config::lockGameControls = pLockControls;
}

void UserRegisterWindow::newStatus(std::string_view pMessage) {
    Log::info("new status {}", pMessage);
    textMessage.setText(pMessage);
}

// Works in two stages: the form of the name is judged here at once, and only a valid name is sent
// on to ask whether it is taken.
void UserRegisterWindow::usernameCheck() {
    clearStatus();
    const std::string asked = inputTextUsername.text();
    if (!Username::isValid(asked)) {
        newStatus(LocalizedTextManager::getText("register_invalid_username"));
        AccountPieces::setBlocked(usernameCheckButton, true);
        return;
    }
    // `asked` is a copy that travels with the question. If "anna" is asked and then "anna1", the
    // answer for "anna" finds other text in the field and is dropped, and the one for "anna1"
    // decides.
    Username::isTaken(asked, [self = Handle<UserRegisterWindow>(*this), asked](bool pTaken) {
        // The player has typed on since: the answer is about another name.
        if (!self || self->inputTextUsername.text() != asked) return;
        if (pTaken) self->newStatus(LocalizedTextManager::getText("register_username_taken"));
        AccountPieces::setBlocked(self->usernameCheckButton, pTaken);
    });
}

// The flag is lowered first and raised only for a valid address. The button is updated at the end
// on both paths, so an address that stops being valid blocks it again.
void UserRegisterWindow::emailCheck() {
    emailValid = false;
    if (Auth::isValidEmail(inputTextEmail.text())) {
        clearStatus();
        emailValid = true;
    } else {
        newStatus(LocalizedTextManager::getText("register_invalid_email"));
    }
    updatePage2Button();
}

void UserRegisterWindow::passwordCheck() {
    passwordValid = false;
    if (inputTextPassword.text().size() < MIN_PASSWORD_LENGTH) {
        newStatus(LocalizedTextManager::getText("register_password_short"));
    } else {
        clearStatus();
        passwordValid = true;
    }
    updatePage2Button();
}

// Address and password are read and tested afresh, so the request does not rest on the flags
// alone. A refusal leaves the player on the same page with the reason in the status line.
void UserRegisterWindow::tryRegister() {
    clearStatus();
    std::string username = inputTextUsername.text();
    std::string password = inputTextPassword.text();
    std::string email = inputTextEmail.text();
    if (email.empty() || password.empty()) return newStatus(LocalizedTextManager::getText("auth_empty_fields"));
    if (!Auth::isValidEmail(email)) return newStatus(LocalizedTextManager::getText("register_email_not_valid"));
    if (password.size() < MIN_PASSWORD_LENGTH)
        return newStatus(LocalizedTextManager::getText("register_password_too_short"));
    RegisterNewAccount(std::move(username), std::move(password), std::move(email));
}

void UserRegisterWindow::RegisterNewAccount(std::string pUsername, std::string pPassword, std::string pEmail) {
    _username = std::move(pUsername);
    _password = std::move(pPassword);
    _email = std::move(pEmail);
    // Comes before the request, so that an answer, however soon it arrives, finds the lock already
    // set and can release it.
    setCreation();
    Register::RegisterNewAccount(_username, _password, _email,
                                 [self = Handle<UserRegisterWindow>(*this)](const std::string& pErrorReason) {
                                     if (self) self->registerAccountCallback(pErrorReason);
                                 });
}

// Receives an empty text for success and a reason for failure. The controls are released first,
// ahead of the branch, so both outcomes give them back.
void UserRegisterWindow::registerAccountCallback(const std::string& pErrorReason) {
    Config::lockGameControls = false;
    inputTextPassword.setText("");
    passwordValid = false;
    if (!pErrorReason.empty()) {
        _password.clear();
        return newStatus(pErrorReason);
    }
    setSuccess();
    // Has to come before the members are cleared below, as it reads both. The outcome is not used
    // here; this window has already moved to its success page.
    if (!_email.empty() && !_password.empty()) AccountClient::signIn(_email, _password, [](const auto&) {});
    _username.clear();
    _password.clear();
    _email.clear();
}

// The waiting page being active serves as the sign of a running request. Closing the window from
// another page therefore changes nothing, and what was typed stays in the fields.
void UserRegisterWindow::forgetRequest() {
    if (!creationPage.isActive()) return;
    // The answer is no longer listened for, so the lock that registerAccountCallback() would have
    // released is released on the next line.
    Register::UnsubscribeRegisterQueueListener();
    Config::lockGameControls = false;
    _password.clear();
    inputTextPassword.setText("");
}

} // namespace

void buildRegisterWindow(ScrollWindow& pWindow) {
    pWindow.body.add<UserRegisterWindow>(pWindow);
}
