/*
 * Steps the buildings of a list sorted by serial and drops those that have turned idle or are
 * gone. Newly woken ones wait in `woken` until the next `update` merges them in, so the list does
 * not change under the loop.
 */
#include "civilisation/buildings/AwakeBuildings.h"

#include "civilisation/buildings/Building.h"

#include <algorithm>
#include <iterator>

void AwakeBuildings::add(Building& pBuilding) {
    // The flag keeps a building from being listed, and so stepped, twice.
    if (pBuilding.awake) return;
    pBuilding.awake = true;
    woken.push_back({pBuilding.serial, pBuilding});
}

void AwakeBuildings::update(float pElapsed) {
    admitWoken();
    size_t kept = 0;
    for (const Entry& entry : list) {
        Building* building = entry.building.get();
        if (!building) continue;
        building->update(pElapsed);
        building->awake = !building->isIdle();
        // Those kept move down over the dropped ones in their old order, so the list stays sorted
        // for the next merge.
        if (building->awake) list[kept++] = entry;
    }
    list.resize(kept);
}

void AwakeBuildings::admitWoken() {
    if (woken.empty()) return;
    std::sort(woken.begin(), woken.end());
    merged.clear();
    std::merge(list.begin(), list.end(), woken.begin(), woken.end(), std::back_inserter(merged));
    list.swap(merged);
    woken.clear();
}

void AwakeBuildings::clear() {
    list.clear();
    woken.clear();
}
