// A fixture for tests of behaviour: a meadow on which nothing grows or appears unless the test puts it there.
#pragma once

#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"
#include "world/regions/UnitZones.h"

#include <gtest/gtest.h>

class WildsTest : public testing::Test {
protected:
    WildsTest() {
        world().updateWorldBehaviours = false;
        map.settle();
    }

    /// Without the traits that chance gives at birth, and known to the searches at once.
    Actor& spawn(std::string_view pSpecies, int pX, int pY) {
        Actor& actor = *world().createNewUnit(pSpecies, &map.tile(pX, pY));
        actor.data.traits = actor.stats->traits;
        actor.checkKingdom();
        actor.updateStats();
        actor.data.health = actor.curStats.health;
        world().unitZones->recalc();
        return actor;
    }

    Building& place(std::string_view pName, int pX, int pY) {
        Building& building = *world().addBuilding(*BuildingLibrary::get(pName), map.tile(pX, pY));
        world().unitZones->recalc();
        return building;
    }

    /// False when the time ran out first.
    template <class Condition>
    bool runUntil(float pSeconds, Condition pDone) {
        for (float time = 0; time < pSeconds && !pDone(); time += Time::FIXED_STEP) map.frames(1);
        return pDone();
    }

    void runFor(float pSeconds) { map.frames(static_cast<int>(pSeconds / Time::FIXED_STEP)); }

    /// The living ones.
    static std::vector<Actor*> all(std::string_view pSpecies) {
        std::vector<Actor*> found;
        for (const auto& actor : world().creaturesList) {
            if (actor->isAlive() && actor->stats->id == pSpecies) found.push_back(actor.get());
        }
        return found;
    }

    TestWorld map{"grass"};
};
