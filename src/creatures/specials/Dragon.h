// The dragon: a state machine driven by its animations. It flies between random land and the cities of those who hit
// it, lands, breathes fire (acid, once it has risen from the dead) on the ground around it, swoops over a strip of
// land, idles, sleeps, and when it dies, falls, blackens and may burst.
#pragma once

#include "creatures/BaseActorComponent.h"
#include "platform/storage/Resources.h"

#include <array>
#include <string>
#include <vector>

class City;
class WorldTile;

enum class DragonState { Fly, LandAttack, Death, SleepStart, SleepLoop, SleepUp, Landing, Slide, Up, Idle };

/// The frames and pace of one state's animation.
struct DragonAssetContainer {
    std::string name;
    DragonState id = DragonState::Fly;
    SpriteList frames;
    float speed = 0.1f;
};

/// The animations of one kind of dragon, by state.
struct DragonAsset {
    std::array<DragonAssetContainer, 10> list;

    const DragonAssetContainer& getAsset(DragonState pState) const { return list[static_cast<size_t>(pState)]; }
    /// The dragon or the zombie dragon: their sheets, looked up once.
    static const DragonAsset& of(bool pZombie);
};

class Dragon : public BaseActorComponent {
public:
    explicit Dragon(Actor& pActor);

    void update(float pElapsed) override;

    void setState(DragonState pState);
    void nextAction();
    void setFlying(bool pValue);
    /// Alive over anything but ground, where it must stay in the air.
    bool shouldFly() const;
    /// A poke from the player ends its sleep.
    void clickToWakeup();
    void attackTile(WorldTile* pTile);
    /// The strip of its swoop: four rows and 35 columns ahead of it.
    std::vector<WorldTile*> attackRange(bool pFlip) const;
    /// The same tiles, one by one, with nothing to allocate; stops where `pAction` answers true.
    template <class Action>
    bool forAttackRange(bool pFlip, Action pAction) const;
    bool hasTarget(const WorldTile& pTile) const;
    bool hasTargetsForSlide() const;
    void acidBloodExplosion();
    void fireBloodExplosion();

    /// The kingdoms it never hurts.
    std::array<std::string, 1> ignoredKingdoms;
    const DragonAsset* dragonAsset = nullptr;
    DragonState state = DragonState::Fly;
    bool animationDoneOnce = false;
    /// Seconds before the next action; -1 once dead.
    float actionTime = 0;
    int landAttacks = 0;
    int attacksForCity = 0;
    Handle<City> cityToAttack;
    Handle<Actor> actorToAttack;
    bool _justGotHit = false;
    bool _canSleep = false;
    int sleepy = 0;
    bool _died = false;

private:
    void getHit();
    void flyAway();
    void slideAttack();
    void landAttack();
    void dieOut();
    /// The state chosen by the rules that come before the weighted choice, if any.
    bool reactToHit();
    bool decideAfterLanding();
    void chooseByWeight();
    void burstBlood(std::string_view pType);
    Actor* revengeTargetHere() const;
    bool isZombie() const;
};
