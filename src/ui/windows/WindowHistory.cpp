/*
 * Keeps a stack of opened windows, each entry with the kingdom, unit and city selected at that
 * moment; the last entry is the window in front.
 */
#include "ui/windows/WindowHistory.h"

#include "ui/windows/ScrollWindow.h"
#include "world/Config.h"

namespace {

struct WindowHistoryElement {
    ScrollWindow* window = nullptr;
    Handle<Kingdom> kingdom;
    Handle<Actor> unit;
    Handle<City> city;
};

std::vector<WindowHistoryElement> list;

} // namespace

void WindowHistory::addIntoHistory(ScrollWindow& pWindow) {
    list.push_back({&pWindow, Config::selectedKingdom, Config::selectedUnit, Config::selectedCity});
}

void WindowHistory::clickBack() {
    if (list.size() < 2 || ScrollWindow::animationActive()) return;
    // Copied, because the resize destroys the entry. From A, B, C it takes B and leaves A; showing
    // B makes A, B.
    const WindowHistoryElement earlier = list[list.size() - 2];
    // Showing it puts its entry back.
    list.resize(list.size() - 2);
    // Restored before the window is shown, since showing it records the selection again.
    Config::selectedKingdom = earlier.kingdom;
    Config::selectedUnit = earlier.unit;
    Config::selectedCity = earlier.city;
    earlier.window->clickShow();
}

void WindowHistory::backOrClose() {
    if (list.size() > 1)
        clickBack();
    else if (ScrollWindow::isWindowActive())
        ScrollWindow::currentWindows.back()->clickHide();
}

bool WindowHistory::isEmpty() {
    return list.empty();
}

void WindowHistory::clear() {
    list.clear();
}
