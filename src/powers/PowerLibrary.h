// The table of god powers. A power's id is also the name of its button; ids that begin with "_" are templates.
#pragma once

#include "powers/GodPower.h"

class PowerLibrary : public AssetLibrary<GodPower> {
public:
    void init() override;

    /// Finds what the rows name in other tables, once all of those are filled.
    void resolveIds();

private:
    void addInterfacePowers();
    void addTerrainPowers();
    void addDrawingTools();
    void addCreatures();
    void addForcesOfNature();
    void addPrinters();
    void addExplosiveTiles();
    void addSpells();
    void addBombs();
    void addWeatherAndSeeds();
    void addConstructions();
    void addTemperature();

    /// A clone of the dropped-pixel template with the pixel's own looks and fall.
    GodPower& drop(const char* pId, const char* pName, LandingEffect pLanding, const char* pColour, float pSpeed,
                   float pChance, Vec2 pHeight);
};
