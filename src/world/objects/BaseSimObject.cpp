/*
 * Answers questions about an object's tile and kind; isInWater needs a current tile.
 */
#include "world/objects/BaseSimObject.h"

#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "world/tiles/WorldTile.h"

bool BaseSimObject::isInWater() const {
    return currentTile->Type().liquid;
}

// The kind is constant from construction, which the cast relies on.
Actor* BaseSimObject::asActor() {
    return isActor() ? static_cast<Actor*>(this) : nullptr;
}

Building* BaseSimObject::asBuilding() {
    return isBuilding() ? static_cast<Building*>(this) : nullptr;
}
