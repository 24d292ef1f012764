/*
 * Collects quads into one vertex list and hands them to SDL in batches, and keeps the device's
 * copies of textures and render targets up to date. The static `device` holds the renderer, the
 * target's size and what the present batch is drawn with. SDL applies its target, clip and texture
 * contents when a batch is drawn, so code that changes one of these flushes first. Copies are made
 * on first use, and generation counters tell which of them have outlived their renderer or their
 * contents.
 */
#include "platform/graphics/RenderDevice.h"

#include "platform/core/Log.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SoftwareQuads.h"
#include "platform/system/Device.h"

#include <algorithm>
#include <vector>

namespace {

/// Texels are drawn in from a quad's edge by this much, so that rounding never samples the neighbour in the atlas.
constexpr float TEXEL_INSET = 1.0f / 128;

/// Plain values only: textures held in statics still look at this while the program exits.
struct Device {
    // Null until `open` succeeds or `renderer` makes a software one.
    SDL_Renderer* renderer = nullptr;
    bool hasWindow = false;
    bool isSoftware = false;
    // The software renderer is made on it, so it is freed after that renderer. Null with a window.
    SDL_Surface* unusedSurface = nullptr;
    // Stands for the screen when there is no window. It goes with the renderer that made it.
    SDL_Texture* canvas = nullptr;
    Vec2i canvasSize{0, 0};
    // A height of 0 means that no target has been set yet, and `queue` then aims at the screen.
    // Its height also turns y over.
    Vec2i targetSize{0, 0};
    /// What the queued quads are drawn with.
    SDL_Texture* texture = nullptr;
    BlendMode blendMode = BlendMode::Alpha;
    // Kept apart from `texture`, because a null texture is a batch too: one of plain colours.
    bool hasQueuedQuads = false;
};

Device device;
/// Counts the renderers closed, each of which took its textures with it.
int deviceGeneration = 0;
/// Also counts the times that the textures lost their contents.
int contentGeneration = 0;
Renderer::Statistics counters;
std::vector<SDL_Vertex> vertices;
// The same pattern serves every batch, so this list grows to the largest one and is kept.
std::vector<int> indices;
std::vector<Color32> uploadRows;

/// One texture on the device.
class DeviceTexture {
public:
    DeviceTexture() = default;
    // It owns the SDL texture, and a second owner would destroy it twice.
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;
    ~DeviceTexture() { release(); }

    // Says that the contents are current, not that there is a texture: after a failed or empty
    // `create` this is true while `texture` is null, so the attempt is not repeated each frame.
    bool isValid() const { return contentsOf == contentGeneration; }

    /// True when it had to be made anew, and so is blank.
    bool prepare(Vec2i pSize, SDL_TextureAccess pAccess, bool pSmooth) {
        const bool isStale = !isValid() || pSize != size;
        if (isStale) create(pSize, pAccess);
        if (texture && (isStale || pSmooth != smooth)) {
            SDL_SetTextureScaleMode(texture, pSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            smooth = pSmooth;
        }
        return isStale;
    }

    SDL_Texture* texture = nullptr;
    uint64_t revision = 0;

private:
    void create(Vec2i pSize, SDL_TextureAccess pAccess) {
        // Comes before `madeBy` is overwritten, since `release` judges the old texture by it.
        release();
        size = pSize;
        madeBy = deviceGeneration;
        contentsOf = contentGeneration;
        if (size.x <= 0 || size.y <= 0) return;
        texture = SDL_CreateTexture(&RenderDevice::renderer(), SDL_PIXELFORMAT_RGBA32, pAccess, size.x, size.y);
        if (!texture) Log::error("Cannot make a texture of {} x {}: {}", size.x, size.y, SDL_GetError());
    }

    void release() {
        // A closed renderer has already destroyed its textures, so a pointer from an older
        // generation is dropped without being touched.
        if (texture && madeBy == deviceGeneration) {
            // Queued quads still refer to this texture and must be drawn while it exists.
            if (texture == device.texture) RenderDevice::flush();
            SDL_DestroyTexture(texture);
        }
        texture = nullptr;
    }

    Vec2i size{};
    bool smooth = false;
    int madeBy = -1;
    int contentsOf = -1;
};

struct Copies : Texture::DeviceCopy {
    DeviceTexture picture;
    /// Made only for the textures whose sprites flash.
    DeviceTexture silhouette;
};

// Fills the slot on first use. The cast rests on the slot holding a `Copies`, as it does when it
// was filled here.
Copies& copiesIn(std::unique_ptr<Texture::DeviceCopy>& pSlot) {
    if (!pSlot) pSlot = std::make_unique<Copies>();
    return static_cast<Copies&>(*pSlot);
}

void upload(SDL_Texture& pCopy, const Image& pImage, bool pAsSilhouette) {
    // Quads already queued show what the texture held when they were drawn.
    if (&pCopy == device.texture) RenderDevice::flush();
    uploadRows.clear();
    // The device wants the top row first: a picture 3 high is copied as rows 2, 1, 0.
    for (ptrdiff_t y = pImage.height - 1; y >= 0; --y) {
        const auto row = pImage.pixels.begin() + y * pImage.width;
        uploadRows.insert(uploadRows.end(), row, row + pImage.width);
    }
    if (pAsSilhouette) {
        // White takes on the corner's colour unchanged when the two are multiplied, and the alpha
        // keeps the shape.
        for (Color32& pixel : uploadRows) pixel = {255, 255, 255, pixel.a};
    }
    SDL_UpdateTexture(&pCopy, nullptr, uploadRows.data(), pImage.width * static_cast<int>(sizeof(Color32)));
    ++counters.uploads;
}

SDL_Texture* refresh(DeviceTexture& pCopy, const Texture& pTexture, bool pAsSilhouette) {
    const bool isBlank =
        pCopy.prepare({pTexture.width(), pTexture.height()}, SDL_TEXTUREACCESS_STATIC, pTexture.smooth);
    // A blank copy needs its pixels even if the revision matches, as after `forgetCopies`.
    if (pCopy.texture && (isBlank || pCopy.revision != pTexture.revision())) {
        upload(*pCopy.texture, pTexture.image, pAsSilhouette);
        pCopy.revision = pTexture.revision();
    }
    return pCopy.texture;
}

// Clears a new target, whose contents are undefined until then. This can happen in the middle of
// drawing elsewhere, so the renderer's target and clip are noted and put back.
void makeTransparent(SDL_Texture& pTarget) {
    RenderDevice::flush();
    SDL_Texture* previous = SDL_GetRenderTarget(device.renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(device.renderer, &clip);
    const bool wasClipped = SDL_RenderIsClipEnabled(device.renderer);
    SDL_SetRenderTarget(device.renderer, &pTarget);
    SDL_SetRenderDrawColor(device.renderer, 0, 0, 0, 0);
    SDL_RenderClear(device.renderer);
    SDL_SetRenderTarget(device.renderer, previous);
    // With clipping off the noted rectangle means nothing, so null is passed to keep it off.
    SDL_RenderSetClipRect(device.renderer, wasClipped ? &clip : nullptr);
}

// Add and Multiply change the target's colours and leave its alpha as it was.
SDL_BlendMode systemBlendMode(BlendMode pMode) {
    switch (pMode) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::Opaque: return SDL_BLENDMODE_NONE;
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    }
    return SDL_BLENDMODE_BLEND;
}

void drawQueuedAsTriangles() {
    // Four corners become two triangles: 12 vertices, or 3 quads, need 18 indices. The list may be
    // longer from an earlier batch, so this count is what gets drawn.
    const size_t indexCount = vertices.size() / 4 * 6;
    while (indices.size() < indexCount) {
        // With 6 indices present the next quad starts at vertex 4, which adds 4, 5, 6 and 4, 6, 7.
        const int first = countOf(indices) / 6 * 4;
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometry(device.renderer, device.texture, vertices.data(), countOf(vertices), indices.data(),
                       static_cast<int>(indexCount));
}

} // namespace

bool RenderTarget::hasContents() const {
    // An empty slot is tested first, so that asking does not fill it.
    return deviceCopy && copiesIn(deviceCopy).picture.isValid();
}

namespace RenderDevice {

bool open(SDL_Window& pWindow) {
    // Any earlier renderer goes, the software one included, and its textures with it. If the
    // window then fails, the next call to `renderer` makes a software one.
    close();
    device.renderer = SDL_CreateRenderer(&pWindow, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!device.renderer) return false;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(device.renderer, &info);
    device.hasWindow = true;
    device.isSoftware = info.flags & SDL_RENDERER_SOFTWARE;
    // The system names neither the card nor its memory.
    ::Device::graphics.maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
    Log::info("Drawing with {}", info.name);
    return true;
}

void close() {
    if (!device.renderer) return;
    SDL_DestroyRenderer(device.renderer);
    SDL_FreeSurface(device.unusedSurface);
    // Quads still queued are dropped, not drawn. The target size returns to 0, so the next `queue`
    // aims afresh.
    device = {};
    vertices.clear();
    // From here on `release` leaves the old textures alone, and `forgetCopies` has each one made
    // anew when it is next asked for.
    ++deviceGeneration;
    forgetCopies();
}

SDL_Renderer& renderer() {
    if (!device.renderer) {
        // It draws into a canvas instead of this surface, so that the screen can change size and keep the textures.
        device.unusedSurface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        device.renderer = SDL_CreateSoftwareRenderer(device.unusedSurface);
        device.isSoftware = true;
    }
    return *device.renderer;
}

SDL_Texture* screenTarget() {
    const Vec2i size{Screen::width(), Screen::height()};
    if (!device.hasWindow && size != device.canvasSize) {
        // Quads queued for the old canvas must reach it before it is destroyed.
        flush();
        if (device.canvas) SDL_DestroyTexture(device.canvas);
        device.canvas =
            SDL_CreateTexture(&renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        device.canvasSize = size;
    }
    return device.canvas;
}

SDL_Texture* copyOf(const Texture& pTexture) {
    return refresh(copiesIn(pTexture.deviceCopy).picture, pTexture, false);
}

SDL_Texture* silhouetteOf(const Texture& pTexture) {
    return refresh(copiesIn(pTexture.deviceCopy).silhouette, pTexture, true);
}

SDL_Texture* copyOf(const RenderTarget& pTarget) {
    DeviceTexture& copy = copiesIn(pTarget.deviceCopy).picture;
    // There is no revision to compare as with a `Texture`: the pixels exist on the device alone,
    // so a copy made anew starts transparent.
    const bool isBlank = copy.prepare({pTarget.width(), pTarget.height()}, SDL_TEXTUREACCESS_TARGET, pTarget.smooth);
    if (copy.texture && isBlank) makeTransparent(*copy.texture);
    return copy.texture;
}

void forgetCopies() {
    ++contentGeneration;
}

void queue(SDL_Texture* pTexture, Vec2i pTextureSize, BlendMode pMode, const Quad& pQuad) {
    if (device.targetSize.y == 0) setTarget(screenTarget(), {Screen::width(), Screen::height()});
    // Comes before the two assignments, because `flush` draws with the texture and mode still held
    // in `device`.
    if (pTexture != device.texture || pMode != device.blendMode) flush();
    device.texture = pTexture;
    device.blendMode = pMode;
    device.hasQueuedQuads = true;

    // Corners 0 and 2 are opposite, so this is the centre of the texels, and each corner moves
    // towards it even when the picture is mirrored. Texels 16 to 32 become 16.0078125 to
    // 31.9921875, and a span of zero stays put.
    const Vec2 middle = (pQuad[0].texel + pQuad[2].texel) / 2.0f;
    const Vec2 perTexel = 1.0f / Vec2(pTextureSize);
    for (const Vertex& corner : pQuad) {
        const Vec2 texel = corner.texel + glm::clamp(middle - corner.texel, -TEXEL_INSET, TEXEL_INSET);
        const Vec2 uv = glm::clamp(texel * perTexel, 0.0f, 1.0f);
        // Both axes are turned over for the device: on a target 100 high, y 30 becomes 70.
        vertices.push_back({{corner.position.x, static_cast<float>(device.targetSize.y) - corner.position.y},
                            {corner.color.r, corner.color.g, corner.color.b, corner.color.a},
                            {uv.x, 1 - uv.y}});
    }
    ++counters.quads;
}

void flush() {
    if (!device.hasQueuedQuads) return;
    // SDL takes the blend mode from the texture when there is one, and from the renderer for plain
    // colours.
    if (device.texture) {
        SDL_SetTextureBlendMode(device.texture, systemBlendMode(device.blendMode));
    } else {
        SDL_SetRenderDrawBlendMode(device.renderer, systemBlendMode(device.blendMode));
    }
    if (device.isSoftware) {
        drawSoftwareQuads(*device.renderer, device.texture, vertices, device.targetSize);
    } else {
        drawQueuedAsTriangles();
    }
    vertices.clear();
    device.hasQueuedQuads = false;
    ++counters.drawCalls;
}

void setTarget(SDL_Texture* pTarget, Vec2i pSize) {
    // Queued vertices were turned over with the old target's height and belong to that target, so
    // they are drawn before it changes.
    flush();
    SDL_SetRenderTarget(&renderer(), pTarget);
    device.targetSize = pSize;
}

Renderer::Statistics& statistics() {
    return counters;
}

} // namespace RenderDevice
