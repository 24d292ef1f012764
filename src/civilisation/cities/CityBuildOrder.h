// What a city builds, in the order in which it thinks of them.
#pragma once

#include <span>
#include <string_view>

struct BuildingAsset;
struct Race;

struct CityBuildOrderElement {
    /// The template's name; with `addRace`, its name up to "_" and the race's id.
    std::string_view buildingID;
    bool addRace = false;
    /// The most that a city has of the template's type, and of this very template. 0 is no limit.
    int limitType = 0;
    int limitID = 0;
    int requiredPop = 0;
    int requiredBuildings = 0;
    /// A city that cannot pay saves up for it, and builds nothing from further down the list.
    bool waitForResources = false;
    /// Only when every home is taken.
    bool checkFullVillage = false;
    /// Only the races named in `usedByRaces` build it.
    bool usedByRacesCheck = false;
    std::string_view usedByRaces = "human,orc,elf,dwarf";

    /// Nothing when the race does not build it.
    const BuildingAsset* templateFor(const Race& pRace) const;
};

namespace CityBuildOrder {

std::span<const CityBuildOrderElement> list();

} // namespace CityBuildOrder
