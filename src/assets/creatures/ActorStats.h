// A species: everything that its creatures have in common, from a citizen or an ant to a boat or the tornado.
#pragma once

#include "assets/AssetLibrary.h"
#include "assets/BaseStats.h"
#include "assets/civilisation/ConstructionCost.h"
#include "platform/core/Color.h"

#include <initializer_list>

struct ActorJob;
struct ItemAsset;
struct Race;

enum class ActorSize { Tiny, VerySmall, Small, Normal, Big, Huge };

struct ActorStats : Asset {
    // What it is.
    std::string race = "animal";
    /// The hidden kingdom that a new creature joins, if any.
    std::string kingdom;
    /// The body that it is built from: "p_unit", "p_boat", "p_dragon" and so on.
    std::string prefab;
    ActorSize actorSize = ActorSize::Normal;
    /// Of a civilised race.
    bool unit = false;
    bool animal = false;
    bool baby = false;
    bool egg = false;
    bool isBoat = false;
    /// Counted in the population figures.
    bool countAsUnit = true;
    bool skipSave = false;
    /// What every new creature starts with, in order. Repeats do no harm.
    std::vector<std::string> traits;
    /// "ant" and "egg" attach the behaviours of those names.
    std::vector<std::string> flags;
    /// What a city pays for a boat.
    ConstructionCost cost;

    // Fighting and work.
    BaseStats baseStats = {.damage = 10,
                           .speed = 40,
                           .health = 100,
                           .accuracy = 90,
                           .targets = 1,
                           .damageCritMod = 2,
                           .range = 1,
                           .size = 0.5f,
                           .areaOfEffect = 1,
                           .attackSpeed = 1,
                           .knockback = 1,
                           .knockbackReduction = 1,
                           .scale = 0.1f};
    int loyalty = 0;
    int aggression = 0;
    /// The item kind of its natural weapon.
    std::string defaultWeapon = "base";
    /// A new creature is armed with one of these, in one of those materials.
    std::vector<std::string> defaultWeapons;
    std::vector<std::string> defaultWeaponsMaterial;
    bool use_items = false;
    bool canLevelUp = true;
    /// Never looks for enemies.
    bool skipFightLogic = false;
    bool canAttackBuildings = false;
    bool canAttackBrains = false;
    /// Hits give it neither injuries nor experience.
    bool immune_to_injures = false;
    std::string job;
    bool ignoreJobs = false;

    // Moving.
    bool ignoreTileSpeedMod = false;
    bool flying = false;
    bool hovering = false;
    float hovering_min = 0.5f;
    float hovering_max = 1.2f;
    /// The height at which it is placed.
    float defaultZ = 0;
    /// Makes no decisions while off the ground.
    bool updateZ = false;
    bool waterCreature = false;
    bool swimToIsland = false;
    bool canBeMovedByPowers = false;

    // Eating.
    bool needFood = false;
    int maxHunger = 100;
    int hungerTimer = 4;
    bool diet_berries = false;
    bool diet_crops = false;
    bool diet_flowers = false;
    bool diet_grass = false;
    bool diet_meat = false;
    bool diet_meat_insect = false;
    bool diet_meat_same_race = false;
    /// Is prey for those that eat meat, or insects.
    bool source_meat = false;
    bool source_meat_insect = false;

    // Birth and death.
    bool procreate = false;
    bool layEggs = false;
    std::string eggStatsID;
    /// What a baby or an egg becomes, and how long a baby takes.
    std::string growIntoID;
    int timeToGrow = 0;
    /// How many may be alive before the wilds stop spawning more.
    int maxRandomAmount = 3;
    /// The age from which it may die of old age; 0 for never.
    int maxAge = 0;
    /// Dies in the kill range of powers and blasts; and of the powers that draw terrain.
    bool canBeKilledByStuff = false;
    bool canBeKilledByDrawing = false;
    bool dieOnGround = false;
    bool dieInWater = false;
    bool dieInLava = true;
    bool dieByLightning = false;
    bool createFlowerOnDeath = false;
    bool canTurnIntoZombie = false;
    std::string zombieID;

    // Looks and sounds.
    std::string texture_path;
    std::string texture_heads;
    int heads = 7;
    bool body_separate_part_head = false;
    bool body_separate_part_hands = false;
    bool shadow = true;
    /// Frame names, separated by commas, and the seconds for which each is shown.
    std::string animation_walk;
    float animation_walk_speed = 0.1f;
    std::string animation_swim;
    float animation_swim_speed = 0.1f;
    /// The walk frame shown while standing.
    int animation_idle = 0;
    bool animationAlwaysLooped = false;
    bool disableJumpAnimation = false;
    bool rotatingAnimation = false;
    /// Turns to face the way that it walks.
    bool flipAnimation = false;
    /// Animated by a component of its own, in life and in death.
    bool specialAnimation = false;
    bool specialDeadAnimation = false;
    /// Topples over when it dies.
    bool deathAnimationAngle = false;
    /// Flashes when hurt.
    bool effectDamage = false;
    bool hit_fx_alternative_offset = true;
    /// In the zoomed-out view the sprite gives way to a dot of `color`, unless that is transparent.
    bool hideOnMinimap = false;
    Color color;
    bool playRandomSound = false;
    std::string playRandomSound_id = "-";

    // The creature window.
    bool canBeInspected = false;
    std::string icon = "iconQuestionMark";
    float inspectAvatarScale = 2.5f;
    bool hideFavoriteIcon = false;
    bool inspect_stats = true;
    bool inspect_children = true;
    bool inspect_kills = true;
    bool inspect_experience = true;
    bool inspect_home = false;

    // Worked out once from the texts above, so that no step has to read them.
    /// Nothing only for templates, whose race "animal" does not exist.
    Race* raceAsset = nullptr;
    /// Nothing for a species without a job.
    const ActorJob* jobAsset = nullptr;
    const ItemAsset* defaultWeaponAsset = nullptr;
    bool hasAntFlag = false;
    bool hasEggFlag = false;
    /// Belongs to the hidden kingdom "nature".
    bool ofNature = false;
    bool isBee = false;
    /// Living or undead.
    bool isDragon = false;
    bool isGiantCrab = false;
    bool isGodFinger = false;
    /// A plant or a house come to life, which keeps the building's sprite.
    bool isLivingBuilding = false;
    bool isPiranha = false;
    bool isSanta = false;
    bool isTornado = false;
    bool isUFO = false;

    /// How many are alive: the one value that changes during play.
    int currentAmount = 0;

    void addTraits(std::initializer_list<std::string_view> pIds);
    void removeTrait(std::string_view pId);
    /// Makes the row the zombie form of the species that it was cloned from.
    void setZombie();
};

class ActorStatsLibrary : public AssetLibrary<ActorStats> {
public:
    /// The species that creep out of ruins.
    std::vector<std::string> spawnInRuins;

    void init() override;

    /// Points each species at its race, job and weapon, once those tables are filled.
    void resolveIds();

    /// For a new world: nobody is alive.
    void clear();

private:
    void defineCitizens();
    void defineWalkers();
    void defineGiants();
    void defineTemplates();
    void defineAnimals();
    void defineMobs();
    void defineBoats();
    void makeSmallSpeciesWeightless();
};
