#include "persistence/online/Auth.h"

#include "platform/core/Log.h"

#include <regex>

namespace {

/// The characters that an address may carry unquoted, besides letters and digits.
constexpr std::string_view ADDRESS_SYMBOLS = "!#$%&'*+-/=?^_`{|}~";

bool isAtom(std::string_view pText) {
    const auto allowed = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || ADDRESS_SYMBOLS.find(c) != std::string_view::npos ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    return !pText.empty() && std::ranges::all_of(pText, allowed);
}

/// Atoms joined by single dots.
bool isDotAtom(std::string_view pText) {
    for (size_t dot = pText.find('.'); dot != std::string_view::npos; dot = pText.find('.')) {
        if (!isAtom(pText.substr(0, dot))) return false;
        pText.remove_prefix(dot + 1);
    }
    return isAtom(pText);
}

bool isQuoted(std::string_view pText) {
    if (pText.size() < 2 || !pText.starts_with('"') || !pText.ends_with('"')) return false;
    for (size_t i = 1; i + 1 < pText.size(); ++i) {
        if (pText[i] == '\\')
            ++i;
        else if (pText[i] == '"' || pText[i] == '\r' || pText[i] == '\n')
            return false;
    }
    return true;
}

/// The whole text is one address and nothing else: no name, no angle brackets, no blanks around it.
bool isPlainAddress(std::string_view pText) {
    const size_t at = pText.rfind('@');
    if (at == std::string_view::npos) return false;
    const std::string_view local = pText.substr(0, at);
    const std::string_view domain = pText.substr(at + 1);
    const bool literal = domain.size() > 2 && domain.starts_with('[') && domain.ends_with(']');
    return (isDotAtom(local) || isQuoted(local)) && (isDotAtom(domain) || literal);
}

bool matchesAddressPattern(const std::string& pText) {
    static const std::regex PATTERN(
        R"(^(([^<>()\[\]\\.,;:\s@]+(\.[^<>()\[\]\\.,;:\s@]+)*)|(.+))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,}))$)");
    return std::regex_match(pText, PATTERN);
}

} // namespace

void Auth::initializeAuth() {
    if (initialized) return;
    initialized = true;
    AccountClient::setStateListener(AuthStateChanged);
    // A user that the service still holds is taken over here.
    AuthStateChanged();
}

void Auth::AuthStateChanged() {
    Log::info("auth state changed");
    const AccountClient::User* current = AccountClient::currentUser();
    if ((current ? current->id : "") == (user ? user->id : "")) return;
    const bool signedIn = current != nullptr;
    if (!signedIn && user) {
        Log::info("Signed out {}", user->id);
        isLoggedIn = false;
    }
    user = current ? std::optional(*current) : std::nullopt;
    if (signedIn) {
        Log::info("Signed in {}", user->id);
        displayName = user->displayName;
        emailAddress = user->email;
        isLoggedIn = true;
    }
    if (user) Log::info("IS VERIFIED? {}", user->verified ? "True" : "False");
}

void Auth::signOut() {
    AccountClient::signOut();
}

bool Auth::isValidEmail(std::string_view pEmail) {
    return isPlainAddress(pEmail) && matchesAddressPattern(std::string(pEmail));
}
