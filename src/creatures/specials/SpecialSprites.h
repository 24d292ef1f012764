// The frames of the special creatures' animations, by sheet and name: "actors/p_ufo" and "beam" give beam_0, beam_1...
// A still picture, such as the god's "hand", is one frame under its own name.
#pragma once

#include "platform/storage/Resources.h"

namespace SpecialSprites {

/// Looked up once, and kept for the whole run.
SpriteList frames(std::string_view pSheet, std::string_view pName);

} // namespace SpecialSprites
