/*
 * Keeps creatures in an array where each knows its own index, so removal needs no search; emptied
 * places are closed up later.
 */
#include "assets/civilisation/Race.h"
#include "creatures/Actor.h"

void RaceUnits::add(Actor& pActor) {
    pActor.placeInRace = static_cast<uint32_t>(places.size());
    places.push_back(&pActor);
    ++living;
}

void RaceUnits::remove(Actor& pActor) {
    if (pActor.placeInRace >= places.size() || places[pActor.placeInRace] != &pActor) return;
    places[pActor.placeInRace] = nullptr;
    --living;
    // With five places and two living, three holes outnumber them and the array shrinks to two.
    if (places.size() - living > living) closeUp();
}

void RaceUnits::clear() {
    places.clear();
    living = 0;
}

void RaceUnits::closeUp() {
    size_t kept = 0;
    for (Actor* actor : places) {
        if (!actor) continue;
        actor->placeInRace = static_cast<uint32_t>(kept);
        places[kept++] = actor;
    }
    places.resize(kept);
}
