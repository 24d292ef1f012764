// Drawing, at its lowest level: quads in pixels from the lower left corner of the screen or of a render target.
//
// Quads are drawn in the order given, and those in a row that share a texture and a blend mode cost one call. With no
// window, the first thing drawn makes a canvas in memory, so that everything here works without a display.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/graphics/Texture.h"

#include <array>
#include <optional>

struct Sprite;

enum class BlendMode : uint8_t {
    Alpha,
    /// Replaces what is there, alpha included. The fastest by far on software OpenGL.
    Opaque,
    Add,
    Multiply,
};

struct Vertex {
    Vec2 position{};
    /// In pixels from the texture's lower left corner.
    Vec2 texel{};
    Color32 color{255, 255, 255, 255};
};

/// The corners in order round the quad: lower left, lower right, upper right, upper left.
using Quad = std::array<Vertex, 4>;

/// A picture that is drawn into, and lives with the renderer. It starts out transparent.
class RenderTarget {
public:
    RenderTarget(int pWidth, int pHeight) : pixelSize(pWidth, pHeight) {}

    int width() const { return pixelSize.x; }
    int height() const { return pixelSize.y; }

    /// False until it is first drawn into, and again once the graphics card has lost it.
    bool hasContents() const;

    /// Bilinear sampling, in place of crisp pixels.
    bool smooth = false;
    mutable std::unique_ptr<Texture::DeviceCopy> deviceCopy;

private:
    Vec2i pixelSize;
};

namespace Renderer {

/// An upright quad that shows `pTexels` of its texture.
Quad makeQuad(const Rect& pRect, const Rect& pTexels, Color pColor = Color::WHITE);

/// Aims at the screen, with no clip and alpha blending, and clears it.
void beginFrame(Color pBackground);
/// Shows the frame in the window, if there is one.
void present();

/// Fills the whole target, whatever the clip and the blend mode.
void clear(Color pColor);

/// With no texture, the corners' colours alone.
void drawQuad(const Texture* pTexture, const Quad& pQuad);
/// The texture's shape, filled with the corners' colours.
void drawSilhouette(const Texture& pTexture, const Quad& pQuad);
void drawQuad(const RenderTarget& pSource, const Quad& pQuad);

void fillRect(const Rect& pRect, Color pColor);
/// Each of these is stretched over the rectangle.
void draw(const Texture& pTexture, const Rect& pRect, Color pTint = Color::WHITE);
void draw(const Sprite& pSprite, const Rect& pRect, Color pTint = Color::WHITE);
void draw(const RenderTarget& pSource, const Rect& pRect, Color pTint = Color::WHITE);
/// Stretches the whole of `pSource` over the whole of what is being drawn into, as one pass.
void blit(const RenderTarget& pSource, BlendMode pMode = BlendMode::Alpha);

void setBlendMode(BlendMode pMode);

/// Until the matching `popClip`, draws only inside this rectangle and those pushed before it.
void pushClip(const Rect& pRect);
void popClip();

/// Until the matching `popTarget`, draws into `pTarget`, with no clip.
void pushTarget(RenderTarget& pTarget);
void popTarget();
/// The size of what is being drawn into.
Vec2i targetSize();

/// What has been drawn into the present target. For the screen, ask before `present`.
Image readPixels();

struct Statistics {
    int quads = 0;
    int drawCalls = 0;
    int uploads = 0;
};
/// Since `beginFrame`.
Statistics statistics();

} // namespace Renderer
