// What a city pays for a building, an upgrade or a boat.
#pragma once

struct ConstructionCost {
    int wood = 0;
    int stone = 0;
    int metals = 0;
    int gold = 0;
};
