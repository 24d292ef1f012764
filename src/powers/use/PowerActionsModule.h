// The magnet: it lifts the creatures under the brush, carries them above the pointer and lets them fall where the
// button is released. Carried creatures are out of the world's list, so nothing steps or finds them on the way.
#pragma once

#include <memory>
#include <vector>

class Actor;
class SpriteBatch;
class WorldTile;

class PowerActionsModule {
public:
    enum class MagnetState { Idle, Carrying, Dropped };

    /// From a use of the power with its tile, and from the input step of every frame without one.
    void magnetAction(bool pFromUpdate, WorldTile* pTile);
    /// Everyone carried falls from where they are. A save and a reset come after this, so that nobody is lost.
    void dropPickedUnits();
    /// Before a reset: the carried fall back into the world's list, to leave with everyone else.
    void clear();
    /// Hands back a carried creature that is being destroyed in the air, or nothing if it is not carried.
    std::unique_ptr<Actor> release(const Actor& pActor);
    bool isCarrying() const { return !units.empty(); }
    /// The carried are in no list that the world draws.
    void draw(SpriteBatch& pBatch) const;

    MagnetState magnetState = MagnetState::Idle;

private:
    void updatePickedUnits();
    void pickupUnits(WorldTile& pTile);

    WorldTile* magnetLastPos = nullptr;
    std::vector<std::unique_ptr<Actor>> units;
};
