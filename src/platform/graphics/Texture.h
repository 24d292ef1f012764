// A picture that can be drawn. Its pixels live in memory, so the game reads and paints them with or without a display;
// the renderer copies them to the graphics card when it draws a texture that has changed.
#pragma once

#include "platform/graphics/Image.h"

#include <cstdint>
#include <memory>

class Texture {
public:
    /// The renderer's copy.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
        uint64_t revision = 0;
    };

    Texture() = default;
    explicit Texture(Image pImage) : image(std::move(pImage)) {}

    int width() const { return image.width; }
    int height() const { return image.height; }

    /// Publishes what was painted into `image`. Costs nothing until the texture is drawn.
    void apply() { ++appliedRevision; }
    uint64_t revision() const { return appliedRevision; }

    Image image;
    /// Bilinear sampling, in place of the crisp pixels that everything has by default.
    bool smooth = false;
    mutable std::unique_ptr<DeviceCopy> deviceCopy;

private:
    uint64_t appliedRevision = 1;
};
