// Gathers what the world shows in one frame, and draws it back to front. Keep one and reuse it: once warm, it
// allocates nothing.
#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteRenderer.h"

#include <functional>
#include <vector>

class SpriteBatch {
public:
    using CustomDraw = std::function<void(const Camera&)>;

    /// Starts a frame, seen through a copy of this camera.
    void begin(const Camera& pCamera);

    const Camera& camera() const { return view; }
    /// For skipping whole objects before their sprites are worked out.
    const Rect& visibleRect() const { return visible; }

    /// Skips what is disabled, empty, transparent or out of view. Sprites that sort alike keep the order of adding.
    void add(const SpriteRenderer& pRenderer) { add(pRenderer, pRenderer); }

    /// Sorts `pPart` by the layer, order and depth of `pWhole`. Nothing comes between parts added in a row, so a body,
    /// its head and its weapon stay together.
    void add(const SpriteRenderer& pPart, const SpriteRenderer& pWhole);

    /// Has `pDraw` use the `Renderer` itself, behind the sprites of that layer and order.
    void addCustom(int16_t pSortingLayer, int16_t pSortingOrder, CustomDraw pDraw);

    /// Draws everything added since `begin`: onto the screen, or afresh into the camera's target if it has one.
    void draw();

private:
    struct Item {
        Quad quad;
        const Texture* texture;
        bool silhouette;
    };

    struct Entry {
        uint64_t sortKey;
        /// Into `customDraws` or `items`.
        uint32_t index;
        bool custom;
    };

    Camera view;
    Rect visible;
    float pixelsPerUnit = 1;
    Vec2 screenCenter{};
    std::vector<Item> items;
    std::vector<CustomDraw> customDraws;
    std::vector<Entry> entries;
};
