// A developers' speed-up: while it is active the world runs `speedup` simulation passes in every shown frame,
// whatever else sets the number of passes. Nothing in the game makes one; the scenario driver does.
#pragma once

#include "platform/scene/SceneObject.h"
#include "world/Config.h"

class DebugActorsSpeed : public SceneObject {
public:
    int speedup = 20;

protected:
    void update() override { Config::actorFastMode = static_cast<float>(speedup); }
};
