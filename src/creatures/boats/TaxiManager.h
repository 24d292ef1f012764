// Rides across the water. A creature that must reach another island asks for a boat; those waiting on one island for
// the same island share one request, and the transport boats of the first asker's kingdom serve the fullest.
#pragma once

#include "platform/core/Handle.h"

#include <memory>
#include <vector>

class Actor;
class Boat;
class Kingdom;
class WorldTile;

enum class TaxiRequestState { New, Assigned, Loading, Transporting, Finished };

class TaxiRequest : public Tracked {
public:
    /// Prunes the passengers first.
    bool isStillLegit();
    /// Drops those who died, walked away from the waiting island, or reached the target by themselves.
    void checkList();
    void assign(Boat& pBoat);
    void setState(TaxiRequestState pState) { state = pState; }
    bool isState(TaxiRequestState pState) const { return state == pState; }
    /// Those who have not boarded are left behind, and must ask again.
    void cancelForLatePassengers();
    bool everyoneEmbarked();

    /// Its island is where the passengers want to go.
    WorldTile* target = nullptr;
    /// Its island is where they wait.
    WorldTile* requestTile = nullptr;
    std::vector<Handle<Actor>> actors;
    Handle<Boat> taxi;
    TaxiRequestState state = TaxiRequestState::New;
    Kingdom* kingdom = nullptr;
};

/// The open requests of the world. A request that leaves the list is finished, and its handles read as nothing
/// from the end of the frame.
class TaxiManager {
public:
    static void newRequest(Actor& pActor, WorldTile& pTarget);
    static TaxiRequest* getRequestForActor(const Actor& pActor);
    /// The fullest new request of the boat's kingdom that still has somebody waiting.
    static TaxiRequest* getNewRequestForBoat(const Actor& pBoat);
    static void cancelRequest(TaxiRequest& pRequest);
    static void finish(TaxiRequest& pRequest);
    /// For a new world.
    static void clear();
    /// Now and then, drops the requests that nobody waits for any more.
    static void update(float pElapsed);

    static const std::vector<std::unique_ptr<TaxiRequest>>& requests() { return list; }

private:
    static void remove(TaxiRequest& pRequest);

    static std::vector<std::unique_ptr<TaxiRequest>> list;
    static float timer_check;
};
