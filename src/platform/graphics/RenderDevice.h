// What the `Renderer` draws with: the system's renderer and its copies of our textures. Only the platform layer
// includes this. On the device, y points down and row 0 of a texture is the top.
#pragma once

#include "platform/graphics/Renderer.h"

#include <SDL.h>
#include <span>

namespace RenderDevice {

/// False when the window cannot be drawn in.
bool open(SDL_Window& pWindow);
void close();

/// With no window open, a software renderer, made on first use.
SDL_Renderer& renderer();

/// What stands for the screen: nothing in a window, and otherwise a canvas of the screen's size.
SDL_Texture* screenTarget();

/// Each of these is brought up to date first. Nothing when the device cannot hold it.
SDL_Texture* copyOf(const Texture& pTexture);
SDL_Texture* silhouetteOf(const Texture& pTexture);
SDL_Texture* copyOf(const RenderTarget& pTarget);

/// Has every copy made anew, after the graphics card has lost them.
void forgetCopies();

/// Queues a quad whose positions and texels have y up. It is drawn by the next `flush` at the latest.
void queue(SDL_Texture* pTexture, Vec2i pTextureSize, BlendMode pMode, const Quad& pQuad);
void flush();

/// Flushes, and aims at another target.
void setTarget(SDL_Texture* pTarget, Vec2i pSize);

Renderer::Statistics& statistics();

} // namespace RenderDevice
