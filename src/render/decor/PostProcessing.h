// The finishing touches on the picture of the world, which the player can switch off.
#pragma once

namespace PostProcessing {

inline bool vignetteEnabled = true;
inline bool bloomEnabled = true;

/// Darkens the edges of the screen, and touches nothing between them.
void drawVignette();

} // namespace PostProcessing
