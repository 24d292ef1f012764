// The world: it owns the tiles, the objects on them and the systems that work on them, and steps them all once a frame.
// Its operations are defined by topic, each in the folder that owns the topic.
#pragma once

#include "platform/core/Math.h"
#include "world/CreatureList.h"
#include "world/MapStats.h"
#include "world/tiles/WorldTile.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class AStarFinder;
class Actor;
class AwakeBuildings;
class BaseSimObject;
class Bloom;
class Building;
class BurnedTilesLayer;
class City;
class CityPlaceFinder;
class CloudController;
class ConwayLife;
class DebugLayer;
class DebugMessage;
class DebugLayerCursor;
class Earthquake;
class EffectDivineLight;
class ExplosionsEffects;
class FallingPixels;
class FireLayer;
class GlowParticles;
class GreyGooLayer;
class Heat;
class HeatRayEffect;
class IslandsCalculator;
class Kingdom;
class MapNamesManager;
class KingdomManager;
class LavaLayer;
class Meteorite;
class MapBorder;
class MapChunkManager;
class MapLayer;
class MoveCamera;
class PathFindingVisualiser;
class PixelFlashEffects;
class QualityChanger;
class RoadsCalculator;
class PrintLibrary;
class PowerActionsModule;
class TileMover;
class RegionPathFinder;
class StackEffects;
class UnitLayer;
class UnitZones;
class WaveController;
class WorldBehaviours;
class WorldLog;
class WorldRenderer;
class WorldTilemap;
class ZoneCalculator;
class ZonesInfo;
struct ActorData;
struct ActorStats;
struct BrushData;
struct BuildingAsset;
struct BuildingData;
struct BuildingFundament;
struct CityData;
struct GodPower;
struct PathOptions;
struct Race;
struct TerraformOptions;
struct WorldLaws;
enum class AttackType;
enum class BrushEffect;
enum class MapObjectType : uint8_t;

class MapBox {
public:
    /// There is one world at a time, reached through `world()`. It has no tiles until a map is made or loaded.
    MapBox();
    ~MapBox();

    static inline MapBox* instance = nullptr;
    /// In tiles.
    static inline int width = 0;
    static inline int height = 0;

    // The frame (world/MapBox.cpp).
    void update();
    /// By the player or by an open window. The world goes on stepping: whatever must stand still asks.
    bool isPaused() const { return _isPaused; }

    // The grid (world/tiles).
    /// Nothing outside the map.
    WorldTile* GetTile(int pX, int pY) {
        return pX >= 0 && pY >= 0 && pX < width && pY < height ? &GetTileSimple(pX, pY) : nullptr;
    }
    WorldTile& GetTileSimple(int pX, int pY) { return tilesList[pY * width + pX]; }
    /// Ends the world and begins an empty ocean of that size, in map blocks. It stands still until `finishMakingWorld`.
    void setMapSize(int pWidth, int pHeight);
    /// Ends the world: no object is left, every tile is empty deep ocean in new zones and chunks, and nothing anywhere
    /// names a tile, zone, region or object of the old one. It stands still until `finishMakingWorld`.
    void clearWorld();

    // Tile changes (world/tiles).
    /// The one way in which the running world changes a tile's type.
    void terraformTile2(WorldTile& pTile, const TileType& pNewType, const TerraformOptions& pOptions);
    void increaseTile(WorldTile& pTile);
    void decreaseTile(WorldTile& pTile);
    void freezeTile(WorldTile& pTile);
    void unfreezeTile(WorldTile& pTile);
    void growGreens(WorldTile& pTile);
    /// Queues the tile for the redraw, and the tiles above and below it unless `pCorners` is set.
    void setTileDirty(WorldTile& pTile, bool pCorners = false);
    /// Has the dirty tiles redrawn at the end of this very frame.
    void makeTileChanged() { redrawTimer = -1; }

    // Paths (world/paths).
    /// Between two islands a land path is just its two ends.
    bool calcPath(WorldTile& pFrom, WorldTile& pTarget, std::vector<WorldTile*>& pPath, const PathOptions& pOptions);

    // New worlds (world/generation).
    void startTheGame();
    void generateNewMap(std::string_view pType);
    /// The same, behind the screen transition.
    void clickGenerateNewMap(std::string_view pType);
    void finishMakingWorld();
    /// Without a template, the tile's type chooses what grows.
    void tryGrowTree(WorldTile& pTile, bool pOnStart = false, bool pSfx = false, bool pRandomChance = true,
                     const BuildingAsset* pTemplate = nullptr);

    // Tile processes (world/processes).
    /// Sorts a redrawn tile into or out of the water, soil and fire processes.
    void checkBehaviours(WorldTile& pTile);

    // Buildings (civilisation/buildings).
    /// Nothing only when `pCheckForBuild` finds no room. With `pData` the building continues a saved one.
    Building* addBuilding(const BuildingAsset& pTemplate, WorldTile& pTile, const BuildingData* pData = nullptr,
                          bool pCheckForBuild = false, bool pSfx = false);
    bool canBuildFrom(WorldTile& pTile, const BuildingAsset& pTemplate, const City* pCity = nullptr);
    /// Counted from the footprint's lower left corner; nothing outside the map.
    WorldTile* getFootprintTile(const WorldTile& pMain, const BuildingFundament& pFootprint, int pColumn, int pRow);
    /// The last step of `Building::completeRemoveBuilding`.
    void removeBuilding(Building& pBuilding);
    /// The tile's zone leaves its city if none of the city's buildings stands in it.
    void checkCityZone(WorldTile& pTile);

    // Saved worlds (persistence/saves).
    /// The first in the world's list with that saved id, or nothing.
    Building* getBuildingByID(std::string_view pID);
    Actor* getActorByID(std::string_view pID);
    City* getCityByID(std::string_view pID);
    /// Places a saved building, and gives it to the city that its record names, which the caller has found (or
    /// nothing). Nothing happens for a place outside the map.
    void loadBuilding(const BuildingData& pData, City* pCity);
    /// A saved creature on its tile, in the city that its record names (or none). Nothing for a species that the
    /// table lacks.
    Actor* spawnAndLoadUnit(std::string_view pStatsID, const ActorData& pSaveData, WorldTile& pTile, City* pCity);

    // Cities (civilisation/cities).
    City* buildNewCity(TileZone& pZone, const CityData* pData, const Race& pRace, bool pLoad = false,
                       Kingdom* pKingdom = nullptr);
    void destroyCity(City& pCity);
    bool goodForCity(const TileZone& pZone) const;
    City* getEmptyCity(const WorldTile& pTile, const Race& pRace);
    void createRoad(WorldTile& pTile);

    // Creatures (creatures).
    /// Nothing for a template, an unknown species or no tile. With `pData` the creature continues a saved one.
    Actor* createNewUnit(std::string_view pStatsID, WorldTile* pTile, float pZHeight = 0,
                         const ActorData* pData = nullptr);
    void destroyActor(Actor& pActor);
    void turnIntoZombie(Actor& pActor);
    Actor* findPartner(const Actor& pActor);
    void stopAttacksFor(bool pMonsters);

    // Fights (creatures/combat).
    /// The living objects in the tile's chunk and the four beside it; a radius of 0 is no limit. The list is the
    /// caller's, since acting on one object may well search again.
    void getObjects(const WorldTile& pTile, int pRadius, MapObjectType pType, std::vector<BaseSimObject*>& pFound);
    /// True when something was struck.
    bool newAttack(Actor& pByWho, Vec3 pPosition, WorldTile* pTile, BaseSimObject* pTarget);

    // Using a power (powers).
    /// At the pointer. No power means the selected one.
    void Clicked(int pChange, const GodPower* pPower = nullptr);
    /// One use at that tile, and for a power that draws lines as many as close the gap to the stroke's last.
    void strokeTo(Vec2i pPos, int pChange, const GodPower& pPower);
    /// No brush means the selected one.
    void Clicked(Vec2i pPos, int pChange, const GodPower* pPower = nullptr, BrushData* pBrush = nullptr);
    /// `pTileType` is what `BrushEffect::Tile` paints. A power adds its flash, its clearing and its dropped pixels.
    void drawWithBrush(Vec2i pPos, BrushData& pBrush, int pValue, BrushEffect pEffect,
                       const TileType* pTileType = nullptr, const GodPower* pPower = nullptr);
    void checkEmptyClick();
    void highlightCursor(const GodPower& pPower);
    void specialPowerAction(const GodPower* pPower);
    bool isSelectedPower(std::string_view pPowerID) const;
    bool showCityZones() const;
    bool showCityNames() const;

    // What powers do to one tile (powers).
    void tryRemoveTornadoFromTile(WorldTile& pTile);
    void removeWater(WorldTile& pTile);
    void setWater(WorldTile& pTile);
    void removeGreens(WorldTile& pTile);
    void removeLifeFromTile(WorldTile& pTile);

    // Damage (powers/WorldDamage.cpp, powers/Lightning.cpp, powers/Meteorite.cpp).
    /// Shakes the view, pushes and hurts the creatures around the tile, then damages every tile of the circle.
    void damageWorld(WorldTile& pTile, int pRadius, const TerraformOptions& pOptions);
    /// The tiles' half of a blast.
    void applyTileDamage(WorldTile& pTargetTile, float pRadius, const TerraformOptions& pOptions);
    /// One tile of a blast, `pDist` from its centre. A radius of 0 or less explodes nothing.
    void explodeTile(WorldTile& pTile, float pDist, float pRadius, WorldTile& pExplosionCenter,
                     const TerraformOptions& pOptions);
    /// A power spares what it may not kill by drawing; with `removeTornado` it ends tornadoes.
    void checkKillRange(Vec2i pPos, int pRadius, AttackType pType, const GodPower* pPower = nullptr);
    void applyForce(WorldTile& pTile, int pRadius, float pSpeedForce, bool pForceOut = true, bool pUseOnNature = false,
                    int pDamage = 0, std::span<const std::string> pIgnoreKingdoms = {}, Actor* pByActor = nullptr);
    /// The radius leaves the flash as it is.
    void spawnFlash(WorldTile& pTile, int pRadius);
    void spawnLightning(WorldTile& pTile, int pRadius);
    /// What a strike does to one tile: it boils water away, cracks hot lava and wakes volcanoes and geysers.
    void applyLightningEffect(WorldTile& pTile);
    void spawnMeteorite(WorldTile& pTile, const GodPower* pPower = nullptr);

    // The picture, the camera and the pointer (render).
    void RedrawMap();
    void centerCamera();
    /// Each closes the windows and zooms in on its subject.
    void locatePosition(Vec2 pPoint);
    void startShake(float pDuration, float pInterval, float pIntensity, bool pShakeX = true, bool pShakeY = true);
    /// The player is drawing or dragging, or the earth quakes.
    bool isActionHappening() const;
    /// A window is open or sliding.
    bool isGameplayControlsLocked() const;
    WorldTile* getMouseTilePos();
    /// Seconds that the right button has been held, for the developers' panel.
    float rightClickTime() const { return rightClickTimer; }

    /// The simulation step of this frame, in seconds.
    float elapsed = 0;
    MapStats mapStats;
    /// Rises with every world cleared away, so that what was read from one world knows when that world is gone.
    int worldsMade = 0;
    const Vec2 wind_direction{-0.1f, 0.2f};

    /// By tile id.
    std::vector<WorldTile> tilesList;
    /// Waiting for the redraw.
    std::vector<WorldTile*> tilesDirty;

    // These lists change while they are walked: walk them by index, against their live size, and the creatures with
    // a `CreatureWalk`.
    std::vector<std::unique_ptr<City>> citiesList;
    CreatureList creaturesList;
    std::vector<std::unique_ptr<Building>> buildingsList;

    // What follows from the tiles.
    std::unique_ptr<ZoneCalculator> zoneCalculator;
    std::unique_ptr<MapChunkManager> mapChunkManager;
    std::unique_ptr<IslandsCalculator> islandsCalculator;
    std::unique_ptr<UnitZones> unitZones;
    std::unique_ptr<AStarFinder> tilePathFinder;
    std::unique_ptr<RegionPathFinder> regionPathFinder;

    // What changes the land by itself.
    std::unique_ptr<WorldBehaviours> behaviours;
    bool updateWorldBehaviours = true;
    std::unique_ptr<Heat> heat;
    std::unique_ptr<LavaLayer> lavaLayer;
    std::unique_ptr<RoadsCalculator> roadsCalculator;
    std::unique_ptr<GreyGooLayer> greyGooLayer;

    // Civilisation.
    std::unique_ptr<WorldLaws> worldLaws;
    std::unique_ptr<WorldLog> worldLog;
    std::unique_ptr<KingdomManager> kingdoms;
    std::unique_ptr<AwakeBuildings> awakeBuildings;
    std::unique_ptr<CityPlaceFinder> cityPlaceFinder;

    // Powers and effects.
    std::unique_ptr<StackEffects> stackEffects;
    std::unique_ptr<CloudController> cloudController;
    std::unique_ptr<WaveController> waveController;
    std::unique_ptr<PrintLibrary> printLibrary;
    std::unique_ptr<Earthquake> earthquakeManager;
    std::unique_ptr<HeatRayEffect> heatRayFx;
    std::unique_ptr<EffectDivineLight> fxDivineLight;
    /// The magnet.
    std::unique_ptr<PowerActionsModule> powerActions;
    /// The vortex.
    std::unique_ptr<TileMover> tileMover;
    std::unique_ptr<FallingPixels> fallingPixels;
    /// Those still falling; each leaves the list when it strikes.
    std::vector<std::unique_ptr<Meteorite>> meteorites;
    /// Counts the debris of one blast or drawing.
    int pixelLimit = 0;

    // The picture.
    /// In the order of their steps. Those that others paint on have a name as well.
    std::vector<std::unique_ptr<MapLayer>> mapLayers;
    /// The zoomed-out map, which is also a save's preview.
    MapLayer* worldLayer = nullptr;
    UnitLayer* unitLayer = nullptr;
    MapLayer* zoneLayer = nullptr;
    FireLayer* fireLayer = nullptr;
    ExplosionsEffects* explosionLayer = nullptr;
    BurnedTilesLayer* burnedLayer = nullptr;
    ConwayLife* conwayLayer = nullptr;
    PixelFlashEffects* flashEffects = nullptr;
    DebugLayer* debugLayer = nullptr;
    DebugLayerCursor* debugLayerCursor = nullptr;
    PathFindingVisualiser* pathVisualiser = nullptr;
    std::unique_ptr<WorldTilemap> tilemap;
    std::unique_ptr<QualityChanger> qualityChanger;
    std::unique_ptr<Bloom> bloom;
    std::unique_ptr<MapBorder> mapBorder;
    std::unique_ptr<GlowParticles> particlesFire;
    std::unique_ptr<GlowParticles> particlesSmoke;
    std::unique_ptr<MoveCamera> moveCamera;
    std::unique_ptr<MapNamesManager> mapNames;
    std::unique_ptr<DebugMessage> debugMessage;
    std::unique_ptr<ZonesInfo> zonesInfo;
    std::unique_ptr<WorldRenderer> renderer;
    /// The tiles of the last redraw.
    int dirtyTilesLast = 0;

    // The pointer.
    /// Seconds for which the map still ignores it, after a window has closed.
    float controlsLockTimer = 0;
    /// How long the one finger has been down.
    float touchTimer = 0;
    /// Until every finger is lifted, the touch belongs to the camera, or to a power or the interface.
    bool alreadyUsedZoom = false;
    bool alreadyUsedPower = false;
    /// The stroke that is being drawn: where it last was, whether it has just begun, and on what.
    static constexpr Vec2i NO_CLICK{-1, -1};
    Vec2i lastClick = NO_CLICK;
    bool firstClick = true;
    const TileType* firstPressedType = nullptr;
    float timerSpawnPixels = 0;

private:
    void joinSavedCity(Actor& pActor, City* pCity);
    void showSavedBuildingSprite(Actor& pActor, std::string_view pSpriteName);
    void updateClock();
    void updateObjectAge();
    void countDownToOnlineServices();
    void simulate();
    void updateMapLayers();
    void updateCities();
    void updateActors();
    void updateBuildings();
    void updateRedraw();
    void updateMeteorites();
    void forgetSelections();
    void destroyObjects();
    void clearModules();
    void createTiles();
    /// Every tile back to empty deep ocean, in zones and chunks made anew.
    void resetTiles();

    // The picture and the pointer (render).
    void createPicture();
    void preparePicture();
    void updatePicture();
    void clearPicture();
    template <class Layer, class... Arguments>
    Layer* addLayer(Arguments... pArguments) {
        return static_cast<Layer*>(mapLayers.emplace_back(std::make_unique<Layer>(pArguments...)).get());
    }
    void updateControls();
    bool touchReachesMap();
    bool inspectOnRightClick();
    void usePowerAtPointer(const GodPower& pPower);

    float rightClickTimer = 0;
    bool touchBeganOnUI = false;

    bool _isPaused = false;
    float redrawTimer = 0;
    float servicesInitTimeOut = 3;
};

inline MapBox& world() {
    return *MapBox::instance;
}
