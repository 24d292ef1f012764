/*
 * Holds the one build order that all races share, and finds the template that an entry means for a
 * given race. The table is constant and lives as long as the program, so the span from list()
 * stays valid.
 */
#include "civilisation/cities/CityBuildOrder.h"

#include "assets/buildings/BuildingLibrary.h"

namespace {

// clang-format off
constexpr CityBuildOrderElement ORDER[] = {
    {.buildingID = "bonfire", .limitType = 1, .waitForResources = true},
    {.buildingID = "docks", .addRace = true, .limitType = 5},
    {.buildingID = "well", .limitType = 1, .requiredPop = 20, .requiredBuildings = 10},
    {.buildingID = "tent", .addRace = true, .limitID = 5, .waitForResources = true, .checkFullVillage = true},
    {.buildingID = "hall", .addRace = true, .limitType = 1, .requiredPop = 20, .requiredBuildings = 10,
     .waitForResources = true},
    {.buildingID = "mine", .limitType = 1, .requiredPop = 20, .requiredBuildings = 10},
    {.buildingID = "barracks", .addRace = true, .limitType = 1, .requiredPop = 30, .requiredBuildings = 10},
    {.buildingID = "temple", .addRace = true, .limitType = 1, .requiredPop = 150, .requiredBuildings = 40,
     .waitForResources = true},
    {.buildingID = "statue", .limitType = 1, .requiredPop = 170, .requiredBuildings = 20,
     .usedByRacesCheck = true, .usedByRaces = "human,dwarf"},
};
// clang-format on

} // namespace

const BuildingAsset* CityBuildOrderElement::templateFor(const Race& pRace) const {
    // The names are one text, searched for the race's id: "orc" is not found in "human,dwarf", so
    // an orc city gets no statue.
    if (usedByRacesCheck && usedByRaces.find(pRace.id) == std::string_view::npos) return nullptr;
    // For orcs, "tent" becomes "tent_orc", while "well" is looked up as it stands.
    return addRace ? BuildingLibrary::get(fmt::format("{}_{}", buildingID, pRace.id))
                   : BuildingLibrary::get(buildingID);
}

std::span<const CityBuildOrderElement> CityBuildOrder::list() {
    return ORDER;
}
