// The base of the few objects that take steps of their own: the camera, windows, music. Creatures, buildings and
// effects are not among them; the world steps those.
#pragma once

#include "platform/core/Handle.h"

/// Joins the scene when it is made and leaves when it is destroyed. The scene never owns it.
class SceneObject : public Tracked {
public:
    SceneObject();

    bool isActive() const { return active; }

    /// An inactive object takes no steps. Its tweens and routines go on.
    void setActive(bool pActive) { active = pActive; }

protected:
    /// Once, at the start of the first frame that finds the object active, and before any other step of it.
    virtual void start() {}
    virtual void update() {}
    /// After every object's `update`, and after the tweens and routines.
    virtual void lateUpdate() {}

private:
    friend class Scene;

    bool active = true;
    bool started = false;
};

/// The phases of a frame. Each steps the objects in the order of their creation.
class Scene {
public:
    static void startPending();
    static void update();
    static void lateUpdate();
};
