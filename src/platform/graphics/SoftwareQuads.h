// Quads for the software renderer. Its triangles are slow and sample a texel off here and there, so rectangles,
// which nearly all quads are, go to it as copies, on the same pixels that a graphics card would fill.
#pragma once

#include "platform/core/Math.h"

#include <SDL.h>
#include <span>

/// Four vertices to a quad.
void drawSoftwareQuads(SDL_Renderer& pRenderer, SDL_Texture* pTexture, std::span<const SDL_Vertex> pVertices,
                       Vec2i pTargetSize);
