// A picture laid over the whole map, most of which is usually transparent. It knows which of its blocks hold anything,
// and only those are drawn: without a graphics card, blending a screenful of nothing costs as much as any other.
#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/Texture.h"

struct Camera;

class SparseTexture {
public:
    /// Makes it transparent, with that many pixels.
    void reset(int pWidth, int pHeight);
    void setPixel(int pX, int pY, Color32 pColor);
    bool empty() const { return paintedPixels == 0; }

    /// With its lower left corner on the map's, and each pixel `pTilesPerPixel` wide.
    void draw(const Camera& pCamera, Color pTint, float pTilesPerPixel = 1) const;

    /// Painted only through `setPixel`.
    Texture texture;

private:
    Vec2i blocks{};
    /// The pixels that are not transparent, by block and in all.
    std::vector<int> paintedInBlock;
    int paintedPixels = 0;
};
