// A creature's birth, where it belongs, and its death.
#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "assets/civilisation/Race.h"
#include "assets/creatures/ActorTrait.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "creatures/specials/Ant.h"
#include "persistence/Achievements.h"
#include "persistence/GameStats.h"
#include "powers/effects/StackEffects.h"
#include "render/SortingLayer.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

namespace {

constexpr int CREATURES_FOR_ACHIEVEMENT = 10000;
// Needed of each of the four colours: nine red ants hold the achievement back, however many the
// others are.
constexpr int ANTS_OF_A_COLOUR_FOR_ACHIEVEMENT = 10;
constexpr float SANTA_LOWEST = 30;
constexpr float SANTA_HIGHEST = 50;
constexpr float UFO_HEIGHT = 8;
/// The strike that an energized creature calls down as it dies.
constexpr int DEATH_LIGHTNING_RADIUS = 4;

/// Creatures only read their species, but for this one count.
int& livingOf(const ActorStats& pSpecies) {
    // An actor holds its species as const, so the count is reached by looking the id up again. The
    // result is not tested, so the species must be one that `unitStats` holds.
    return AssetManager::unitStats.find(pSpecies.id)->currentAmount;
}

void checkAntWorld() {
    // This runs for each creature created in an ant kingdom. Once the achievement is won, the
    // return spares up to four passes over all creatures.
    if (Achievements::unlocked("achievementAntWorld")) return;
    for (const char* id : {"antBlack", "antBlue", "antRed", "antGreen"}) {
        const ActorStats* species = AssetManager::unitStats.get(id);
        const auto& creatures = world().creaturesList;
        const auto ants = std::count_if(creatures.begin(), creatures.end(),
                                        [&](const auto& pActor) { return pActor->stats == species; });
        if (ants < ANTS_OF_A_COLOUR_FOR_ACHIEVEMENT) return;
    }
    Achievements::unlock("achievementAntWorld");
}

void countDeath(AttackType pType) {
    MapStats& counts = world().mapStats;
    ++GameStats::data.creaturesDied;
    ++counts.deaths;
    // A comparison adds 0 or 1. A death by plague raises `deaths` and `deaths_plague`; a type that
    // is not listed here raises only the totals.
    counts.deaths_plague += pType == AttackType::Plague;
    counts.deaths_other += pType == AttackType::Other;
    counts.deaths_hunger += pType == AttackType::Hunger;
    counts.deaths_eaten += pType == AttackType::Eaten;
    counts.deaths_age += pType == AttackType::Age;
}

} // namespace

// The record is taken before delegating, because the base class needs a reference to its `alive`
// flag and is built before the member `core`.
Actor::Actor(const ActorStats& pStats) : Actor(pStats, takeActorCore()) {}

// The base is also built before `data`, so its constructor may bind that reference but must not
// read through it.
Actor::Actor(const ActorStats& pStats, ActorCore& pCore)
    : BaseSimObject(MapObjectType::Actor, data, pCore.alive), core(pCore), stats(&pStats), race(pStats.raceAsset),
      hungerTimer(static_cast<float>(pStats.hungerTimer)) {
    // Stays null for other species, so test it before use, as `continueSaved` does.
    if (pStats.use_items) equipment = std::make_unique<ActorEquipment>();
    spriteRenderer.sortingLayer = SortingLayer::Objects;
}

Actor::~Actor() {
    // The record may go to the very next creature made, as the last one returned is the first
    // handed out. Nothing may use a reference to it after this.
    giveBackActorCore(core);
}

// Runs before `spawnOn`, so nothing in here can count on a tile or a position.
void Actor::newCreature(int pBornTime) {
    ++GameStats::data.creaturesCreated;
    if (GameStats::data.creaturesCreated >= CREATURES_FOR_ACHIEVEMENT) {
        Achievements::unlock("achievement10000Creatures");
    }

    data.actorID = Toolbox::generateID();
    generatePersonality();
    // Has to run before the health is set, since a new creature starts with the full
    // `curStats.health`.
    updateStats();
    data.bornTime = pBornTime;
    data.health = curStats.health;
    data.statsID = stats->id;
    // A meat eater starts half fed: a `maxHunger` of 75 gives 37, the fraction being dropped. A
    // species that matches neither case keeps the 0 of a fresh status, and `updateTimers` runs the
    // hunger clock only for `needFood`.
    if (stats->diet_meat) {
        data.hunger = stats->maxHunger / 2;
    } else if (stats->needFood) {
        data.hunger = stats->maxHunger;
    }
}

void Actor::spawnOn(WorldTile& pTile, float pZHeight) {
    setCurrentTilePosition(pTile);
    zPosition.y = pZHeight;
    hitboxZ = stats->defaultZ;

    if (stats->isSanta) {
        zPosition.y = Toolbox::randomFloat(SANTA_LOWEST, SANTA_HIGHEST);
        // The ground position drops by as much as the height adds, so their sum stays the same:
        // with a height of 40, a y of 100 becomes 60.
        currentPosition.y -= zPosition.y;
    }
    if (stats->isUFO) zPosition.y = UFO_HEIGHT;
}

void Actor::create(bool pNewCreature) {
    spriteAnimation.create();
    // A body loaded from a save is not entered. `leaveCounts` takes back exactly these two
    // entries, so the two functions must change together.
    if (core.alive) {
        ++livingOf(*stats);
        race->units.add(*this);
    }
    core.flying = stats->flying;
    // Equal scales mean no growth is pending: `updateTimers` calls `updateGrowthScale` only while
    // they differ.
    actorScale = targetScale = stats->baseStats.scale;
    if (stats->hovering) moveJumpOffset.y = stats->hovering_min;
    if (stats->shadow) setShadow(stats->actorSize > ActorSize::Tiny ? "unitShadow_normal" : "unitShadow_tiny");

    loadTexture();
    if (!stats->job.empty()) setJob(stats->job);
    addChildren();
    if (stats->kingdom.find("ants") != std::string::npos) checkAntWorld();
    // A saved creature has its profession in its status already, and `loadFromSave` applies it.
    if (pNewCreature && stats->unit) setProfession(stats->baby ? UnitProfession::Baby : UnitProfession::Unit);
    updateStats();
    restAfterSex();

    updateAnimation(/*pForce=*/true);
    updatePos();
    // `die` does not run again for a body that is loaded, so it is laid down here.
    if (!core.alive) lieDown();
}

void Actor::loadFromSave() {
    checkMadness();
    // The stats are not worked out here but in the next `updateBody`.
    statsDirty = true;
    std::erase_if(data.traits, [](const std::string& pID) { return !AssetManager::traits.find(pID); });
    // `continueSaved` filled in the field alone; this passes the value through the setter as well.
    setProfession(data.profession);
}

bool Actor::isRace(RaceID pRace) const {
    return race->raceID == pRace;
}

void Actor::setKingdom(Kingdom* pKingdom) {
    // Without this, setting the same kingdom again would remove the creature from its units and
    // add it back.
    if (kingdom == pKingdom) return;
    if (!pKingdom && core.alive) Log::info("kingdom is set... ");
    if (kingdom) kingdom->removeUnit(*this);
    kingdom = pKingdom;
    if (kingdom) kingdom->addUnit(*this);
}

// Changes only the creature's side. The city's list of citizens is updated separately, as
// `leaveCity` does. With no city, the job falls back to that of the species.
void Actor::setCity(City* pCity, bool pSetJob) {
    city = pCity;
    if (pSetJob) setJob(pCity ? std::string_view("citizen") : stats->job);
}

void Actor::setHomeBuilding(Building* pBuilding) {
    homeBuilding = pBuilding;
    data.homeBuildingID = pBuilding ? pBuilding->data.objectID : "";
}

void Actor::killHimself(bool pDestroy, AttackType pType, bool pCountDeath, bool pLaunchCallbacks) {
    // A dead body still gets through when `pDestroy` is set, which is how it is removed later.
    // Without it, killing the dead does nothing.
    if (isDestroyed() || (!core.alive && !pDestroy)) return;
    if (Config::controllableUnit == this) {
        Config::setControllableCreature(nullptr);
        Interface::unselectAllPowers();
    }

    if (core.alive) die(pType, pCountDeath, pLaunchCallbacks);
    // What the death set off may have removed the body already.
    if (isDestroyed()) return;
    leaveCity(pCountDeath);
    // A giant crab never leaves a body: even a plain death destroys it at once, and its blast
    // follows in `destroyAction`.
    if (pDestroy || stats->isGiantCrab) {
        world().destroyActor(*this);
        destroyAction();
    }
}

void Actor::die(AttackType pType, bool pCountDeath, bool pLaunchCallbacks) {
    // Set before the callbacks and the lightning, so that if they strike this creature again,
    // `killHimself` does not start a second death.
    core.alive = false;
    if (pLaunchCallbacks) {
        for (const BaseActionActor& callback : callbacks_on_death) callback(*this);
        fireBloodExplosion();
    }
    if (haveTrait(Trait::energized) && pType != AttackType::None && currentTile) {
        world().spawnLightning(*currentTile, DEATH_LIGHTNING_RADIUS);
    }
    if (pCountDeath) countDeath(pType);
    leaveCounts();

    lieDown();
    clearTasks();
    stopMovement();
    if (stats->hasAntFlag) {
        if (Ant* ant = getComponent<Ant>(); ant && ant->isTumorTentacle) ant->killTentacle();
    }
}

/// Under the living, and still.
void Actor::lieDown() {
    if (stats->specialAnimation) return;
    spriteRenderer.sortingOrder = -1;
    spriteAnimation.stopAnimations();
}

// Call this once, as a creature goes from living to dead. A second call would take some other
// creature off the species' count.
void Actor::leaveCounts() {
    --livingOf(*stats);
    race->units.remove(*this);
}

void Actor::leaveCity(bool pKilled) {
    if (!city) return;
    city->removeCitizen(*this, pKilled);
    setCity(nullptr);
}

void Actor::leaveWorld() {
    // `std::exchange` clears the flag and returns its old value. A creature removed alive is taken
    // off the counts here; one that went through `die` already was.
    if (std::exchange(core.alive, false)) leaveCounts();
    leaveCity(/*pKilled=*/false);
    setKingdom(nullptr);
}

/// What a creature leaves behind.
void Actor::destroyAction() {
    // The tile can lag behind the position, so it is looked up afresh before the blast is placed
    // on it.
    if (stats->isGiantCrab) {
        findCurrentTile();
        world().stackEffects->spawnNukeFlash(*currentTile, "atomicBomb");
    }
    if (isRace(RaceID::Elf)) {
        if (currentTile->Type().canGrowGreens) world().growGreens(*currentTile);
        world().tryGrowTree(*currentTile);
    }
    // Read only after the elf's greens have grown, as they may have changed the type of the tile.
    const TileType& ground = currentTile->Type();
    if (stats->createFlowerOnDeath && ground.canGrowFlowers && ground.flowersType) {
        world().terraformTile2(*currentTile, *ground.flowersType, *TerraformPreset::flash);
    }
}
