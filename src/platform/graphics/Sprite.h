// A named rectangle of a texture. Unscaled, one of its pixels is one unit wide.
#pragma once

#include "platform/core/Math.h"
#include "platform/graphics/Texture.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Sprite {
    /// A named point where something else attaches, as an offset from the pivot.
    struct Marker {
        std::string name;
        Vec2 offset{};
    };

    /// The edges that keep their size when the sprite is stretched as a frame.
    struct Border {
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
    };

    std::string name;
    const Texture* texture = nullptr;
    RectInt area;
    /// In pixels from the lower left corner.
    Vec2 pivot{};
    Border border;
    std::vector<Marker> markers;

    /// The whole of a texture, with the pivot at its lower left corner.
    static Sprite covering(const Texture& pTexture) {
        return {.texture = &pTexture, .area = {0, 0, pTexture.width(), pTexture.height()}};
    }

    int width() const { return area.width; }
    int height() const { return area.height; }
    Vec2 size() const { return area.size(); }
    Color32 pixel(int pX, int pY) const { return texture->image.at(area.x + pX, area.y + pY); }

    std::optional<Vec2> marker(std::string_view pName) const {
        for (const Marker& candidate : markers) {
            if (candidate.name == pName) return candidate.offset;
        }
        return std::nullopt;
    }
};
