// The table of building templates. It is filled last at start-up, since its rows point into most other tables.
#pragma once

#include "assets/buildings/BuildingAsset.h"

#include <string_view>
#include <vector>

namespace BuildingLibrary {

/// Every template, by `index`. Their addresses hold for the whole run.
inline std::vector<const BuildingAsset*> list;

/// Builds the table, once.
void init();

/// An absent name gives nothing, and is not logged.
const BuildingAsset* get(std::string_view pName);

} // namespace BuildingLibrary
