/*
 * Writes text so that it can stand inside an address, and passes finished addresses to a
 * replaceable opener. The opener sees only addresses that begin with one of three accepted
 * prefixes, whichever opener is set.
 */
#include "platform/system/Url.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace Url {
namespace {

constexpr std::string_view RESERVED = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";

bool openWithSystem(const std::string& pAddress) {
    if (SDL_OpenURL(pAddress.c_str()) == 0) return true;
    Log::warning("Could not open {}: {}", pAddress, SDL_GetError());
    return false;
}

std::function<bool(const std::string&)> opener = openWithSystem;

} // namespace

std::string escape(std::string_view pText) {
    std::string escaped;
    for (const char character : pText) {
        const auto byte = static_cast<unsigned char>(character);
        // Unsigned, so that a byte above 127 gives two digits and no minus sign. "+" is itself
        // reserved and becomes "%2b", which keeps it apart from a blank: "a+b c" gives "a%2bb+c".
        if (byte < ' ' || byte > '~' || RESERVED.find(character) != std::string_view::npos) {
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character == ' ' ? '+' : character;
        }
    }
    return escaped;
}

bool open(const std::string& pAddress) {
    // The system's opener would just as readily run a local file.
    const bool isLink =
        pAddress.starts_with("https://") || pAddress.starts_with("http://") || pAddress.starts_with("mailto:");
    return isLink && opener(pAddress);
}

void setOpener(std::function<bool(const std::string&)> pOpener) {
    opener = std::move(pOpener);
}

} // namespace Url
