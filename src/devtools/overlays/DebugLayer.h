// The developers' map overlay of the simulation's hidden structures: zones, chunks, regions, paths, city sites,
// buildings, claims, kingdoms, jobs and professions, each behind its own debug switch. It is painted afresh in every
// simulation pass while any of them is on, and does nothing at all while all are off.
#pragma once

#include "render/layers/MapLayer.h"

#include <span>
#include <vector>

class MapChunk;
class MapRegion;
enum class UnitProfession;

class DebugLayer : public MapLayer {
public:
    DebugLayer() : MapLayer(MapLayerOrder::Debug) {}

    void update(float pElapsed) override;
    /// Resets only the painted pixels, and forgets the recalculated chunks, whose grid may be about to go.
    void clear() override;
    void draw(SpriteBatch& pBatch) const override;

    /// The chunk manager's word that it has just recalculated these. Kept only while they are shown.
    void noteDirtyChunks(std::span<MapChunk* const> pChunks);
    bool isShown() const { return shown; }

private:
    void UpdateDirty(float pElapsed) override;
    /// What the last pass painted and this one did not becomes transparent.
    void resetUnpainted();
    void fill(std::span<WorldTile* const> pTiles, Color32 pColor);
    void fillRegion(const MapRegion& pRegion, Color32 pColor);
    void paint(WorldTile& pTile, Color32 pColor);

    void drawZones();
    void drawChunks();
    void drawDirtyChunks();
    void drawPathRegions();
    void drawActivePaths();
    void drawCityPlaces();
    void drawBuildings();
    void drawConstructionTiles();
    void drawUnitsInside();
    void drawTargetedBy();
    void drawUnitKingdoms();
    void drawUnitTiles();
    void drawJobs(std::string_view pID);
    void drawProfession(UnitProfession pProfession);

    /// The ids of every tile painted since the last `clear`, in painting order, and those of the pass before. Ids, so
    /// that taking a picture away need not visit the tiles.
    std::vector<int> tiles;
    std::vector<int> tilesBefore;
    /// By tile id, the pass that last painted the tile. A tile painted again keeps its pixel, which costs nothing.
    std::vector<uint32_t> paintedInPass;
    uint32_t pass = 0;
    std::vector<MapChunk*> dirtyChunks;
    /// Scratch for the regions of the creatures' routes.
    std::vector<const MapRegion*> activeRegions;
    float timerDirtyChunksClear = 0;
    bool used = false;
    bool shown = false;
};
