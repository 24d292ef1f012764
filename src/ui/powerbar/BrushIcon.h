// A brush's picture, painted from the brush itself: one pixel for each tile that it covers.
#pragma once

#include <string_view>

struct Sprite;

/// Keeps its address for the whole run.
const Sprite& brushIcon(std::string_view pBrushId);
