/*
 * Translates SDL events into calls of `Input::Inject`, which queues them until the next frame
 * begins. Keys and buttons without a counterpart are dropped, as are other kinds of event.
 * Positions are turned from SDL's, which count from the top, into pixels from the lower left
 * corner.
 */
#include "platform/input/SystemEvents.h"

#include "platform/graphics/Screen.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include <optional>

namespace {

// Relies on `Key` listing letters, digits and function keys without gaps and in SDL's order; a key
// put in between would shift those after it.
Key keyAfter(Key pFirst, int pOffset) {
    return static_cast<Key>(static_cast<int>(pFirst) + pOffset);
}

std::optional<Key> keyOf(const SDL_Keysym& pKey) {
    if (pKey.sym >= SDLK_a && pKey.sym <= SDLK_z) return keyAfter(Key::A, pKey.sym - SDLK_a);
    if (pKey.sym >= SDLK_0 && pKey.sym <= SDLK_9) return keyAfter(Key::Digit0, pKey.sym - SDLK_0);
    if (pKey.sym >= SDLK_F1 && pKey.sym <= SDLK_F12) return keyAfter(Key::F1, pKey.sym - SDLK_F1);
    switch (pKey.sym) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_ESCAPE:
    // The back button of an Android device acts as Escape.
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    // On many keyboards the plus sign is the equals key, shifted.
    case SDLK_EQUALS:
    case SDLK_PLUS: return Key::Plus;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_KP_PLUS: return Key::KeypadPlus;
    case SDLK_KP_MINUS: return Key::KeypadMinus;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    case SDLK_LALT:
    case SDLK_RALT: return Key::Alt;
    default: break;
    }
    // A layout in another alphabet steers with the keys in the same places.
    if (pKey.scancode >= SDL_SCANCODE_A && pKey.scancode <= SDL_SCANCODE_Z) {
        // On a Russian layout, the key in the place of W sends a Cyrillic letter that matches
        // nothing above, and becomes `Key::W` here. This has to come last, so that a Latin layout
        // with other places, such as AZERTY, goes by its letters.
        return keyAfter(Key::A, pKey.scancode - SDL_SCANCODE_A);
    }
    return std::nullopt;
}

std::optional<MouseButton> buttonOf(const SDL_MouseButtonEvent& pEvent) {
    switch (pEvent.button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

Vec2 mousePoint(int pX, int pYFromTop) {
    // At a height of 1080, row 0 at the top becomes 1079 and row 1079 becomes 0.
    return {pX, Screen::height() - 1 - pYFromTop};
}

Vec2 fingerPoint(const SDL_TouchFingerEvent& pEvent) {
    // SDL gives fingers as fractions of the window: a y of 0.25 at a height of 1080 becomes 810.
    return Vec2{pEvent.x, 1 - pEvent.y} * Screen::size();
}

} // namespace

void injectSystemEvent(const SDL_Event& pEvent) {
    using namespace Input;
    switch (pEvent.type) {
    case SDL_MOUSEMOTION: Inject::mouseMove(mousePoint(pEvent.motion.x, pEvent.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Queued ahead of the button, so that a click is seen where it happened even if no motion
        // came before it.
        Inject::mouseMove(mousePoint(pEvent.button.x, pEvent.button.y));
        if (const auto button = buttonOf(pEvent.button)) Inject::mouseButton(*button, pEvent.button.state);
        break;
    case SDL_MOUSEWHEEL: Inject::wheel(pEvent.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats of a held key are passed on as well; they reach `wasTyped` but not `wasPressed`.
        if (const auto key = keyOf(pEvent.key.keysym)) Inject::key(*key, pEvent.key.state);
        break;
    case SDL_TEXTINPUT: Inject::text(pEvent.text.text); break;
    case SDL_FINGERDOWN: Inject::touchDown(pEvent.tfinger.fingerId, fingerPoint(pEvent.tfinger)); break;
    case SDL_FINGERMOTION: Inject::touchMove(pEvent.tfinger.fingerId, fingerPoint(pEvent.tfinger)); break;
    case SDL_FINGERUP: Inject::touchUp(pEvent.tfinger.fingerId); break;
    default: break;
    }
}
