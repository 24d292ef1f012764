// Everything that stands on the map and is no creature: houses, trees, crops, deposits, hives, towers and ruins.
// `MapBox::addBuilding` places them.
#pragma once

#include "assets/buildings/BuildingAsset.h"
#include "civilisation/buildings/BaseBuildingComponent.h"
#include "civilisation/buildings/BuildingData.h"
#include "world/objects/BaseSimObject.h"

#include <memory>
#include <vector>

class TileZone;

class Building : public BaseSimObject {
public:
    Building();
    ~Building() override;

    void update(float pElapsed);

    // Construction and owners.
    void updateBuild(int pAmount = 1);
    bool canBeUpgraded() const;
    void upgradeBulding();
    /// Where a builder stands to work.
    WorldTile* getConstructionTile();
    void setKingdom(Kingdom* pKingdom);
    void setCity(City* pCity);

    // Damage and the end.
    void getHit(float pDamage, bool pFlash = true, AttackType pType = AttackType::Other,
                BaseSimObject* pAttacker = nullptr, bool pSkipIfShake = true) override;
    bool isRuin() const { return stats->isRuin || !data.alive; }
    bool isBurnable() const { return data.health > 0 && stats->burnable; }
    void setOnFire();
    void stopFire();
    /// Into its ruins, unless `pRemove` is set or it has none.
    void startDestroyBuilding(bool pRemove = false);
    /// Without ruins. With `pDestroyedSprite`, a tree withers first.
    void startRemove(bool pDestroyedSprite = true);
    void completeRemoveBuilding();
    void makeAbandoned();

    // Resources.
    void chopTree();
    void resourceGathering();
    int extractResources();
    void setHaveResources(bool pValue);

    // Looks.
    /// Its pixel on the zoomed-out map at one of its tiles; transparent where the terrain shows.
    Color32 getColor(const WorldTile& pTile) const;

    template <class T>
    T* getComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    BuildingData data;
    /// The template; upgrades, ruin and mining replace it.
    const BuildingAsset* stats = nullptr;
    std::vector<WorldTile*> tiles;
    std::vector<TileZone*> zones;
    WorldTile* doorTile = nullptr;
    bool haveResources = false;
    float timerShakeResource = 0;

private:
    std::vector<std::unique_ptr<BaseBuildingComponent>> components;
};
