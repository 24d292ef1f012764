// The rows of the building table while they are being written. Only `BuildingLibrary::init` needs them.
#pragma once

#include "assets/buildings/BuildingAsset.h"

#include <string>
#include <string_view>
#include <vector>

class BuildingTable {
public:
    /// Every template in table order, with its links still as names. Names that begin with "!" are only cloned from.
    static std::vector<BuildingAsset> make();

private:
    using Fill = void (*)(BuildingAsset&);

    void addTreesAndRuins();
    void addDeposits();
    void addPlants();
    void addCivicBuildings();
    void addHumanHomes();
    void addHouses(const std::string& pRace, BuildingFundament pLastFootprint);
    void addHalls(const std::string& pRace, BuildingFundament pFootprint);
    void addLairs();
    void addVents();

    BuildingAsset& add(BuildingAsset pTemplate, std::string_view pName);
    /// A copy of a row as it stands now, but with a map icon of its own name.
    BuildingAsset& clone(std::string_view pName, std::string_view pFrom);
    void define(std::string_view pName, Fill pFill) { pFill(add({}, pName)); }
    void define(std::string_view pName, std::string_view pFrom, Fill pFill) { pFill(clone(pName, pFrom)); }
    void cloneChain(const std::vector<std::string>& pStages, const std::string& pRace, BuildingFundament pFootprint);

    std::vector<BuildingAsset> rows;
};
