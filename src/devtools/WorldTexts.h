// The developers' texts that stand on the map: labels on a canvas of their own, each kept over a point of the world
// and drawn over the world, under the interface.
#pragma once

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"

class WorldText : public Label {
public:
    using Label::Label;

    /// In world units.
    Vec2 worldPosition{};
};

class WorldTexts {
public:
    WorldTexts();

    WorldText& add(const TextStyle& pStyle);
    /// Follows the camera, then draws.
    void draw();
    bool empty() const { return canvas.children().empty(); }

    Canvas canvas;
};
