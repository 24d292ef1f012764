// A city's harbour: it launches the city's boats, one of each kind, and keeps a list of those that call it home.
#pragma once

#include "civilisation/buildings/BaseBuildingComponent.h"

#include <array>
#include <string_view>
#include <vector>

class Actor;
class City;
class WorldTile;
struct ActorStats;

class Docks : public BaseBuildingComponent {
public:
    using BaseBuildingComponent::BaseBuildingComponent;

    static constexpr std::array<std::string_view, 3> boat_types{"boat_fishing", "boat_trading", "boat_transport"};

    /// Nothing for a species that is no boat.
    std::vector<Handle<Actor>>* getList(const ActorStats& pSpecies);
    bool haveFreeSlot(const ActorStats& pSpecies);
    bool isMoreLimit(const ActorStats& pSpecies);
    /// The open water around the dock from which boats set out and where they moor.
    void checkTiles();
    /// A boat of a random kind, when the dock has room for it, the city can pay and the water is wide enough.
    Actor* buildBoatFromHere(City& pCity);
    void addBoatToDock(Actor& pBoat);
    void removeBoatFromDock(const Actor& pBoat);

    int limit = 1;
    std::vector<Handle<Actor>> boats_trading;
    std::vector<Handle<Actor>> boats_transport;
    std::vector<Handle<Actor>> boats_fishing;
    std::vector<WorldTile*> tiles_water;
};
