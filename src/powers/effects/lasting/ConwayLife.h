// Cellular life on the map, seeded by two powers. The cells live and die by the classic rule of life over each tile's
// eight neighbours, and every sixth generation each eater cell digs its tile one step down and each creator cell
// builds one up. A tile's cell kind is part of its saved data.
#pragma once

#include "render/layers/MapLayer.h"

#include <vector>

enum class ConwayType : uint8_t;

class ConwayLife : public MapLayer {
public:
    ConwayLife() : MapLayer(MapLayerOrder::Conway) {}

    /// Costs nothing while no cell lives.
    void update(float pElapsed) override;
    void clear() override;

    /// Makes the tile a living cell of that kind: by the two powers, and when a world is loaded.
    void add(WorldTile& pTile, ConwayType pType);
    void remove(WorldTile& pTile);
    /// Every living cell within the radius of the point (the rim included) dies.
    void checkKillRange(Vec2i pPos, int pRad);

    bool isAlive(const WorldTile& pTile) const { return tileDictionary.contains(pTile); }
    int countAlive() const { return tileDictionary.Count(); }

private:
    void UpdateDirty(float pElapsed) override;
    void updateTick();
    void checkCell(WorldTile& pCell);
    void checkLivingCell(WorldTile& pCell);
    void checkDeadCell(WorldTile& pCell);
    void makeAlive(WorldTile& pCell);
    void UpdateVisual();

    /// The living cells of this generation.
    TileDictionary tileDictionary;
    /// The next generation, while it is being worked out.
    TileDictionary newList;
    float nextTickTimer = 0;
    /// Counts 5 down to 0 and round again; the land changes when it stands at 5.
    int decreaseTick = 0;
    std::vector<WorldTile*> toRemove;
};
