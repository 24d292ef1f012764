/*
 * Paints the tiles of the world in flat colours, one pass for each debug switch that is on.
 * `update` either wipes the picture or hands over to the base layer; `UpdateDirty` then runs the
 * passes, which all end in `paint`. That records the tile's id and the number of the current pass,
 * and by comparing these with the previous list the layer wipes just the pixels that were not
 * painted again. The chunks and regions are held by plain pointer, so they must outlive their use
 * here.
 */
#include "devtools/overlays/DebugLayer.h"

#include "assets/buildings/BuildingAsset.h"
#include "assets/civilisation/KingdomColors.h"
#include "assets/creatures/ActorJob.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "world/DebugConfig.h"
#include "world/MapBox.h"
#include "world/paths/RegionPathFinder.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/TileZone.h"
#include "world/tiles/ZoneCalculator.h"

namespace {

using enum DebugOption;

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 YELLOW = Color{1, 0.9215686f, 0.0156863f}.toBytes();
constexpr Color32 ZONE_EVEN = Color{0.5f, 0.5f, 0.5f}.toBytes();
constexpr Color32 ZONE_ODD{255, 255, 255, 255};
constexpr Color32 ACTIVE_PATH = Color{1, 1, 1, 0.5f}.toBytes();
/// The list of recalculated chunks starts afresh this often, in seconds of the world's time.
constexpr float DIRTY_CHUNKS_SECONDS = 1;

// Ties a switch to the method that paints for it. The methods take no arguments, which lets one
// table hold them all; jobs and professions need one and have tables of their own.
struct Pass {
    DebugOption option;
    void (DebugLayer::*draw)();
};

struct JobPass {
    DebugOption option;
    std::string_view job;
};

struct ProfessionPass {
    DebugOption option;
    UnitProfession profession;
};

// The names are compared with the job's id letter for letter, so a name that matches no job paints
// nothing.
constexpr JobPass JOB_PASSES[] = {
    {JobFarmer, "farmer"},           {JobMiner, "miner"},           {JobGatherer, "gatherer"}, {JobHunter, "hunter"},
    {JobMetalWorker, "metalworker"}, {JobBlacksmith, "blacksmith"}, {JobFireman, "fireman"},   {JobBuilder, "builder"},
    {JobAttacker, "attacker"},       {JobSettler, "settler"},       {JobDefender, "defender"},
};

constexpr ProfessionPass PROFESSION_PASSES[] = {
    {ProKing, UnitProfession::King}, {ProLeader, UnitProfession::Leader},   {ProUnit, UnitProfession::Unit},
    {ProBaby, UnitProfession::Baby}, {ProWarrior, UnitProfession::Warrior},
};

/// Each chunk in a colour of its own, the same for the same place in every world.
Color32 chunkColor(const MapChunk& pChunk) {
    // Unsigned arithmetic lets the products wrap round instead of overflowing. Each channel takes
    // one byte of the hash and lands between 64 and 255, so no chunk is near black. Chunk (1, 0)
    // hashes to 0x0466F45D, whose low bytes 93, 244 and 102 give the colour (157, 116, 166); chunk
    // (0, 0) gives (64, 64, 64).
    const uint32_t hash = (static_cast<uint32_t>(pChunk.x) * 73856093u) ^ (static_cast<uint32_t>(pChunk.y) * 19349663u);
    const auto channel = [hash](int pShift) { return static_cast<uint8_t>(64 + ((hash >> pShift) & 0xFF) % 192); };
    return {channel(0), channel(8), channel(16), 255};
}

// Has to name every switch that `UpdateDirty` paints for. A pass added there but not here would
// stay dark unless some other switch happened to be on.
bool anySwitchOn() {
    const auto on = [](DebugOption pOption) { return DebugConfig::isOn(pOption); };
    for (const DebugOption option : {CityZones, Chunks, ChunksDirty, PathRegions, ActivePaths, CityPlaces, Buildings,
                                     ConstructionTiles, UnitsInside, TargetedBy, UnitKingdoms, DisplayUnitTiles}) {
        if (on(option)) return true;
    }
    for (const JobPass& pass : JOB_PASSES) {
        if (on(pass.option)) return true;
    }
    for (const ProfessionPass& pass : PROFESSION_PASSES) {
        if (on(pass.option)) return true;
    }
    return false;
}

} // namespace

void DebugLayer::update(float pElapsed) {
    // Off, it costs nothing: only what it painted last is taken away, once.
    if (!anySwitchOn()) {
        clear();
        shown = false;
        return;
    }
    MapLayer::update(pElapsed);
}

// Between passes `tilesBefore` is empty and `tiles` is the whole picture; both are wiped so that
// this holds at any moment. Emptying `paintedInPass` makes the next pass size it afresh for the
// map, filled with zeros. The pass counter is not reset.
void DebugLayer::clear() {
    for (const auto* list : {&tilesBefore, &tiles}) {
        for (const int id : *list) setPixel(id, Toolbox::clear);
    }
    tilesBefore.clear();
    tiles.clear();
    paintedInPass.clear();
    dirtyChunks.clear();
}

void DebugLayer::resetUnpainted() {
    for (const int id : tilesBefore) {
        // If pass 7 painted tiles 3 and 4 and pass 8 painted only 4, tile 3 still bears a 7 and is
        // wiped, while tile 4 bears an 8 and keeps its new colour. An id listed twice is merely
        // wiped twice.
        if (paintedInPass[id] != pass) setPixel(id, Toolbox::clear);
    }
    tilesBefore.clear();
}

void DebugLayer::draw(SpriteBatch& pBatch) const {
    if (shown) MapLayer::draw(pBatch);
}

// The pointers are kept until the countdown in `UpdateDirty` runs out or `clear` is called, so
// `clear` has to come before the chunks are destroyed.
void DebugLayer::noteDirtyChunks(std::span<MapChunk* const> pChunks) {
    if (DebugConfig::isOn(ChunksDirty)) dirtyChunks.insert(dirtyChunks.end(), pChunks.begin(), pChunks.end());
}

void DebugLayer::UpdateDirty(float pElapsed) {
    // The whole list goes at once when the countdown ends, so a chunk noted late is shown for less
    // than the full time.
    if (timerDirtyChunksClear > 0) {
        timerDirtyChunksClear -= pElapsed;
    } else {
        timerDirtyChunksClear = DIRTY_CHUNKS_SECONDS;
        dirtyChunks.clear();
    }
    used = false;
    // The number moves on before anything is painted, so the first pass is 1 and the zeros of a
    // fresh `paintedInPass` do not pass for painted tiles.
    ++pass;
    // `paint` indexes this by tile id without a check, so it must cover the map before the first
    // pass runs.
    paintedInPass.resize(world().tilesList.size());
    // `resetUnpainted` left `tilesBefore` empty, so `tiles` starts empty here and the last picture
    // becomes the one to compare with. Swapping also keeps the memory of both lists.
    std::swap(tiles, tilesBefore);

    // A later pass paints over an earlier one.
    constexpr Pass PASSES[] = {
        {CityZones, &DebugLayer::drawZones},           {Chunks, &DebugLayer::drawChunks},
        {ChunksDirty, &DebugLayer::drawDirtyChunks},   {PathRegions, &DebugLayer::drawPathRegions},
        {ActivePaths, &DebugLayer::drawActivePaths},   {CityPlaces, &DebugLayer::drawCityPlaces},
        {Buildings, &DebugLayer::drawBuildings},       {ConstructionTiles, &DebugLayer::drawConstructionTiles},
        {UnitsInside, &DebugLayer::drawUnitsInside},   {TargetedBy, &DebugLayer::drawTargetedBy},
        {UnitKingdoms, &DebugLayer::drawUnitKingdoms}, {DisplayUnitTiles, &DebugLayer::drawUnitTiles},
    };
    // Inside these loops `pass` is the table's entry and hides the member counter, which `paint`
    // still reads.
    for (const Pass& pass : PASSES) {
        // The zone chequer covers every tile, so the chunks would never show under it.
        if (pass.option == Chunks && DebugConfig::isOn(CityZones)) continue;
        if (DebugConfig::isOn(pass.option)) (this->*pass.draw)();
    }
    for (const JobPass& pass : JOB_PASSES) {
        if (DebugConfig::isOn(pass.option)) drawJobs(pass.job);
    }
    for (const ProfessionPass& pass : PROFESSION_PASSES) {
        if (DebugConfig::isOn(pass.option)) drawProfession(pass.profession);
    }
    // Must follow every pass, since a tile is known to be unpainted only when all of them are
    // done.
    resetUnpainted();
    shown = used;
}

// A tile painted by several passes is listed each time, and its last colour is the one that shows.
void DebugLayer::paint(WorldTile& pTile, Color32 pColor) {
    paintedInPass[pTile.data.tile_id] = pass;
    tiles.push_back(pTile.data.tile_id);
    setPixel(pTile, pColor);
}

void DebugLayer::fill(std::span<WorldTile* const> pTiles, Color32 pColor) {
    for (WorldTile* tile : pTiles) paint(*tile, pColor);
}

void DebugLayer::fillRegion(const MapRegion& pRegion, Color32 pColor) {
    fill(pRegion.tiles, pColor);
}

void DebugLayer::drawZones() {
    used = true;
    // A chequer by the parity of the zone's place: (0, 0) and (1, 1) are grey, (1, 0) and (0, 1)
    // white.
    for (TileZone* zone : world().zoneCalculator->zones)
        fill(zone->tiles, (zone->x + zone->y) % 2 == 0 ? ZONE_EVEN : ZONE_ODD);
}

void DebugLayer::drawChunks() {
    used = true;
    for (MapChunk& chunk : world().mapChunkManager->list) fill(chunk.tiles, chunkColor(chunk));
}

void DebugLayer::drawDirtyChunks() {
    used = true;
    for (MapChunk* chunk : dirtyChunks) fill(chunk->tiles, RED);
}

void DebugLayer::drawPathRegions() {
    used = true;
    for (MapChunk& chunk : world().mapChunkManager->list) {
        for (const auto& region : chunk.regions) {
            // Regions with a wave id go down first as the background, and the route is painted
            // over them.
            if (region->path_wave_id != -1) fillRegion(*region, RED);
        }
    }
    const RegionPathFinder& finder = *world().regionPathFinder;
    // Without a complete route the waves alone are shown. The ends are painted last, so the start
    // is green and the target red over the blue route; if both lie in one region, red wins.
    if (finder.globalPath.empty() || !finder.tileStart || !finder.tileTarget || !finder.tileStart->region ||
        !finder.tileTarget->region)
        return;
    for (const MapRegion* region : finder.globalPath) fillRegion(*region, BLUE);
    fillRegion(*finder.tileStart->region, GREEN);
    fillRegion(*finder.tileTarget->region, RED);
}

void DebugLayer::drawActivePaths() {
    used = true;
    // Many creatures walk through the same regions: each is painted once, and every tile path over all of them.
    activeRegions.clear();
    for (const auto& actor : world().creaturesList) {
        for (const Handle<MapRegion>& region : actor->current_path_global) {
            // A handle whose region is gone gives null and is passed over.
            if (const MapRegion* alive = region.get()) activeRegions.push_back(alive);
        }
    }
    // `unique` drops only neighbours that are the same pointer, so the sort must bring equal
    // regions together, which relies on no two regions sharing a key. Sorting by key also keeps
    // the painting order independent of memory addresses.
    std::ranges::sort(activeRegions, {}, &MapRegion::key);
    activeRegions.erase(std::unique(activeRegions.begin(), activeRegions.end()), activeRegions.end());
    for (const MapRegion* region : activeRegions) fillRegion(*region, ACTIVE_PATH);
    for (const auto& actor : world().creaturesList) fill(actor->current_path, BLUE);
}

void DebugLayer::drawCityPlaces() {
    used = true;
    for (TileZone* zone : world().zoneCalculator->zones) {
        // A city's zone is yellow even if it is also marked as good for a new one; blue is free
        // and suitable, red is neither.
        fill(zone->tiles, zone->city ? YELLOW : zone->goodForNewCity ? BLUE : RED);
    }
}

void DebugLayer::drawBuildings() {
    used = true;
    for (WorldTile& tile : world().tilesList) {
        const Building* building = tile.building;
        if (!building) continue;
        const Kingdom* kingdom = building->kingdom;
        // Red stands for a building with no kingdom, one whose kingdom is not civilised, or one
        // without a colour.
        paint(tile, kingdom && kingdom->isCiv() && kingdom->kingdomColor
                        ? kingdom->kingdomColor->colorBorderInside.toBytes()
                        : RED);
    }
}

void DebugLayer::drawConstructionTiles() {
    used = true;
    std::vector<WorldTile*> candidates;
    for (WorldTile& tile : world().tilesList) {
        Building* building = tile.building;
        // Only docks are asked for their tiles. The walk goes by tile, so a building met on
        // several tiles is asked each time, and the repeats paint the same red again.
        if (!building || !building->stats->docks) continue;
        building->getConstructionTiles(candidates);
        fill(candidates, RED);
    }
}

void DebugLayer::drawUnitsInside() {
    used = true;
    for (const auto& actor : world().creaturesList) {
        if (actor->insideBuilding && actor->currentTile) paint(*actor->currentTile, GREEN);
    }
}

void DebugLayer::drawTargetedBy() {
    used = true;
    for (WorldTile& tile : world().tilesList) {
        if (tile.targetedBy) paint(tile, BLUE);
    }
}

void DebugLayer::drawUnitKingdoms() {
    used = true;
    for (const auto& actor : world().creaturesList) {
        const Kingdom* kingdom = actor->kingdom;
        // When creatures of different kingdoms share a tile, the one later in the list gives the
        // colour.
        if (kingdom && kingdom->kingdomColor && actor->currentTile) {
            paint(*actor->currentTile, kingdom->kingdomColor->colorBorderInside.toBytes());
        }
    }
}

void DebugLayer::drawUnitTiles() {
    used = true;
    for (WorldTile& tile : world().tilesList) {
        if (!tile.units.empty()) paint(tile, BLUE);
    }
}

void DebugLayer::drawJobs(std::string_view pID) {
    used = true;
    for (const auto& actor : world().creaturesList) {
        if (!actor->job || actor->job->id != pID || !actor->currentTile) continue;
        // Green picks out those unloading resources at this moment; all others with the job are
        // red.
        paint(*actor->currentTile, actor->core.currentState == ActorState::UnloadResources ? GREEN : RED);
    }
}

void DebugLayer::drawProfession(UnitProfession pProfession) {
    used = true;
    for (const auto& actor : world().creaturesList) {
        if (actor->isProfession(pProfession) && actor->currentTile) paint(*actor->currentTile, BLUE);
    }
}
