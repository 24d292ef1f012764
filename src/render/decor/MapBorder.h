// The dashed frame that shows where the map ends, for as long as a power is in hand.
#pragma once

#include "platform/core/Math.h"
#include "world/WorldTimer.h"

class SpriteBatch;
struct Camera;

class MapBorder {
public:
    void update(float pElapsed);
    void draw(SpriteBatch& pBatch) const;

    /// For a tile of the map's outermost ring.
    bool isDash(Vec2i pTile) const;
    float opacity() const { return alpha; }

private:
    void updateAlpha();
    void drawDashes(const Camera& pCamera) const;

    WorldTimer updateTimer{0.12f};
    WorldTimer alphaTimer{0.02f};
    float alpha = 0;
    /// The dashes seem to run because the frame is mirrored in four ways, one after the other.
    int currentState = 0;
};
