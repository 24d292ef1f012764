// What creatures and buildings have in common: they belong to a kingdom, have stats, and can be hit.
#pragma once

#include "assets/BaseStats.h"
#include "world/objects/BaseMapObject.h"
#include "world/objects/BaseObjectData.h"

class Actor;
class Building;
class City;
class Kingdom;

enum class AttackType { Acid, Fire, Plague, Other, Hunger, Eaten, Age, None };

enum class MapObjectType : uint8_t { Actor, Building, All };

class BaseSimObject : public BaseAnimatedObject {
public:
    /// With `pSkipIfShake`, a creature that still shakes from the last hit is spared.
    virtual void getHit(float pDamage, bool pFlash = true, AttackType pType = AttackType::Other,
                        BaseSimObject* pAttacker = nullptr, bool pSkipIfShake = true) = 0;
    virtual bool isInAir() const { return false; }
    /// How high above the ground the object is struck.
    virtual float getZ() const { return 0; }

    bool isAlive() const { return *aliveFlag; }
    bool isInWater() const;

    bool isActor() const { return objectType == MapObjectType::Actor; }
    bool isBuilding() const { return objectType == MapObjectType::Building; }
    /// Nothing when the object is of the other kind.
    Actor* asActor();
    Building* asBuilding();

    // Every step reads the kingdom and the flags, and they share a cache line with the picture's place.
    /// Kingdom records outlive every object of their world, so a plain pointer is safe.
    Kingdom* kingdom = nullptr;
    const MapObjectType objectType;
    /// On screen, as worked out from the camera every frame, drawn or not.
    bool _is_visible = false;
    bool statsDirty = true;

private:
    /// In a building's record; a creature's is in its core.
    const bool* aliveFlag;

public:
    /// Its index in that kingdom's list of members.
    size_t placeInKingdom = 0;
    Handle<City> city;
    BaseObjectData& base_data;
    BaseStats curStats;

protected:
    BaseSimObject(MapObjectType pType, BaseObjectData& pData, const bool& pAlive)
        : objectType(pType), aliveFlag(&pAlive), base_data(pData) {}
};

/// Nothing when the object is dead, as well as when it is gone.
template <class T>
T* living(const Handle<T>& pHandle) {
    T* object = pHandle.get();
    return object && object->isAlive() ? object : nullptr;
}
