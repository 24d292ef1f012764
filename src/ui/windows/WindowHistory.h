// The way back through the windows, with the creature, village and kingdom that each of them showed.
#pragma once

class ScrollWindow;

namespace WindowHistory {

void addIntoHistory(ScrollWindow& pWindow);
/// Does nothing while a window slides, or with nowhere to go.
void clickBack();
/// With nowhere to go back to, closes the newest window.
void backOrClose();
bool isEmpty();
void clear();

} // namespace WindowHistory
