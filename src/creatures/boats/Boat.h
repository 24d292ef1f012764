// What makes a boat of a creature: fishing boats bring food home, trading boats sail to friendly docks for gold, and
// transport boats carry creatures across the water on request. Each kind is a small machine of states, stepped once
// its wait has run out and it lies still.
#pragma once

#include "creatures/BaseActorComponent.h"
#include "platform/core/Math.h"

#include <string>
#include <vector>

class Docks;
class TaxiRequest;
class WorldTile;
struct ActorAnimation;
struct AnimationDataBoat;

enum class BoatState {
    Idle,
    /// Never entered.
    IdleInsideDock,
    Fishing1_go,
    Fishing2_do,
    Fishing3_collect,
    GoToHomeDock,
    StayInDock,
    GoTrading,
    MakeTrade,
    TransportGoLoading,
    TransportDoLoading,
    TransportGoUnloading,
    TransportDoUnloading
};

class Boat : public BaseActorComponent {
public:
    explicit Boat(Actor& pActor);

    void update(float pElapsed) override;

    void setState(BoatState pState);
    bool isState(BoatState pState) const { return curState == pState; }
    /// Back to idle, and the request that it served is given up.
    void cancelWork();

    void setUnitInside(Actor& pActor, bool pInside);
    void unloadUnits(WorldTile& pTile, bool pRandomForce);

    /// The pictures of its kind, and of its kingdom's race.
    void updateTexture();
    void updateBoatAnim();

    /// Finds a home among the docks of its kingdom on its water, or gives up one it can no longer use.
    void checkHomeDocks();
    void goToHomeDock();
    void tryRandomMove();
    /// A dock keeps one boat of a kind: one more is scrapped.
    void checkBoatLimit();
    Docks* homeDocks() const;

    BoatState curState = BoatState::Idle;
    float timer_wait = 0;
    std::vector<Handle<Actor>> unitsInside;
    Handle<TaxiRequest> taxiRequest;
    int passengerWaitCounter = 0;
    /// Where its passengers are to go ashore.
    WorldTile* taxiTarget = nullptr;

private:
    enum class Kind { Fishing, Trading, Transport };

    void updateBoatAction(float pElapsed);
    void updateFishing();
    void updateTrading();
    void updateTransport();
    void transportIdle();
    void transportLoading();
    void transportUnloading();
    /// Fishing and trading boats come home alike; what they do once in dock differs.
    void sailToHomeDock();
    void leaveHome();
    void spawnFishnet();
    void deathAction();
    void setFrames(const ActorAnimation& pAnimation);

    Kind kind;
    const AnimationDataBoat* animationDataBoat = nullptr;
    std::string _textureId;
    Vec3 lastStep{};
};
