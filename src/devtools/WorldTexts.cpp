/*
 * Keeps labels over points of the world by turning each one's world position into a canvas
 * position at every draw.
 */
#include "devtools/WorldTexts.h"

#include "render/labels/MapText.h"

WorldTexts::WorldTexts() {
    canvas.interactable = false;
}

WorldText& WorldTexts::add(const TextStyle& pStyle) {
    auto& text = canvas.add<WorldText>(pStyle);
    text.floating = true;
    return text;
}

void WorldTexts::draw() {
    if (empty()) return;
    canvas.layOut();
    for (const auto& child : canvas.children()) {
        // Holds only while everything on the canvas came through `add`.
        auto& text = static_cast<WorldText&>(*child);
        text.position = MapText::transformPosition(text.worldPosition, canvas);
    }
    canvas.layOut();
    canvas.drawAll();
}
