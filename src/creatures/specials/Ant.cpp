/*
 * Steers the walkers by small rules, one decision per update, with the species id choosing the
 * rule. Most rules read the tile before changing it, since its old type decides the turn, and then
 * pass through step and moveTo to the actor's own movement. The printer and the tentacle differ:
 * the first is placed directly on its tiles and needs a template, the second changes the tile
 * ahead and needs a living tumour building. The step counters are shared between species, so their
 * meaning depends on the rule that runs.
 */
#include "creatures/specials/Ant.h"

#include "assets/TerraformOptions.h"
#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "creatures/specials/TumorBuilding.h"
#include "powers/Brush.h"
#include "powers/GodPower.h"
#include "powers/PrintLibrary.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"

namespace {

constexpr int BLACK_ANT_BUILD_STEPS = 20;
constexpr int BLACK_ANT_WANDER_STEPS = 40;
/// The red ant turns on every fifth decision.
constexpr int RED_ANT_STRAIGHT_STEPS = 4;
constexpr int SPIDER_LIFE_STEPS = 20;
constexpr int WORM_BRUSH_SIZE = 2;
constexpr int WORM_BRUSH_VALUE = 3;
constexpr float WORM_RUN_MIN = 4;
constexpr float WORM_RUN_MAX = 40;
constexpr int TENTACLE_TRIP_TILES = 10;
constexpr int TENTACLE_STUCK_LIMIT = 10;

int indexOf(ActorDirection pDirection) {
    return static_cast<int>(pDirection);
}

// Adding 4 keeps a left turn from Up in range: 0 - 1 becomes 3, which is Left, and a right turn
// from Left, 3 + 1, wraps to 0, which is Up. The index must not be below -4.
ActorDirection wrapped(int pIndex) {
    return Ant::directions[static_cast<size_t>((pIndex + 4) % 4)];
}

WorldTile* neighbour(WorldTile& pTile, ActorDirection pDirection) {
    switch (pDirection) {
    case ActorDirection::Up: return pTile.tile_up;
    case ActorDirection::Right: return pTile.tile_right;
    case ActorDirection::Down: return pTile.tile_down;
    case ActorDirection::Left: return pTile.tile_left;
    }
    return nullptr;
}

ActorDirection opposite(ActorDirection pDirection) {
    return wrapped(indexOf(pDirection) + 2);
}

bool is(const WorldTile& pTile, std::string_view pType) {
    return pTile.Type().IsType(pType);
}

const TileType& type(std::string_view pName) {
    return *TileType::get(pName);
}

} // namespace

void Ant::update(float /*pElapsed*/) {
    WorldTile& tile = *actor.currentTile;
    const std::string& id = actor.stats->id;
    if (id == "sandSpider") return sandSpider(tile);
    if (id == "worm") return worm(tile);
    if (id == "tentacle") return tentacle(tile);
    if (id == "printer") return printer();
    if (id == "antBlack") return blackAnt(tile);
    if (id == "antGreen") return greenAnt(tile);
    if (id == "antBlue") return blueAnt(tile);
    if (id == "antRed") return redAnt(tile);
}

void Ant::setPrintTemplate(const PrintTemplate& pTemplate) {
    currentPrint = &pTemplate;
    // Fixed here because printing moves the actor about, while each offset still counts from the
    // starting tile.
    printTileOrigin = actor.currentTile;
}

void Ant::setTumor(TumorBuilding& pTumor) {
    // Below 0, so that the first decision places the tentacle at its building and starts a trip.
    tumorTicks = -1;
    tumor = pTumor;
    ++pTumor.tentacles;
    isTumorTentacle = true;
}

void Ant::killTentacle() {
    if (TumorBuilding* home = tumor.get()) --home->tentacles;
    // Clearing the handle keeps a second call from lowering the building's count again.
    tumor = nullptr;
}

/// Builds a ring of hills and mountains out of water, then wanders off laying sand until it meets water again.
void Ant::blackAnt(WorldTile& pTile) {
    // One counter serves both modes. While a wander lasts, this branch returns before the liquid
    // test, so water matters only between runs of 40 steps. If the ant is then on dry land, the
    // next decision starts another wander.
    if (antMode == 1 && antCounter >= 1) {
        --antCounter;
        if (!is(pTile, "mountains") && !is(pTile, "hills")) terraformTile(pTile, type("sand"));
        randomHeading();
        if (antCounter == 0) antMode = 0;
        return step();
    }

    // Meeting liquid while building refills the count, so building ends after 20 decisions without
    // any.
    if (pTile.Type().liquid) antCounter = BLACK_ANT_BUILD_STEPS;
    int turn = 0;
    if (antCounter > 0) {
        const bool mountain = is(pTile, "mountains");
        terraformTile(pTile, type(mountain ? "hills" : "mountains"));
        turn = mountain ? -1 : 1;
        --antCounter;
    }
    // Also true for a fresh ant on dry land, which begins by wandering. After the last building
    // step the turn worked out above is dropped for a random heading.
    if (antCounter == 0) {
        antMode = 1;
        antCounter = BLACK_ANT_WANDER_STEPS;
        randomHeading();
        return step();
    }
    antAction(indexOf(currentDirection) + turn);
}

void Ant::greenAnt(WorldTile& pTile) {
    struct Rule {
        std::string_view becomes;
        int turn;
    };
    // An ant heading Up on sand leaves soil and turns Right. Crossing that tile again it leaves
    // forest and turns left, and from then on the tile swaps between forest and soil.
    const Rule rule = pTile.Type().liquid   ? Rule{"sand", -1}
                      : is(pTile, "sand")   ? Rule{"soil", 1}
                      : is(pTile, "soil")   ? Rule{"forest", -1}
                      : is(pTile, "forest") ? Rule{"soil", 1}
                                            : Rule{"sand", -1};
    terraformTile(pTile, type(rule.becomes));
    antAction(indexOf(currentDirection) + rule.turn);
}

void Ant::blueAnt(WorldTile& pTile) {
    const bool liquid = pTile.Type().liquid;
    terraformTile(pTile, type(liquid ? "sand" : "shallow_waters"));
    antAction(indexOf(currentDirection) + (liquid ? 1 : -1));
}

void Ant::redAnt(WorldTile& pTile) {
    // The pair is drawn on the first decision and kept for the ant's life.
    if (!redAntTileType1) {
        redAntTileType1 = TileType::getRandomTileType();
        redAntTileType2 = TileType::getRandomTileType(redAntTileType1);
    }
    // Read before the change below, because the turn depends on what the tile was. A tile of
    // neither type becomes the second one.
    const bool second = pTile.Type().IsType(*redAntTileType2);
    terraformTile(pTile, second ? *redAntTileType1 : *redAntTileType2);

    if (antSteps < RED_ANT_STRAIGHT_STEPS) {
        ++antSteps;
        return step();
    }
    antSteps = 0;
    antAction(indexOf(currentDirection) + (second ? 1 : -1));
}

void Ant::sandSpider(WorldTile& pTile) {
    const bool onSand = is(pTile, "sand");
    if (antSteps == 0) {
        randomHeading();
    } else if (onSand && !spiderChangedDirection) {
        randomHeading();
        spiderChangedDirection = true;
    }
    if (!onSand) spiderChangedDirection = false;

    terraformTile(pTile, type("sand"));
    step();
    // Checked after the step, so the spider takes 21 decisions before it ends.
    if (++antSteps > SPIDER_LIFE_STEPS) expire();
}

void Ant::worm(WorldTile& pTile) {
    // Starting the count at 1 makes a run last exactly randomSteps decisions: with 5, the count
    // goes from 1 to 5, and at 6 a new heading is drawn.
    if (antSteps == 0 || antSteps > randomSteps) {
        randomHeading();
        randomSteps = static_cast<int>(Toolbox::randomFloat(WORM_RUN_MIN, WORM_RUN_MAX));
        antSteps = 1;
    }
    world().drawWithBrush(pTile.pos(), Brush::get(WORM_BRUSH_SIZE, "circ_"), WORM_BRUSH_VALUE, BrushEffect::Worm);
    step();
    ++antSteps;
}

void Ant::printer() {
    if (!currentPrint) return;
    // The creature is checked before each step because printStep may end it partway through a
    // tick.
    for (int i = 0; i < currentPrint->stepsPerTick && !actor.isDestroyed() && actor.isAlive(); ++i) printStep();
}

void Ant::printStep() {
    if (printTick >= static_cast<int>(currentPrint->steps.size())) return expire();
    // The tick moves on before the tile is looked up, so a step that falls outside the map is used
    // up and skipped.
    const PrintStep& offset = currentPrint->steps[static_cast<size_t>(printTick++)];
    WorldTile* tile = world().GetTile(printTileOrigin->x + offset.x, printTileOrigin->y + offset.y);
    if (!tile) return;

    actor.spawnOn(*tile, 0);
    Sfx::play("print1", actor.currentPosition.x, actor.currentPosition.y);
    if (const TileType* raised = tile->Type().increaseTo) {
        world().terraformTile2(*tile, *raised, *TerraformPreset::destroy);
        world().setTileDirty(*tile, true);
    }
    world().conwayLayer->remove(*tile);
}

/// Out from the tumour turning land to creep, and home again when the trip is used up or the way is barred.
void Ant::tentacle(WorldTile& pTile) {
    const TumorBuilding* home = tumor.get();
    // Also a tentacle that never had a tumour: nothing would ever send it home.
    if (!home || !home->building.isAlive()) return expire();

    // A trip ends below 0, not at 0, so starting from 10 it covers 11 tiles turned to creep. More
    // than 10 blocked tries in a row, or liquid underfoot, end it early.
    if (tumorTicks < 0 || stuckTicks > TENTACLE_STUCK_LIMIT || pTile.Type().liquid) {
        actor.stopMovement();
        stuckTicks = 0;
        tumorTicks = TENTACLE_TRIP_TILES;
        actor.spawnOn(*home->building.currentTile, 0);
        tumorDirection = Toolbox::getRandom(directions);
        return;
    }

    // The upper end is left out, giving -1, 0 or 1. Heading Right from (5, 5) with a sway of -1
    // leads to (6, 4), so the tentacle advances one tile but weaves sideways.
    const int sway = Toolbox::randomInt(-1, 2);
    Vec2i ahead = pTile.pos();
    switch (tumorDirection) {
    case ActorDirection::Up: ahead += Vec2i(sway, 1); break;
    case ActorDirection::Right: ahead += Vec2i(1, sway); break;
    case ActorDirection::Down: ahead += Vec2i(sway, -1); break;
    case ActorDirection::Left: ahead += Vec2i(-1, sway); break;
    }
    WorldTile* next = world().GetTile(ahead.x, ahead.y);
    if (!next || next->Type().liquid || next->Type().rocks || next->data.fire) {
        // A blocked try costs the decision: the tentacle only picks a new direction and stays
        // where it is.
        ++stuckTicks;
        tumorDirection = Toolbox::getRandom(directions);
        return;
    }

    stuckTicks = 0;
    moveTo(*next);
    const TileType& ground = next->Type();
    // Crossing ground that is already creep, or cannot become it, uses up none of the trip.
    if (ground.canBecomeCreep && !ground.creep && ground.creepType) {
        --tumorTicks;
        world().terraformTile2(*next, *ground.creepType, *TerraformPreset::tumor_attack);
    }
}

void Ant::antAction(int pIndex) {
    currentDirection = wrapped(pIndex);
    step();
}

void Ant::randomHeading() {
    currentDirection = Toolbox::getRandom(directions);
}

void Ant::step() {
    WorldTile& here = *actor.currentTile;
    WorldTile* next = neighbour(here, currentDirection);
    // moveTo sets the heading from the tile actually entered, so the walker keeps going back the
    // way it came instead of bouncing at the edge.
    if (!next) next = neighbour(here, opposite(currentDirection));
    if (next) moveTo(*next);
}

void Ant::moveTo(WorldTile& pTile) {
    WorldTile& here = *actor.currentTile;
    // A tile that is not right, down or left counts as Up, diagonals included. The tentacle's
    // diagonal steps are not misled by this, since it steers by tumorDirection.
    currentDirection = &pTile == here.tile_right  ? ActorDirection::Right
                       : &pTile == here.tile_down ? ActorDirection::Down
                       : &pTile == here.tile_left ? ActorDirection::Left
                                                  : ActorDirection::Up;
    actor.moveTo(pTile);
}

void Ant::terraformTile(WorldTile& pTile, const TileType& pType) {
    world().terraformTile2(pTile, pType, *TerraformPreset::destroy);
}

void Ant::expire() {
    actor.killHimself(false, AttackType::None, false);
}
