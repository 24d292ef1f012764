// The walkers that reshape the land a tile at a time: the four ants, the sand spider, the worm, the printer and a
// tumour's tentacles. Each decision changes the tile underfoot and then takes one step.
#pragma once

#include "creatures/BaseActorComponent.h"

#include <array>

class TumorBuilding;
struct TileType;
class WorldTile;
struct PrintTemplate;

/// Up is +y, Right is +x.
enum class ActorDirection { Up, Right, Down, Left };

class Ant : public BaseActorComponent {
public:
    explicit Ant(Actor& pActor) : BaseActorComponent(pActor) {}

    /// One decision, taken each time the walker stands on a new tile.
    void update(float pElapsed) override;

    /// The picture is worked around the printer's tile.
    void setPrintTemplate(const PrintTemplate& pTemplate);
    /// Binds a new tentacle to the building that keeps it.
    void setTumor(TumorBuilding& pTumor);
    /// The tentacle's death: its building will grow another.
    void killTentacle();

    /// In turning order: one on is a right turn, one back a left turn.
    static constexpr std::array<ActorDirection, 4> directions{ActorDirection::Up, ActorDirection::Right,
                                                              ActorDirection::Down, ActorDirection::Left};

    ActorDirection currentDirection = ActorDirection::Up;
    /// Tiles the tentacle may still turn to creep on this trip; below 0 it goes home.
    int tumorTicks = -1;
    ActorDirection tumorDirection = ActorDirection::Up;
    int stuckTicks = 0;
    WorldTile* printTileOrigin = nullptr;
    int printTick = 0;
    const PrintTemplate* currentPrint = nullptr;
    int randomSteps = 0;
    bool spiderChangedDirection = false;
    const TileType* redAntTileType1 = nullptr;
    const TileType* redAntTileType2 = nullptr;
    /// The black ant: 0 builds hills and mountains, 1 wanders laying sand.
    int antMode = 0;
    int antCounter = 0;
    int antSteps = 0;
    bool isTumorTentacle = false;
    Handle<TumorBuilding> tumor;

private:
    void blackAnt(WorldTile& pTile);
    void greenAnt(WorldTile& pTile);
    void blueAnt(WorldTile& pTile);
    void redAnt(WorldTile& pTile);
    void sandSpider(WorldTile& pTile);
    void worm(WorldTile& pTile);
    void printer();
    void printStep();
    void tentacle(WorldTile& pTile);

    /// Heads the way at that place of `directions`, one past either end wrapping round, and steps that way.
    void antAction(int pIndex);
    void randomHeading();
    /// One tile in the heading; at the map's edge, back the other way.
    void step();
    void moveTo(WorldTile& pTile);
    void terraformTile(WorldTile& pTile, const TileType& pType);
    /// Ends the creature without counting a death.
    void expire();
};
