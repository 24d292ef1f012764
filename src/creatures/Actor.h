// A creature, from a sheep to a king, a boat or a tornado. `MapBox::createNewUnit` makes them. The operations are
// defined by topic, in the files named beside each group.
#pragma once

#include "assets/creatures/ActorStats.h"
#include "assets/creatures/Trait.h"
#include "creatures/ActorCore.h"
#include "creatures/ActorData.h"
#include "creatures/BaseActorComponent.h"
#include "creatures/items/ActorEquipment.h"
#include "creatures/tasks/ActorTask.h"
#include "creatures/tasks/AiCommand.h"
#include "render/UnitSpriteAnimation.h"
#include "world/Globals.h"
#include "world/WorldTimer.h"
#include "world/objects/BaseSimObject.h"

#include <functional>
#include <memory>
#include <vector>

class Boat;
class MapRegion;
struct ActorJob;
struct AnimationDataUnit;
struct Race;
enum class RaceID;

using BaseActionActor = std::function<void(Actor&)>;

// On whole cache lines, so that the members that every step reads fill as few of them as they can.
class alignas(64) Actor : public BaseSimObject {
public:
    explicit Actor(const ActorStats& pStats);
    ~Actor() override;

    // Birth, belonging and death (ActorLife.cpp).
    /// The status of a creature that continues no saved one: its id, name, traits, weapon and health.
    void newCreature(int pBornTime);
    /// The set-up of a creature that has its status and stands on its tile.
    virtual void create(bool pNewCreature);
    virtual void spawnOn(WorldTile& pTile, float pZHeight = 0);
    void loadFromSave();
    /// A loaded citizen puts its saved face back on, and works out its stats anew with its items.
    void reloadInventory();
    void setKingdom(Kingdom* pKingdom);
    /// Leaves the city's own lists alone: `City::addNewUnit` is the way in.
    void setCity(City* pCity, bool pSetJob = true);
    void setHomeBuilding(Building* pBuilding);
    /// Without `pDestroy` the body stays until it has faded.
    void killHimself(bool pDestroy = false, AttackType pType = AttackType::Other, bool pCountDeath = true,
                     bool pLaunchCallbacks = true);
    /// For `MapBox::destroyActor`: strikes the creature off every list and count but the world's own.
    void leaveWorld();
    void markComponentsDestroyed();
    bool isRace(RaceID pRace) const;

    // The step (ActorStep.cpp).
    virtual void update(float pElapsed);
    /// Asks for the memory that the step reads, so that it is at hand when the step comes.
    void prefetchStep() const;

    // Tasks (tasks/TaskControl.cpp and tasks/TaskInterpreter.cpp).
    void setTask(const ActorTask& pTask);
    /// The task runs again from its first step.
    void restartTask();
    void setState(ActorState pState);
    void updateTasks();
    /// Ends the task, and forgets every target.
    void clearTasks();
    /// Ends the task, done or not, and keeps the targets.
    void finishTask();
    void taskFailure();
    void cancelEverything();
    void makeWait(float pSeconds);

    // Work and home (tasks/Jobs.cpp).
    /// What the job command, the civic command and the settler command do.
    ExecuteEvent doJob();
    ExecuteEvent civUnitAction();
    ExecuteEvent checkSettlerAction();
    void setJob(const ActorJob& pJob);
    /// An empty id changes nothing; an unknown one leaves the creature without a job.
    void setJob(std::string_view pJobID);
    void setProfession(UnitProfession pProfession);
    bool isProfession(UnitProfession pProfession) const { return data.profession == pProfession; }
    void becomeCitizen(City& pCity);
    void goToBuilding(Building& pBuilding, bool pNewBuilding = false);
    void stayInBuilding(Building& pBuilding);
    void exitHouse();

    // Walking and swimming (movement/).
    /// What a move command does.
    ExecuteEvent planPath(WorldTile* pTarget);
    void goTo(WorldTile& pTile);
    /// One straight step, however far.
    void moveTo(WorldTile& pTile);
    void stopMovement();
    void setTileTarget(WorldTile* pTile);
    ExecuteEvent followObject(BaseSimObject* pObject);
    ExecuteEvent calculatePathToObject(BaseSimObject& pTarget);
    void swimToIsland();
    void setCurrentTilePosition(WorldTile& pTile);
    void findCurrentTile(bool pCheckNeighbours = true);
    bool isUsingPath() const { return !current_path.empty(); }
    bool isNearbyTile(const WorldTile& pTile) const;
    bool isInCityIsland() const;
    bool inMapBorder() const;

    // Falling and being thrown (movement/).
    void addForce(float pX, float pY, float pZ, bool pCancelTasks = false);
    void applyRandomForce();
    virtual void actionLanded();
    void changeMoveJumpOffset(float pChange);
    bool isInAir() const final { return core.flying || stats->hovering; }
    float getZ() const final { return zPosition.y + hitboxZ; }
    bool isAffectedByWater() const { return !isInAir() && isInWater(); }
    bool isFalling() const { return zPosition.y != 0 || moveJumpOffset.y != 0; }
    /// Down towards the ground; for the creatures that fall on their own rule.
    void updateFall(float pElapsed);
    /// Where the sprite is drawn, from where the creature stands and how high it is.
    void updatePos();

    // Fighting (combat/).
    void getHit(float pDamage, bool pFlash = true, AttackType pType = AttackType::Other,
                BaseSimObject* pAttacker = nullptr, bool pSkipIfShake = true) final;
    /// What a fight command does.
    ExecuteEvent fight(BaseSimObject* pTarget);
    bool checkEnemyTargets();
    bool canAttackTarget(BaseSimObject& pTarget) const;
    bool isInAttackRange(const BaseSimObject& pObject) const;
    /// It may attack the target, and is near enough or can follow it in its own element.
    bool canChase(BaseSimObject& pTarget) const;
    bool tryToAttack(BaseSimObject& pTarget);
    void punchTargetAnimation(Vec3 pDirection, bool pFlip = true, bool pReverse = false);
    void increaseKillCount();
    void checkKingdom();
    bool canFight() const { return !stats->skipFightLogic && !_trait_peaceful; }

    // Stats, traits and age (body/).
    void updateStats();
    void checkMadness();
    /// A removed trait still counts until the stats are next refreshed.
    bool haveTrait(Trait pTrait) const { return s_traits.has(pTrait); }
    /// False when the creature has the trait already, or its opposite.
    bool addTrait(Trait pTrait);
    void removeTrait(Trait pTrait);
    void inheritTraits(const Actor& pParent);
    void addExperience(int pAmount);
    int getExpToLevelup() const;
    void updateAge();
    const ItemAsset& getWeaponAsset() const;
    void takeItems(Actor& pFrom, bool pTakeWeapons);

    // Food and young (body/).
    void updateHunger();
    void eat(int pAmount);
    void restoreHealth(int pAmount);
    /// Bends down for a mouthful.
    void nibble();
    /// The prey that it is after already, or else the nearest.
    Actor* findMeatSource(int pMinAge = 0);
    void eatActor(Actor& pPrey);
    bool checkSexyTime();
    bool isAvailableForSex() const { return core.alive && !timerReproduction.isActive; }
    void makeBaby(Actor& pPartner);
    void restAfterSex();
    /// Tiny, hungry and counted as born.
    void beginAsNewborn();
    /// Starts the creature tiny, to grow.
    void justBorn();
    void updateGrowthScale();
    void tickPlagueInfection();

    // What traits do (body/).
    void specialEffectTimer();
    /// Heals the hurt within 4 tiles of the tile, other than itself, and cures their plague.
    void healingAura(WorldTile& pTile, int pValue);
    void spawnParticle(Color pColor);
    void spawnTNT();
    void spawnFirebomb();
    Actor* findRatKing();
    /// Itself included.
    int countRatsNearby();
    /// One step towards a king nearby, if there is one.
    bool followRatKing();
    /// At death: a creature with fire for blood bursts into flames.
    void fireBloodExplosion();

    // Boats (boats/).
    void embarkInto(Boat& pBoat);
    void disembarkTo(Boat& pBoat, WorldTile& pTile);

    // Looks (looks/).
    void draw(SpriteBatch& pBatch) const override;
    void setVisible(bool pVisible);
    void loadTexture();
    /// The sheet that its looks come from; empty for a species that has none.
    std::string texturePath() const;
    /// The animations made from that sheet, once loaded.
    const AnimationDataUnit* animationData() const { return actorAnimationData; }
    void updateAnimation(bool pForce = false);
    /// The body with its head and what it holds, placed as `pBody` says.
    void drawBody(SpriteBatch& pBatch, const SpriteRenderer& pBody) const;
    /// A picture that its drawing puts over the body, and where its pivot stands in texels from the body's pivot.
    struct BodyPart {
        const Sprite* sprite = nullptr;
        Vec2 place{};
    };
    struct AttachedParts {
        BodyPart head;
        BodyPart item;
    };
    /// As the frame on show has them: a part that it has no place for has no sprite.
    AttachedParts attachedParts() const;
    void startColorEffect(Flash pFlash = Flash::Red);
    /// The flash fades, and is gone when its time is up.
    void updateColorEffect(float pElapsed);
    void startShake(float pSeconds = 0.3f, float pVolume = 0.1f, bool pHorizontal = true, bool pVertical = true);
    void updateDeadBlackAnimation();

    /// Not for every step: keep the result.
    template <class T>
    T* getComponent() const {
        for (const ComponentList* list : {&children_special, &children_pre_behaviour, &children_behaviour}) {
            for (const auto& component : *list) {
                if (T* found = dynamic_cast<T*>(component.get())) return found;
            }
        }
        return nullptr;
    }

    /// Its line in the crowd's table, for as long as the creature is not freed.
    ActorCore& core;
    // Who it is.
    const ActorStats* stats;
    Race* race = nullptr;

    // From here to the decisions, what the step reads of every creature, every frame, besides its core. They stay
    // together, in as few lines of memory as they fill: a crowd is far larger than the cache, and the lines cost.

    Handle<Building> insideBuilding;
    Handle<Boat> insideBoat;
    const ActorSubTask* subTask = nullptr;
    WorldTile* nextStepTile = nullptr;
    /// Its y is the height of the walking hop, or of hovering.
    Vec3 moveJumpOffset{};

    // Its body's clocks.
    WorldTimer timerReproduction = WorldTimer::stopWatch(10);
    WorldTimer shakeTimer = WorldTimer::stopWatch(0.3f);

    // How it looks.
    float actorScale = 1;
    float targetScale = 1;
    /// In degrees: y is the turn from left to right, z the tilt.
    Vec3 targetAngle{};
    Vec3 curAngle{};
    /// Facing right; its pictures face left.
    bool flip = false;
    bool _positionDirty = true;
    bool _trait_weightless = false;
    bool _trait_fire_resistant = false;

private:
    using ComponentList = std::vector<std::unique_ptr<BaseActorComponent>>;

    bool _currentTileDirty = true;
    bool _animDirty = true;
    Vec2 shakeOffset{};
    float flipAngle = 0;

    WorldTimer hungerTimer;
    WorldTimer specialTimer{1};
    WorldTimer timerSound{2};

    /// Stepped always, even when dead or paused.
    ComponentList children_special;
    /// Stepped while alive and not paused.
    ComponentList children_pre_behaviour;

public:
    // What a decision reads.

    // What it is doing.
    const ActorTask* currentTask = nullptr;
    std::vector<AiCommand> commands;
    WorldTile* tileTarget = nullptr;
    Handle<Actor> actorTarget;

    // How it moves.
    Vec3 nextStepPosition = Globals::emptyVector;
    /// The tiles still to walk; the next one is last.
    std::vector<WorldTile*> current_path;
    float hitboxZ = 0;

    // Whom it fights.
    WorldTimer targetsToIgnoreTimer{3};
    bool _trait_peaceful = false;

    /// Where the picture stands off the body, for a species' own animation: the bomber's rattle.
    Vec2 spriteOffset{};

private:
    bool shakeHorizontal = true;
    bool shakeVertical = true;
    float shakeVolume = 0.1f;
    /// Where it stood when its tile was last looked up.
    Vec2 lastLookUp{-10};
    /// Read only while the creature grows.
    WorldTimer growTimer{0.05f};
    /// The phase of the walking hop: up until 1, down until 2. Read only while in sight or off the ground.
    float jumpTime = 0;

    /// Stepped by a decision of a creature that stands.
    ComponentList children_behaviour;

public:
    // What fewer steps read.
    /// As saved: its `alive` is a copy of the core's, made when the world is saved.
    ActorStatus data;
    ActorBag inventory;
    /// Only for species that use items.
    std::unique_ptr<ActorEquipment> equipment;
    Handle<Building> homeBuilding;

    const ActorJob* job = nullptr;
    int currentJobIndex = 0;
    int currentTaskIndex = -1;
    int diet_index = 0;
    /// Its places in the race's list of the living and in the world's list of creatures.
    uint32_t placeInRace = 0;
    uint32_t placeInWorld = 0;
    Handle<Building> buildingTarget;

    WorldTile* pathTarget = nullptr;
    std::vector<Handle<MapRegion>> current_path_global;

    Handle<BaseSimObject> attackedBy;
    std::vector<Handle<BaseSimObject>> targetsToIgnore;
    /// Play time of its last decision while fighting, last enemy search and last task step, for the developer panel.
    double timer_checkedUpdateBehaviour = 0;
    double timer_checkedTargets = 0;
    double timer_checkedTasks = 0;

    // Worked out with the stats.
    TraitSet s_traits;
    int s_loyalty = 0;
    float s_attackSpeed_seconds = 0;
    float s_crit_chance = 0;

    UnitSpriteAnimation spriteAnimation{spriteRenderer, *this};

    std::vector<BaseActionActor> callbacks_on_death;
    std::vector<BaseActionActor> callbacks_landed;
    std::vector<BaseActionActor> callbacks_added_madness;
    std::vector<BaseActionActor> callbacks_cancel_path_movement;
    std::vector<BaseActionActor> callbacks_get_hit;

private:
    friend class UnitSpriteAnimation;

    Actor(const ActorStats& pStats, ActorCore& pCore);

    // Birth and death.
    void generatePersonality();
    void addChildren();
    void die(AttackType pType, bool pCountDeath, bool pLaunchCallbacks);
    void lieDown();
    void leaveCounts();
    void leaveCity(bool pKilled);
    void destroyAction();

    // The step.
    void updateBody(float pElapsed);
    void updatePose(float pElapsed);
    bool endureGround();
    bool endureTile();
    void updateTimers(float pElapsed);
    bool isWaiting(float pElapsed);
    void updateBehaviour(float pElapsed);
    bool keepFighting();
    void updateCommands();

    // Moving.
    bool searchPath(WorldTile& pTarget);
    bool isWithinStep(const WorldTile& pTile) const;
    void updatePathMovement();
    void SmoothMovement(float pElapsed);
    void updateWalkJump();
    void updateForce(float pElapsed);

    // Stats and traits.
    void sumUpTraits();
    void generateTraits();
    void applyMadness();

    // Looks.
    void updateBodyParts();
    const Sprite* chooseHead();
    void updateShake();
    void updateFlipRotation(float pElapsed);
    void updateRotationBack(float pElapsed);
    void updateDeadAnimation();

    const AnimationDataUnit* actorAnimationData = nullptr;
    const Sprite* head = nullptr;
    const Sprite* hands = nullptr;
};

inline void Actor::prefetchStep() const {
    constexpr std::ptrdiff_t CACHE_LINE = 64;
    // The record starts on a line of its own, so each step of a line's length reaches the next one. A decision is
    // not taken every step, but the line where its members begin holds the last of the step's own.
    const char* const first = reinterpret_cast<const char*>(this);
    const std::ptrdiff_t reach = reinterpret_cast<const char*>(&currentTask) - first;
    for (std::ptrdiff_t offset = 0; offset <= reach; offset += CACHE_LINE) __builtin_prefetch(first + offset);
}
