/*
 * Turns a clicked tile into a selection kept in `Config` and, in most cases, an open window.
 * Creatures are searched for by distance, while cities and kingdoms are found through the tile's
 * zone. The selection is stored before the window opens.
 */
#include "powers/use/Selection.h"

#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "ui/Interface.h"
#include "world/MapBox.h"
#include "world/tiles/ZoneCalculator.h"

namespace Selection {

namespace {

constexpr float INSPECT_RADIUS = 3;

} // namespace

void inspectTile(const WorldTile& pTile) {
    Actor* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& actor : world().creaturesList) {
        if (!actor->isAlive() || !actor->stats->canBeInspected || !actor->core.active) continue;
        const float distance = Toolbox::DistTile(*actor->currentTile, pTile);
        // On equal distances the creature found first is kept.
        if (distance > INSPECT_RADIUS || (nearest && distance >= nearestDistance)) continue;
        nearest = actor.get();
        nearestDistance = distance;
    }
    if (!nearest) return;
    Config::selectedUnit = nearest;
    Interface::showWindow("creature_window");
}

void selectCity(const WorldTile& pTile) {
    // Land that belongs to no city gives no reaction.
    if (City* city = pTile.zone->city.get()) showCityWindow(*city);
}

void selectKingdom(const WorldTile& pTile) {
    const City* city = pTile.zone->city.get();
    if (!city) return;
    // A repeat click on the selected kingdom opens the window. For any other kingdom the selection
    // changes and all zones are marked for renewal.
    if (Config::selectedKingdom == city->kingdom) return showKingdomWindow();
    Config::selectedKingdom = city->kingdom;
    world().zoneCalculator->allDirty();
}

void showCityWindow(City& pCity) {
    Config::selectedCity = pCity;
    Interface::showWindow("village");
}

void showKingdomWindow() {
    Interface::showWindow("kingdom");
}

} // namespace Selection
