// Draws the world as the main camera sees it, and tells creatures and buildings whether they are in view.
#pragma once

#include "platform/core/Handle.h"
#include "platform/graphics/SpriteBatch.h"

class Building;

class WorldRenderer {
public:
    /// Begins the frame. Drawing never changes the world.
    void draw();
    /// Once a frame, drawn or not.
    void updateVisibility();

private:
    void addGround();
    void addObjects();
    void addEffects();
    void updateBuildingVisibility(const Rect& pView);

    SpriteBatch batch;
    /// Buildings stand still, so while the view does too, only those built since this one need a look.
    Handle<Building> newestSeenBuilding;
    Rect lastBuildingView;
};
