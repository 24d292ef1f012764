// The surface that the game is shown on: the window's inside, or with no display only a size.
#pragma once

#include "platform/core/Math.h"

enum class ScreenOrientation { Landscape, Portrait };

namespace Screen {

constexpr Vec2i DEFAULT_SIZE{1280, 720};

/// In pixels.
int width();
int height();
inline Vec2 size() {
    return {width(), height()};
}
inline Rect rect() {
    return {0, 0, size().x, size().y};
}

/// Resizes the window too, if there is one.
void setSize(int pWidth, int pHeight);

/// Portrait while the screen is higher than wide.
ScreenOrientation orientation();
/// Swaps width and height when the screen lies the other way.
void setOrientation(ScreenOrientation pOrientation);

/// Whether a frame waits for the display's refresh. The target frame rate holds either way.
inline bool vsync = false;

/// Much of the game counts frames, so this is its speed.
inline int targetFrameRate = 60;

} // namespace Screen
