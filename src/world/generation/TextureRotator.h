// Turns a mask by any angle, for the generator's shapes and the cracks of earthquakes.
#pragma once

#include "platform/graphics/Image.h"

namespace TextureRotator {

/// Anticlockwise about the centre, in degrees. The size stays, so corners are lost, and what turns in is clear.
Image Rotate(const Image& pImage, int pAngle);

} // namespace TextureRotator
