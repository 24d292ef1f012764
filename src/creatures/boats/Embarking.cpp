// Boarding a boat and going ashore from it.
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"

void Actor::embarkInto(Boat& pBoat) {
    cancelEverything();
    data.transportID = pBoat.actor.data.actorID;
    // Out of sight and reach until it lands; its tile is the boat's.
    core.active = false;
    insideBoat = pBoat;
    pBoat.setUnitInside(*this, true);
}

void Actor::disembarkTo(Boat& pBoat, WorldTile& pTile) {
    spawnOn(pTile, 0);
    pBoat.setUnitInside(*this, false);
    data.transportID.clear();
    core.active = true;
    insideBoat = nullptr;
}
