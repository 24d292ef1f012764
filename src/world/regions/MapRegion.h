// The connected tiles of one layer type inside one chunk: the nodes of islands and of long routes. A recalculation of
// its chunk replaces a region, so whatever is kept across frames names it by handle.
#pragma once

#include "platform/core/Handle.h"
#include "world/Config.h"
#include "world/tiles/TileType.h"

#include <string>
#include <vector>

class MapChunk;
class RegionLinkHashes;
class TileIsland;
class WorldTile;
enum class LinkDirection;

class MapRegion : public Tracked {
public:
    MapRegion(MapChunk& pChunk, TileLayerType pType, int pIndex);

    /// Unique among the regions that exist at one time.
    uint32_t key() const;
    /// For developers' eyes: chunk, size and index, as in "3_5_256_0".
    std::string id() const;
    bool fillsChunk() const { return tiles.size() == Config::TILES_IN_REGION; }

    /// Joins the link of a run of tiles beside the region, on that side of its chunk.
    void newConnection(RegionLinkHashes& pLinks, const std::vector<WorldTile*>& pRun, LinkDirection pDirection);
    /// Leaves every link, and forgets the runs it was linked over, before it is linked afresh.
    void leaveLinks(RegionLinkHashes& pLinks);
    /// Leaves every link and its island: the region is about to be replaced.
    void clear(RegionLinkHashes& pLinks);
    /// The regions across its links.
    void calculateNeigbours(RegionLinkHashes& pLinks);

    MapChunk& chunk;
    const TileLayerType type;
    /// Its place in the chunk's list.
    const int index;
    std::vector<WorldTile*> tiles;
    /// The hashes of its links, stirred a little as each is added.
    std::vector<uint64_t> links;
    /// The runs that it was linked over, all together and by side, for the developers' overlay.
    std::vector<WorldTile*> edges;
    std::vector<WorldTile*> edges_left;
    std::vector<WorldTile*> edges_up;
    std::vector<WorldTile*> edges_down;
    std::vector<WorldTile*> edges_right;
    /// The regions of its type that it touches across the chunk's edges.
    std::vector<MapRegion*> neighbours;
    TileIsland* island = nullptr;

    /// On the route that the running tile search is confined to.
    bool usedByPathLock = false;
    /// The route search that last reached the region, and how many regions from its target.
    uint32_t pathSearch = 0;
    int path_wave_id = -1;
};
