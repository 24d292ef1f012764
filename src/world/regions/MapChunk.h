// A square of 16 x 16 tiles: its regions, and the objects that the registry last found in it.
#pragma once

#include "world/GridCell.h"
#include "world/regions/MapRegion.h"

#include <array>
#include <memory>
#include <span>

class BaseSimObject;
class Kingdom;
class RegionLinkHashes;

/// One kingdom's creatures and buildings in a chunk. Some may have died, moved or been destroyed since.
struct KingdomObjects {
    Kingdom* kingdom = nullptr;
    std::vector<Handle<BaseSimObject>> objects;
};

class MapChunk : public GridCell<MapChunk> {
public:
    /// Replaces the regions, which dissolves their islands and empties the object lists.
    void calculateRegions(RegionLinkHashes& pLinks);
    /// Links the regions afresh over the runs along the four edges.
    void calculateLinks(RegionLinkHashes& pLinks);
    /// The chunks around must have their links up to date.
    void calculateRegionNeighbours(RegionLinkHashes& pLinks);

    /// In the order in which the kingdoms were first met.
    std::span<const KingdomObjects> objectsByKingdom() const { return {groups.data(), groupCount}; }
    /// An object without a kingdom is left out.
    void addObject(BaseSimObject& pObject);
    void clearObjects();

    /// Column by column.
    std::array<WorldTile*, Config::TILES_IN_REGION> tiles{};
    std::vector<std::unique_ptr<MapRegion>> regions;
    /// The lines along which the chunk links with those around: its own left column and bottom row, and the first
    /// row above and column to the right, which belong to the chunks there. Empty outside the map.
    std::vector<WorldTile*> edges_left;
    std::vector<WorldTile*> edges_down;
    std::vector<WorldTile*> edges_up;
    std::vector<WorldTile*> edges_right;
    bool dirty_regions = false;
    bool dirty_links = false;

private:
    void newRegion(WorldTile& pSeed);
    void calculateLink(RegionLinkHashes& pLinks, const std::vector<WorldTile*>& pEdge, LinkDirection pDirection);
    void findRegionToLink(RegionLinkHashes& pLinks, const std::vector<WorldTile*>& pRun, LinkDirection pDirection);

    /// Those past `groupCount` are empty, and kept for their memory.
    std::vector<KingdomObjects> groups;
    size_t groupCount = 0;
};

namespace Toolbox {

/// The tile's chunk, then those around it.
InlineList<MapChunk*, 9> getAllChunksFromTile(const WorldTile& pTile);
MapChunk& getRandomChunkFromTile(const WorldTile& pTile);
/// Any tile of the tile's chunk or of one around it.
WorldTile& getRandomTileAround(const WorldTile& pTile);

} // namespace Toolbox
