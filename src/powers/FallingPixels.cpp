/*
 * Throws coloured pixels about the map and carries out what happens where they come down. The
 * spawn methods take a pixel from GetObject, set it up through launch and then adjust it; that
 * order matters, as launch overwrites most of the fields. update moves the active ones through
 * step, which lets thrown pixels bounce until it hands them to landPixel. That frees the pixel
 * first, then changes the ground and passes the power to land, which picks the landing function.
 * Seeds share one timer, passed down by reference.
 */
#include "powers/FallingPixels.h"

#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "assets/buildings/BuildingLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/Wheat.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/specials/Tornado.h"
#include "persistence/Achievements.h"
#include "persistence/GameStats.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/SpriteBatch.h"
#include "powers/ExplosionsEffects.h"
#include "powers/GodPower.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/StackEffects.h"
#include "render/SortingLayer.h"
#include "render/decor/GlowParticles.h"
#include "render/layers/PixelFlashEffects.h"
#include "render/sound/Sfx.h"
#include "world/MapBox.h"
#include "world/processes/LavaLayer.h"
#include "world/regions/MapChunk.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

/// Pixels move at this share of the fixed step, whatever the game's speed.
constexpr float PIXEL_TIME = 0.3f;
constexpr float FORCE_SPEED = 40;
constexpr float GRAVITY = 5;
constexpr float FALL_SPEED = 50;
constexpr float BOUNCE_KEEPS = 0.7f;
constexpr float LEAST_BOUNCE = 0.1f;

constexpr float BURST_SPREAD = 0.6f;
constexpr float BURST_LIFT = 2;
constexpr Vec2 DEBRIS_FORCE{0.5f, 1.8f};
constexpr Vec2 DEBRIS_LIFT{0.5f, 1.5f};
/// Debris is a little lighter than the ground it was torn from.
constexpr float DEBRIS_TINT = 0.1f;

constexpr int LANDING_FLASH = 14;
constexpr float SEED_TIMEOUT = 0.01f;
constexpr int SNOW_TRIES = 10;
constexpr float SNOW_REACH = 11;
constexpr float FIRE_GLOW_ABOVE = 0.8f;
constexpr int SMALL_BOMB_RADIUS = 10;
constexpr int GRENADE_RADIUS = 5;
constexpr float BOMB_EFFECT_OFFSET = 0.5f;
constexpr int AREA_RADIUS = 3;
constexpr int BLOOD_RAIN_HEALING = 100;
constexpr int MANY_BOMBS = 1000;

constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_INTERVAL = 0.01f;
constexpr float SHAKE_INTENSITY = 2;

void shakeView() {
    world().startShake(SHAKE_SECONDS, SHAKE_INTERVAL, SHAKE_INTENSITY, true, true);
}

/// What is known of a pixel when it lands: the pixel itself may be thrown again by its own landing.
struct Landing {
    WorldTile& tile;
    const GodPower& power;
    bool soundOn;

    void play(SoundId pSound) const {
        if (soundOn) Sfx::play(pSound);
    }
};

void smallBlast(const Landing& pLanding, int pRadius, const TerraformOptions& pOptions, Vec2 pScale) {
    pLanding.play("explosion small");
    world().damageWorld(pLanding.tile, pRadius, pOptions);
    world()
        .stackEffects->get("explosionSmall")
        .spawnAtRandomScale(pLanding.tile, BOMB_EFFECT_OFFSET, pScale.x, pScale.y);
}

// The type is asked for again at each test, so a tile that an earlier step has changed is judged
// by what it is now. The explosion comes last, after fire and lava.
void useWaterOn(WorldTile& pTile) {
    pTile.stopFire();
    if (Building* building = pTile.building) {
        building->stopFire();
        if (building->stats->resourceType == ResourceType::Wheat) {
            if (Wheat* wheat = building->getComponent<Wheat>()) wheat->growWheat();
        }
    }
    pTile.removeBurn();
    if (pTile.Type().canGrowGreens) world().growGreens(pTile);
    if (pTile.Type().canBeFilled) world().setWater(pTile);
    if (pTile.Type().lava) world().lavaLayer->putOut(pTile);
    if (pTile.Type().explodableByWater) world().explosionLayer->explodeBomb(pTile);
}

void rain(const Landing& pLanding) {
    pLanding.play("fallingWater");
    useWaterOn(pLanding.tile);
    for (WorldTile* next : pLanding.tile.neighbours) useWaterOn(*next);
    // Rain reaches further against fire than with its water: every burning tile of the zone is put
    // out. The zone's count saves the walk when nothing burns.
    TileZone& zone = *pLanding.tile.zone;
    if (zone.tilesOnFire == 0) return;
    for (WorldTile* tile : zone.tiles) {
        if (tile->data.fire) tile->stopFire();
    }
}

void freezeTwice(WorldTile& pTile) {
    world().freezeTile(pTile);
    world().freezeTile(pTile);
}

void snow(const Landing& pLanding) {
    pLanding.play("snow");
    WorldTile& tile = pLanding.tile;
    if (!tile.Type().frozen) freezeTwice(tile);
    const auto& chunkTiles = tile.chunk->tiles;
    for (int i = 0; i < SNOW_TRIES; ++i) {
        WorldTile& other = *chunkTiles[Toolbox::randomInt(0, countOf(chunkTiles))];
        if (other.Type().frozen) continue;
        if (Toolbox::DistTile(other, tile) < SNOW_REACH) return;
        freezeTwice(other);
    }
}

void lava(const Landing& pLanding) {
    pLanding.play("lava");
    world().lavaLayer->addLava(pLanding.tile, *TileTypeShortcut::lava3);
}

void acid(const Landing& pLanding) {
    pLanding.play("acid");
    pLanding.tile.setAcid();
}

void fire(const Landing& pLanding) {
    WorldTile& tile = pLanding.tile;
    if (!world().flashEffects->contains(tile) && Toolbox::cosmeticRandom.value() > FIRE_GLOW_ABOVE) {
        world().particlesFire->spawn(tile.posV3());
    }
    tile.setFire(true);
}

void placeBuilding(std::string_view pName, WorldTile& pTile, bool pCheck, bool pSfx) {
    if (const BuildingAsset* asset = BuildingLibrary::get(pName))
        world().addBuilding(*asset, pTile, nullptr, pCheck, pSfx);
}

void deposit(const Landing& pLanding) {
    const char* size = "";
    // The second draw is made only when the first fails, so with even odds half the deposits are
    // "_s", a quarter "_m" and a quarter go by the power's id alone.
    if (Toolbox::randomBool()) {
        size = "_s";
    } else if (Toolbox::randomBool()) {
        size = "_m";
    }
    placeBuilding(pLanding.power.id + size, pLanding.tile, true, true);
}

void fruitBush(const Landing& pLanding) {
    world().tryGrowTree(pLanding.tile, false, true, false, BuildingLibrary::get("fruit_bush"));
}

bool isBurningOrLava(const WorldTile& pTile) {
    return pTile.Type().lava || pTile.data.fire;
}

// The power must have a tile. It is laid before the blast because explodeBomb reads the range and
// kind of bomb from the tile's type; a delayed bomb only lights its fuse, as nothing forces it.
void placeBomb(const Landing& pLanding, bool pSetOffNow) {
    WorldTile& tile = pLanding.tile;
    world().terraformTile2(tile, *pLanding.power.tile, *TerraformPreset::remove);
    if (pSetOffNow) world().explosionLayer->explodeBomb(tile);
}

/// Fireworks are laid as TNT is, but only TNT goes off where it lands in fire or lava.
void tnt(const Landing& pLanding, bool pLitByFire) {
    pLanding.play("fallingSand");
    // Fire and lava are looked for while the old ground is still there; once placeBomb has laid
    // the bomb, the type would no longer say lava.
    placeBomb(pLanding, pLitByFire && isBurningOrLava(pLanding.tile));
}

void waterBomb(const Landing& pLanding) {
    pLanding.play("fallingSand");
    placeBomb(pLanding, pLanding.tile.Type().liquid || isBurningOrLava(pLanding.tile));
}

void landmine(const Landing& pLanding) {
    pLanding.play("fallingSand");
    // Lava sets off the mine before it is laid.
    if (pLanding.tile.Type().lava) return world().explosionLayer->explodeBomb(pLanding.tile);
    placeBomb(pLanding, false);
}

void bomb(const Landing& pLanding) {
    if (pLanding.power.blast) smallBlast(pLanding, SMALL_BOMB_RADIUS, *pLanding.power.blast, {0.45f, 0.6f});
}

void grenade(const Landing& pLanding) {
    smallBlast(pLanding, GRENADE_RADIUS, *TerraformPreset::grenade, {0.1f, 0.15f});
}

void napalm(const Landing& pLanding) {
    pLanding.play("explosion small");
    shakeView();
    world().stackEffects->spawnNapalmFlash(pLanding.tile, pLanding.power.id);
    world().stackEffects->get("explosionSmall").spawnAtRandomScale(pLanding.tile, BOMB_EFFECT_OFFSET, 0.15f, 0.3f);
}

void atomicBomb(const Landing& pLanding) {
    shakeView();
    pLanding.play("explosion medium");
    world().stackEffects->spawnNukeFlash(pLanding.tile, pLanding.power.id);
}

void czarBomba(const Landing& pLanding) {
    pLanding.play("explosion big");
    world().stackEffects->spawnNukeFlash(pLanding.tile, pLanding.power.id);
    shakeView();
}

void antimatter(const Landing& pLanding) {
    shakeView();
    world().stackEffects->spawnAntimatterEffect(pLanding.tile);
}

/// The living creatures within reach of the landing.
template <class Action>
void forEachNear(WorldTile& pTile, Action pAction) {
    // Borrowed for its memory: a landing that one of these sets off finds it gone, and makes its own.
    static std::vector<BaseSimObject*> spare;
    std::vector<BaseSimObject*> found = std::exchange(spare, {});
    world().getObjects(pTile, AREA_RADIUS, MapObjectType::Actor, found);
    for (BaseSimObject* object : found) {
        if (Actor* actor = object->asActor()) pAction(*actor);
    }
    // Given back with its capacity. If a landing set off by pAction has given back a list of its
    // own meanwhile, this one takes its place.
    spare = std::move(found);
}

void shakeWhite(Actor& pActor) {
    pActor.startShake(0.3f, 0.1f, true, true);
    pActor.startColorEffect(Flash::White);
}

/// A trait that is new changes the stats at once.
bool gainTrait(Actor& pActor, Trait pTrait) {
    if (!pActor.addTrait(pTrait)) return false;
    // Done before returning, since checkBlessing heals up to curStats.health and has to see the
    // value with the new trait in it.
    pActor.updateStats();
    return true;
}

void checkMadness(WorldTile& pTile) {
    forEachNear(pTile, [](Actor& pActor) { pActor.addTrait(Trait::madness); });
}

void checkCurse(WorldTile& pTile) {
    forEachNear(pTile, [](Actor& pActor) {
        gainTrait(pActor, Trait::cursed);
        pActor.removeTrait(Trait::blessed);
        shakeWhite(pActor);
    });
}

void checkBlessing(WorldTile& pTile) {
    forEachNear(pTile, [](Actor& pActor) {
        if (gainTrait(pActor, Trait::blessed)) pActor.restoreHealth(pActor.curStats.health);
        pActor.removeTrait(Trait::cursed);
        shakeWhite(pActor);
    });
}

void checkZombieInfection(WorldTile& pTile) {
    forEachNear(pTile, [](Actor& pActor) {
        // What cannot turn, or has turned already, is passed over without a shake. The others get
        // the infected trait, not the zombie one.
        if (!pActor.stats->canTurnIntoZombie || pActor.haveTrait(Trait::zombie)) return;
        pActor.addTrait(Trait::infected);
        shakeWhite(pActor);
    });
}

void checkPlague(WorldTile& pTile) {
    forEachNear(pTile, [](Actor& pActor) {
        pActor.addTrait(Trait::plague);
        // Asked of the creature instead of taken from addTrait, so one that already had the plague
        // shakes too, and one that did not take the trait does not.
        if (pActor.haveTrait(Trait::plague)) shakeWhite(pActor);
    });
}

void checkBloodRain(WorldTile& pTile) {
    forEachNear(pTile, [](Actor& pActor) {
        if (!pActor.isAlive()) return;
        pActor.restoreHealth(BLOOD_RAIN_HEALING);
        shakeWhite(pActor);
    });
}

City* cityOf(const WorldTile& pTile) {
    return pTile.zone->city.get();
}

void friendship(const Landing& pLanding) {
    Tornado::shrinkTornados(pLanding.tile);
    City* city = cityOf(pLanding.tile);
    if (city && city->kingdom) world().kingdoms->diplomacyManager.eventFriendship(*city->kingdom);
}

void spite(const Landing& pLanding) {
    Tornado::growTornados(pLanding.tile);
    City* city = cityOf(pLanding.tile);
    if (city && city->kingdom) world().kingdoms->diplomacyManager.eventSpite(*city->kingdom);
}

void inspiration(const Landing& pLanding) {
    Tornado::growTornados(pLanding.tile);
    City* city = cityOf(pLanding.tile);
    if (!city || !city->kingdom) return;
    const Kingdom& kingdom = *city->kingdom;
    // A kingdom of one city is left alone, and so is a capital: of three cities, the two others
    // can be inspired. The tornados have grown by then in any case.
    if (kingdom.cities.size() != 1 && kingdom.capital.get() != city) city->useInspire();
}

// pTimeout belongs to the layer, so one seed holds up all the others for 0.01 seconds: of several
// that land in the same update, the first acts and the rest are spent for nothing.
void seeds(const Landing& pLanding, float& pTimeout) {
    if (pTimeout > 0) return;
    WorldTile& tile = pLanding.tile;
    if (&tile.Type() == TileTypeShortcut::field && !tile.building) {
        placeBuilding("0wheat", tile, false, false);
    } else if (tile.Type().canGrowGreens) {
        world().growGreens(tile);
    } else {
        world().tryGrowTree(tile, false, true, false);
    }
    pTimeout = SEED_TIMEOUT;
}

/// The building gets up and walks, looking as it did.
void comeAlive(Building& pBuilding, std::string_view pSpecies) {
    Actor* creature = world().createNewUnit(pSpecies, pBuilding.currentTile);
    if (!creature) return;
    creature->spriteRenderer.sprite = pBuilding.spriteRenderer.sprite;
    pBuilding.completeRemoveBuilding();
    creature->startColorEffect(Flash::White);
}

/// Walks the list from its start; a building that comes alive leaves it, so the walk stays where it is. One that
/// does not is passed over.
template <class Wakes>
void wakeAll(std::vector<Building*>& pList, std::string_view pSpecies, Wakes pWakes) {
    for (size_t i = 0; i < pList.size();) {
        Building* building = pList[i];
        if (!building || !building->isAlive() || !pWakes(*building)) {
            ++i;
            continue;
        }
        // comeAlive does not report success, so the length tells. With three in the list and the
        // first one woken, two are left and index 0 already names the next.
        const size_t before = pList.size();
        comeAlive(*building, pSpecies);
        if (pList.size() == before) ++i;
    }
}

void checkLivingPlants(TileZone& pZone) {
    wakeAll(pZone.trees, "livingPlants", [](const Building& pTree) { return !pTree.chopped; });
    wakeAll(pZone.wheat, "livingPlants", [](const Building& pWheat) { return pWheat.stats->name == "4wheat"; });
    wakeAll(pZone.food, "livingPlants", [](const Building& pFood) { return !pFood.isRuin(); });
}

void checkLivingHouse(TileZone& pZone) {
    wakeAll(pZone.buildings, "livingHouse", [](const Building& pHouse) {
        return !pHouse.isRuin() && !pHouse.data.underConstruction && pHouse.stats->canBeLiving;
    });
}

void land(const Landing& pLanding, float& pSeedTimeout) {
    WorldTile& tile = pLanding.tile;
    // There is no default, so an effect without a case does nothing. Only Seeds uses the timer.
    switch (pLanding.power.landingEffect) {
    case LandingEffect::None: return;
    case LandingEffect::Rain: return rain(pLanding);
    case LandingEffect::Snow: return snow(pLanding);
    case LandingEffect::Lava: return lava(pLanding);
    case LandingEffect::Acid: return acid(pLanding);
    case LandingEffect::Fire: return fire(pLanding);
    case LandingEffect::Seeds: return seeds(pLanding, pSeedTimeout);
    case LandingEffect::FruitBush: return fruitBush(pLanding);
    case LandingEffect::Deposit: return deposit(pLanding);
    case LandingEffect::Tnt: return tnt(pLanding, true);
    case LandingEffect::Fireworks: return tnt(pLanding, false);
    case LandingEffect::WaterBomb: return waterBomb(pLanding);
    case LandingEffect::Landmine: return landmine(pLanding);
    case LandingEffect::Bomb: return bomb(pLanding);
    case LandingEffect::Grenade: return grenade(pLanding);
    case LandingEffect::NapalmBomb: return napalm(pLanding);
    case LandingEffect::AtomicBomb: return atomicBomb(pLanding);
    case LandingEffect::CzarBomba: return czarBomba(pLanding);
    case LandingEffect::AntimatterBomb: return antimatter(pLanding);
    case LandingEffect::Madness: checkMadness(tile); return Tornado::growTornados(tile);
    case LandingEffect::Curse: checkCurse(tile); return Tornado::growTornados(tile);
    case LandingEffect::ZombieInfection: checkZombieInfection(tile); return Tornado::growTornados(tile);
    case LandingEffect::Plague: checkPlague(tile); return Tornado::growTornados(tile);
    case LandingEffect::Blessing: checkBlessing(tile); return Tornado::shrinkTornados(tile);
    case LandingEffect::BloodRain: checkBloodRain(tile); return Tornado::shrinkTornados(tile);
    case LandingEffect::Friendship: return friendship(pLanding);
    case LandingEffect::Spite: return spite(pLanding);
    case LandingEffect::Inspiration: return inspiration(pLanding);
    case LandingEffect::LivingPlants: return checkLivingPlants(*tile.zone);
    case LandingEffect::LivingHouse: return checkLivingHouse(*tile.zone);
    }
}

/// The powers whose pixels may be thrown up as well as dropped.
constexpr std::array<std::string_view, 8> BURST_POWERS{"lava",      "snow", "rain",      "fire",
                                                       "fireworks", "tnt",  "tnt_timed", "acid"};

bool isBurstPower(std::string_view pType) {
    return std::find(BURST_POWERS.begin(), BURST_POWERS.end(), pType) != BURST_POWERS.end();
}

} // namespace

// Readies the pixel for a new flight from pTile. Either pointer may be null: a power decides
// height, speed and sound, a tile type is what the pixel is made of. Colour, scale and
// createGround are left to GetObject and the spawn methods.
void FallingPixel::launch(WorldTile& pTile, const GodPower* pPower, const TileType* pTileType, float pZDropHeight,
                          bool pSoundOn) {
    if (pPower && pSoundOn) {
        const LandingEffect landing = pPower->landingEffect;
        if (landing == LandingEffect::Fire) Sfx::play("fallingFire");
        if (landing == LandingEffect::AtomicBomb || landing == LandingEffect::CzarBomba) Sfx::play("bomb fall");
    }
    if (pPower && pPower->landingEffect == LandingEffect::Bomb) {
        Sfx::play("bomb fall");
        // Counted when the bomb is let go, not when it lands. From the thousandth on, each further
        // bomb asks for the achievement again.
        ++GameStats::data.bombsDropped;
        if (GameStats::data.bombsDropped.value >= MANY_BOMBS) Achievements::unlock("achievementManyBombs");
    }
    forcedTileType = pTileType;
    // The landing is silent unless the caller sets this after launch, as spawn does; pSoundOn is
    // not stored here.
    soundOn = false;
    bounce = true;
    forceVector = {};
    initHeight = 0;
    tile = &pTile;
    godPower = pPower;
    if (pPower) {
        height = std::trunc(Toolbox::randomFloat(pPower->fallingHeight.x, pPower->fallingHeight.y));
        fallingSpeed = pPower->fallingSpeed;
        if (pPower->landingEffect == LandingEffect::Lava) bounce = false;
    } else {
        height = 0;
    }
    if (pTileType && pTileType->lava) bounce = false;
    // -1 stands for no height given and keeps the one chosen above; any other value, 0 included,
    // replaces it.
    if (pZDropHeight != -1) height = pZDropHeight;
    position = {static_cast<float>(pTile.x) + 0.5f, static_cast<float>(pTile.y) + 0.5f};
}

FallingPixels::FallingPixels() = default;
FallingPixels::~FallingPixels() = default;

// instances owns the pixels, while active and pool only point at them, and a pixel is in one of
// those two at a time. The pool gives back the one freed last with the values of its last flight,
// so whatever is not reset here must be set by launch or the spawn method.
FallingPixel& FallingPixels::GetObject() {
    FallingPixel* pixel = nullptr;
    if (pool.empty()) {
        pixel = instances.emplace_back(std::make_unique<FallingPixel>()).get();
    } else {
        pixel = pool.back();
        pool.pop_back();
    }
    pixel->forcedTileType = nullptr;
    pixel->createGround = true;
    pixel->scale = 1;
    pixel->fallingSpeed = 1;
    active.push_back(pixel);
    return *pixel;
}

// The pixel must be active. Freed twice, it would stand in the pool twice and then be handed out
// for two flights at once.
void FallingPixels::killObject(FallingPixel& pPixel) {
    pool.push_back(&pPixel);
    std::erase(active, &pPixel);
}

void FallingPixels::clear() {
    while (!active.empty()) killObject(*active.front());
    // Otherwise a seed that landed just before would hold up the first seeds afterwards.
    timeout_timer = 0;
}

FallingPixel& FallingPixels::spawn(WorldTile& pTile, const GodPower& pPower, float zHeight, bool pSoundOn) {
    FallingPixel& pixel = GetObject();
    pixel.color = pPower.fallingPixelColor;
    pixel.launch(pTile, &pPower, nullptr, zHeight, pSoundOn);
    pixel.soundOn = pSoundOn;
    return pixel;
}

// Throws a pixel up from pTile in a random direction. A pForce of 1 gives sideways forces from
// -0.6 to 0.6 along each axis, and a pForceZ of 1 an upward force between 2 and 4.
FallingPixel& FallingPixels::spawnBurstPixel(WorldTile& pTile, std::string_view pType, float pForce, float pForceZ,
                                             bool pCreateGround, float pStartZ, bool pSound, float pScale) {
    FallingPixel& pixel = GetObject();
    pixel.createGround = pCreateGround;
    const GodPower* power = isBurstPower(pType) ? AssetManager::powers.get(pType) : nullptr;
    if (power) {
        pixel.color = power->fallingPixelColor;
        pixel.launch(pTile, power, nullptr, -1, pSound);
    } else {
        // Whatever names neither a power nor a tile type flies as sand.
        const TileType* type = TileType::get(pType);
        if (!type) type = TileTypeShortcut::sand;
        pixel.color = Color(type->color);
        pixel.launch(pTile, nullptr, type, -1, pSound);
    }
    if (pScale != -1) pixel.scale = pScale;
    // Set after launch, since a power has just chosen a height and speed of its own; a thrown
    // pixel starts at pStartZ and falls at the common rate.
    pixel.height = pStartZ;
    pixel.fallingSpeed = 1;
    const float fx = Toolbox::randomFloat(-pForce, pForce);
    const float fy = Toolbox::randomFloat(-pForce, pForce);
    const float fz = Toolbox::randomFloat(pForceZ, 2 * pForceZ);
    pixel.forceVector = {BURST_SPREAD * fx, BURST_SPREAD * fy, BURST_LIFT * fz};
    // Not a height but the upward force of the throw, kept because force.z itself wears away in
    // flight and step needs it for the bounce.
    pixel.initHeight = BURST_LIFT * fz;
    return pixel;
}

// Tears a bit out of pTile. The type chosen here gives the colour and also decides in landPixel
// what happens to the ground; a tile that is neither liquid nor ground counts as sand.
FallingPixel& FallingPixels::spawnPixel(WorldTile& pTile, const WorldTile& pCenterTile) {
    const TileType& own = pTile.Type();
    const TileType* type = TileTypeShortcut::sand;
    if (own.liquid) {
        type = TileTypeShortcut::shallow_waters;
    } else if (own.layerType == TileLayerType::Ground) {
        type = &own;
    }
    FallingPixel& pixel = GetObject();
    Color color(type->color);
    color.g += DEBRIS_TINT;
    color.b += DEBRIS_TINT;
    color.a += DEBRIS_TINT;
    pixel.color = color;
    pixel.launch(pTile, nullptr, type, -1, false);
    const float force = Toolbox::randomFloat(DEBRIS_FORCE.x, DEBRIS_FORCE.y);
    const float angle = Toolbox::getAngle(static_cast<float>(pTile.x), static_cast<float>(pTile.y),
                                          static_cast<float>(pCenterTile.x), static_cast<float>(pCenterTile.y));
    const float lift = Toolbox::randomFloat(DEBRIS_LIFT.x, DEBRIS_LIFT.y);
    // The minus signs turn the angle round by half a circle: force 1 at angle 0 gives x = -0.6 and
    // y = 0.
    pixel.forceVector = {-BURST_SPREAD * force * std::cos(angle), -BURST_SPREAD * force * std::sin(angle),
                         BURST_LIFT * lift};
    pixel.initHeight = BURST_LIFT * lift;
    return pixel;
}

// The argument is ignored. The seed timer runs on Time::deltaTime, while the pixels get the same
// fixed step at each call, so their speed depends on how often this is called.
void FallingPixels::update(float) {
    if (timeout_timer > 0) timeout_timer -= Time::deltaTime;
    const float pixelStep = PIXEL_TIME * Time::FIXED_STEP;
    // By index: a landing leaves the list at once, and so the pixel after it waits for the next pass.
    for (size_t i = 0; i < active.size(); ++i) step(*active[i], pixelStep);
}

// Returns true once the pixel has landed; by then it has been freed and may already be flying
// again as another.
bool FallingPixels::step(FallingPixel& pPixel, float pStep) {
    Vec3& force = pPixel.forceVector;
    // A pixel that was only dropped has no force, skips this and gets no gravity either; it comes
    // down by the steady fall below.
    if (force != Vec3(0)) {
        pPixel.position.x += FORCE_SPEED * pStep * force.x;
        pPixel.position.y += FORCE_SPEED * pStep * force.y;
        pPixel.height += FORCE_SPEED * pStep * force.z;
        force.z -= GRAVITY * pStep;
    }

    // The steady fall comes on top of any throw, and large pixels fall faster: with pStep 0.01 and
    // speed 1 the fall is 0.5, and a scale of 2 makes it 1.
    float fall = FALL_SPEED * pStep;
    if (pPixel.godPower) fall *= pPixel.fallingSpeed;
    if (pPixel.height < 0) fall = 0;
    pPixel.height -= fall * pPixel.scale;
    // On about half the steps the pixel strays by its own width to the left or right, so it can
    // land on another tile than the one it was aimed at.
    if (fall > 0 && pPixel.godPower && pPixel.godPower->fallingRandomXMove && Toolbox::randomBool()) {
        pPixel.position.x += Toolbox::randomBool() ? -pPixel.scale : pPixel.scale;
    }
    // The second test keeps a pixel in the air that starts or bounces at height 0 and is still
    // going up.
    if (pPixel.height > 0 || force.z > 0) return false;

    // Still on its way down, it touches the ground where it is seen, a hair below where it stands.
    const float seenY = force.z < 0 ? pPixel.position.y + pPixel.height : pPixel.position.y;
    pPixel.height = 0;
    // May be null; such a pixel does not bounce, and landPixel only puts it back in the pool.
    pPixel.tile = world().GetTile(static_cast<int>(pPixel.position.x), static_cast<int>(seenY));
    // A dropped pixel has force 0 and so lands at the first touch, as does one that meets liquid.
    if (pPixel.tile && !pPixel.tile->Type().liquid && pPixel.bounce && std::abs(force.z) > LEAST_BOUNCE) {
        force.x *= BOUNCE_KEEPS;
        force.y *= BOUNCE_KEEPS;
        // The new lift comes from the stored one, not from the speed of impact: thrown with 3, the
        // pixel rises with 2.1, then with 1.47, and so on down.
        force.z = BOUNCE_KEEPS * pPixel.initHeight;
        pPixel.initHeight *= BOUNCE_KEEPS;
        return false;
    }
    landPixel(pPixel);
    return true;
}

void FallingPixels::landPixel(FallingPixel& pPixel) {
    // Copied first: the landing may throw this very pixel again.
    WorldTile* tile = pPixel.tile;
    const GodPower* power = pPixel.godPower;
    const TileType* stuff = pPixel.forcedTileType;
    const bool createGround = pPixel.createGround;
    const bool soundOn = pPixel.soundOn;
    // Freed before anything else happens, so that a landing that spawns pixels finds pool and
    // active in order. From here on only the copies may be used.
    killObject(pPixel);
    if (!tile) return;

    world().flashEffects->flashPixel(*tile, LANDING_FLASH, ColorType::White);
    // Solid stuff puts the tile's decreaseTo type in its place, if it has one. Pixels from the
    // spawn methods carry either stuff or a power, so for them this and the call of land do not
    // both happen.
    if (stuff && !stuff->liquid && createGround) {
        if (const TileType* lower = tile->Type().decreaseTo) {
            world().terraformTile2(*tile, *lower, *TerraformPreset::destroy);
        }
    } else if (stuff && stuff->liquid && tile->Type().canBeFilled) {
        world().setWater(*tile);
    }
    if (power) land({*tile, *power, soundOn}, timeout_timer);
}

void FallingPixels::draw(SpriteBatch& pBatch) const {
    if (active.empty()) return;
    pBatch.addCustom(SortingLayer::Effects, 1, [this](const Camera& pCamera) {
        const Rect view = pCamera.visibleRect();
        for (const FallingPixel* pixel : active) {
            // Height is added to y: a pixel over (3.5, 4.5) at height 10 and scale 1 covers x from
            // 3 to 4 and y from 14.5 to 15.5.
            const Rect square{pixel->position.x - pixel->scale / 2, pixel->position.y + pixel->height, pixel->scale,
                              pixel->scale};
            if (square.overlaps(view)) Renderer::fillRect(pCamera.worldToScreen(square), pixel->color);
        }
    });
}
