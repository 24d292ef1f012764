// Everything that stands on the map and is no creature: houses, trees, crops, deposits, hives, towers and ruins.
// `MapBox::addBuilding` places them. The operations are defined by topic, in the files named beside each group.
#pragma once

#include "assets/buildings/BuildingAsset.h"
#include "civilisation/buildings/BaseBuildingComponent.h"
#include "civilisation/buildings/BuildingData.h"
#include "platform/scene/Tween.h"
#include "render/SpriteAnimation.h"
#include "world/Globals.h"
#include "world/WorldTimer.h"
#include "world/objects/BaseSimObject.h"

#include <memory>
#include <vector>

class TileZone;
struct BuildingAnimationData;

class Building : public BaseSimObject {
public:
    static constexpr Vec2 defaultScale{Globals::DEFAULT_SCALE_BUILDING, Globals::DEFAULT_SCALE_BUILDING};

    Building();
    ~Building() override;

    // The step (Building.cpp). Only buildings that are awake get one.
    void update(float pElapsed);
    void wake();

    // Construction and owners (Building.cpp).
    /// With `pData` the building continues a saved one.
    void setBuilding(WorldTile& pTile, const BuildingAsset& pTemplate, const BuildingData* pData);
    void updateBuild(int pAmount = 1);
    bool canBeUpgraded() const;
    /// Does nothing where a larger footprint would not fit.
    void upgradeBulding();
    /// Where a builder stands to work.
    WorldTile* getConstructionTile();
    /// The shore within a dock's reach, where its builders may stand.
    void getConstructionTiles(std::vector<WorldTile*>& pShore) const;
    void setKingdom(Kingdom* pKingdom);
    void setCity(City* pCity);

    // Damage and the end (BuildingDamage.cpp).
    void getHit(float pDamage, bool pFlash = true, AttackType pType = AttackType::Other,
                BaseSimObject* pAttacker = nullptr, bool pSkipIfShake = true) override;
    bool isRuin() const { return stats->isRuin || !data.alive; }
    bool isBurnable() const { return data.health > 0 && stats->burnable; }
    bool isOnFire() const { return _isOnFire; }
    void setOnFire();
    void stopFire();
    /// Into its ruins, unless `pRemove` is set or it has none.
    void startDestroyBuilding(bool pRemove = false);
    /// Without ruins. With `pDestroyedSprite`, a tree withers first.
    void startRemove(bool pDestroyedSprite = true);
    void completeRemoveBuilding();
    void makeAbandoned();

    // Resources (BuildingResources.cpp).
    void chopTree();
    void resourceGathering();
    int extractResources();
    void setHaveResources(bool pValue);
    /// A vent throws up that many of its pixels at once.
    void spawnBurstSpecial(int pAmount, float pDistance, float pHeight);

    // Looks (BuildingLooks.cpp).
    void draw(SpriteBatch& pBatch) const override;
    /// Its pixel on the zoomed-out map at one of its tiles; transparent where the terrain shows.
    Color32 getColor(const WorldTile& pTile) const;
    /// Shows a random one of the finished template's looks.
    void setSpriteMain(bool pTween = true);
    /// A house or hall takes the look of a random stage of its race's chain.
    void setRandomTemplate();
    /// Springs up to its full height from that fraction of it.
    void setScaleTween(float pFrom);
    void bump() { setScaleTween(0.75f); }
    void finishScaleTween();
    void startShake(float pSeconds = 0.3f);
    /// For the developers' panel: the spring of its height is running, and how far up it stands.
    bool isScaleTweenActive() const { return tween_active; }
    float scaleVal() const { return spriteRenderer.scale.y / defaultScale.y; }
    /// For the developers' panel: "Normal", "OnDestroy" or "OnRemove".
    std::string_view stateName() const;
    /// At such a game speed buildings appear and collapse at once.
    static bool isTooFastForTweens();

    /// Not for every step: keep the result.
    template <class T>
    T* getComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Handles to the components read as nothing from now on.
    void markComponentsDestroyed();

    /// Rises with every building made, and so gives the order of the world's list.
    const uint64_t serial;
    BuildingData data;
    /// The template; upgrades, ruin and mining replace it.
    const BuildingAsset* stats = nullptr;
    SpriteAnimation spriteAnimation{spriteRenderer};
    std::vector<WorldTile*> tiles;
    std::vector<TileZone*> zones;
    WorldTile* doorTile = nullptr;
    bool haveResources = false;
    bool chopped = false;
    float timerShakeResource = 0;

private:
    friend class AwakeBuildings;

    /// Standing, being squashed into its ruins, or shrinking away.
    enum class BuildingState : uint8_t { Normal, OnDestroy, OnRemove };

    static constexpr float FIRE_TICK_SECONDS = 0.1f;

    bool isIdle() const;
    void newRecord();
    void setTemplate(const BuildingAsset& pTemplate);
    void updateStats();
    void addComponents();
    template <class T>
    void addComponent() {
        components.push_back(std::make_unique<T>(*this));
        wake();
    }

    // The footprint (BuildingFootprint.cpp).
    void fillTiles();
    void setBuildingTile(WorldTile& pTile, int pColumn, int pRow);
    void clearTiles();
    bool checkTilesForUpgrade(const BuildingAsset& pNext) const;
    void fileInZones();
    void clearZoneBuilding();
    void clearZones();

    bool isBurning() const { return _isOnFire && data.health > 0; }
    void updateFire();
    void setOnDestroy();
    void updateTweens();
    void startSquash();
    void startShrink(Ease pEase);
    void completeDestroyBuilding();
    void setDestroyedSprite();
    void kill();
    void leaveCity();
    void clearCityZones();

    int takeFromDeposit(int& pLeft, int pPortion);
    void changeResourceSprite();

    void showFirstSprite(bool pLoaded);
    void setSpriteUnderConstruction();
    void showFinished(int pFrame);
    void show(const BuildingAnimationData& pGraphic, int pFrame);
    void checkShadow();
    void updateScale(float pElapsed);
    void updateShake(float pElapsed);
    Vec3 restPosition() const;

    std::vector<std::unique_ptr<BaseBuildingComponent>> components;
    bool awake = false;

    WorldTimer fireTimer{FIRE_TICK_SECONDS};
    bool _isOnFire = false;

    BuildingState state = BuildingState::Normal;
    /// Asked to fall into ruins, and asked to go altogether. The next step begins it.
    bool onDestroy = false;
    bool onRemove = false;
    /// It has the shape in which it will shrink away.
    bool destroyedSprite = false;
    /// The squash, the shrinking or the fall.
    Tween curTween;

    float shakeTimer = 0;
    /// It stands off its place, and must be put back.
    bool changeShakeOffset = false;
    bool tween_active = false;
    float tween_scale_start = 0;
    float tween_scale_time = 0;
};
