// A saucer that roams the map, explores the land it reaches, singles out a city to beam a few times, turns on
// whoever hits it, and crashes in an explosion when it dies.
#pragma once

#include "creatures/BaseActorComponent.h"
#include "render/SpriteAnimation.h"

#include <vector>

class BaseSimObject;
class City;
class WorldTile;

enum class UfoState { Flying, Exploring, Attacking, Abduct, Dying, GoingToUnitTarget, AttackingUnitTarget };

class UFO : public BaseActorComponent {
public:
    explicit UFO(Actor& pActor);

    void update(float pElapsed) override;
    void draw(SpriteBatch& pBatch) const override;

    /// `pTile` is where GoingToUnitTarget heads.
    void setState(UfoState pState, WorldTile* pTile = nullptr);
    void nextAction();
    /// A poke from the player fires the beam, unless it is firing already.
    void click();
    void startBeam();
    void hideBeam();
    /// What the beam strikes: a disc of radius 4 cut to the 8 x 8 square under the saucer.
    std::vector<WorldTile*> beamTiles() const;
    /// The same tiles, one by one, with nothing to allocate.
    template <class Action>
    void forBeamTiles(Action pAction) const;

    UfoState state = UfoState::Flying;
    int attacksForCity = 0;
    Handle<City> cityToAttack;
    int exploringTicks = 0;
    float actionTime = 0;
    /// Who hit it since its last decision.
    std::vector<Handle<BaseSimObject>> aggroTargets;
    SpriteRenderer beamRnd;
    SpriteAnimation beamAnim{beamRnd};
    /// Its flying speed: the creature's stats would forget it.
    float speed = 0;

private:
    void getHit();
    void crash(float pElapsed);
    void fireBeam();
    void attackTile(WorldTile& pTile);
    void flyToCity();
    void flyTo(WorldTile& pTile);
};
