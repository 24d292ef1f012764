#include "ui/Interface.h"

#include "ui/SelectedPowerNameTip.h"

// TODO(GameInterface): forward each of these to the windows, the bar and the transition screen.
namespace Interface {
bool isWindowActive() {
    return false;
}
bool isWindowSliding() {
    return false;
}
void showWindow(std::string_view) {}
void hideAllWindows(bool) {}
void moveAllWindowsAway() {}
bool isPointerOverUI() {
    return false;
}
bool isTyping() {
    return false;
}
bool goBack() {
    return false;
}
const GodPower* selectedPower() {
    return nullptr;
}
void unselectAllPowers() {}
void refreshPowerBar() {}
void showGameplay() {}
void startTransition(std::function<void()> pAction) {
    pAction();
}
} // namespace Interface

namespace SelectedPowerNameTip {
void showNow(std::string_view, bool, std::string_view, float) {}
void setText(const GodPower&) {}
void setText(std::string_view) {}
void hideNow() {}
} // namespace SelectedPowerNameTip
