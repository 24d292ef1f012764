// How someone of a civilised race comes by a city: by joining one, or by founding one.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorJob.h"
#include "civilisation/WorldLog.h"
#include "civilisation/cities/City.h"
#include "civilisation/cities/CityPlaceFinder.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "world/DebugConfig.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"

namespace {

bool isNomad(const Actor& pActor) {
    return pActor.kingdom && pActor.kingdom->nomads;
}

void leaveCity(Actor& pActor) {
    if (!pActor.city) return;
    pActor.city->removeCitizen(pActor, false);
    pActor.setCity(nullptr, false);
}

// Tries the city that owns the zone underfoot, and changes nothing unless the creature may join
// it.
bool joinCityHere(Actor& pActor) {
    City* city = pActor.currentTile->zone->city.get();
    if (!city) return false;
    // Members of the city's own kingdom may join whatever their race. A nomad may also join a city
    // of another kingdom, but only one of its own race.
    if (city->kingdom != pActor.kingdom && !(isNomad(pActor) && city->race == pActor.race)) return false;

    // The old city has to drop the creature before the new one takes it in.
    leaveCity(pActor);
    pActor.finishTask();
    pActor.becomeCitizen(*city);
    return true;
}

bool foundCityHere(Actor& pActor) {
    TileZone& zone = *pActor.currentTile->zone;
    if (!zone.goodForNewCity) return false;
    // A nomad's city founds a kingdom of its own.
    City* city = world().buildNewCity(zone, nullptr, *pActor.race, false, isNomad(pActor) ? nullptr : pActor.kingdom);
    if (!city) return false;

    city->newCityEvent();
    // The old kingdom hears of the new city here because leaveCity, just below, clears the link
    // through which it is reached.
    if (pActor.city && pActor.city->kingdom) pActor.city->kingdom->newCityBuiltEvent(*city);
    leaveCity(pActor);
    pActor.becomeCitizen(*city);
    city->race = pActor.race;
    WorldLog::log("city_new", city->data.cityName).city = city;
    pActor.finishTask();
    return true;
}

// Takes over an empty city if the world offers one for this race. Otherwise it starts the search
// for a site, but only while there are sites to find.
void seekCity(Actor& pActor) {
    static const ActorTask& lookForSite = *ActorTask::get("nomad_build_city");
    if (City* city = world().getEmptyCity(*pActor.currentTile, *pActor.race)) {
        pActor.becomeCitizen(*city);
    } else if (!world().cityPlaceFinder->zones.empty()) {
        pActor.setTask(lookForSite);
    }
}

} // namespace

ExecuteEvent Actor::civUnitAction() {
    static const ActorJob& citizen = *AssetManager::jobs.get("citizen");
    // A creature without a kingdom passes. One whose kingdom is neither civilised nor nomad is
    // turned away.
    if (kingdom && !kingdom->isCiv() && !kingdom->nomads) return ExecuteEvent::False;
    if (!DebugConfig::isOn(DebugOption::SystemCheckUnitAction)) return ExecuteEvent::False;

    if (city) {
        setJob(citizen);
    } else if (checkSettlerAction() == ExecuteEvent::False) {
        // The failed settler check has already ended the old task. Run the other way round, it
        // would wipe out the task that seekCity sets.
        seekCity(*this);
    }
    return ExecuteEvent::True;
}

ExecuteEvent Actor::checkSettlerAction() {
    // Founding is tried only when joining fails.
    if (joinCityHere(*this) || foundCityHere(*this)) return ExecuteEvent::True;
    taskFailure();
    return ExecuteEvent::False;
}
