/*
 * Tops up a building's tentacles to two on each update, relying on the binding in setTumor to
 * raise the count.
 */
#include "creatures/specials/TumorBuilding.h"

#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "creatures/specials/Ant.h"
#include "world/MapBox.h"

namespace {

constexpr int TENTACLES_KEPT = 2;

} // namespace

void TumorBuilding::update(float /*pElapsed*/) {
    while (tentacles < TENTACLES_KEPT) {
        const int before = tentacles;
        newTentacle();
        // The count did not rise, so creation or binding failed; leaving prevents an endless loop,
        // and the next update tries again.
        if (tentacles == before) return;
    }
}

void TumorBuilding::newTentacle() {
    Actor* tentacle = world().createNewUnit("tentacle", building.currentTile);
    if (!tentacle) return;
    if (Ant* ant = tentacle->getComponent<Ant>()) ant->setTumor(*this);
}
