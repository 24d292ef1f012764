/*
 * Walks the whole world and compares each relation from both of its ends, gathering complaints as
 * text. A Checker first notes the address of what the world's lists hold, then visits tiles,
 * zones, regions, islands, buildings, creatures, species, races, cities and kingdoms in turn.
 * Owners check their lists through requireMembers, while members check that their owner lists
 * them, so a break on either side shows up. All complaints go through require, which stops storing
 * them at a limit but still returns the result to its caller.
 */
#include "devtools/ConsistencyCheck.h"

#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"
#include "world/regions/IslandsCalculator.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/ZoneCalculator.h"

#include <fmt/core.h>
#include <unordered_set>

namespace {

// Caps the report, not the walk: later checks still run and still guard the pointers that follow
// them.
constexpr size_t MOST_VIOLATIONS = 20;

// The nameOf overloads must stand before Checker. Its templates find them by ordinary lookup, and
// one declared further down in this unnamed namespace would not be seen for a type of the global
// namespace.
std::string nameOf(const WorldTile& pTile) {
    return fmt::format("tile {} {}", pTile.x, pTile.y);
}

std::string nameOf(const TileZone& pZone) {
    return fmt::format("zone {} {}", pZone.x, pZone.y);
}

std::string nameOf(const MapRegion& pRegion) {
    return "region " + pRegion.id();
}

std::string nameOf(const TileIsland& pIsland) {
    return fmt::format("island {}", pIsland.id);
}

std::string nameOf(const Building& pBuilding) {
    return fmt::format("{} at {} {}", pBuilding.stats->name, pBuilding.data.mainX, pBuilding.data.mainY);
}

std::string nameOf(const Actor& pActor) {
    return fmt::format("{} {}", pActor.stats->id, pActor.data.actorID);
}

std::string nameOf(const ActorStats& pSpecies) {
    return "species " + pSpecies.id;
}

std::string nameOf(const Race& pRace) {
    return "race " + pRace.id;
}

std::string nameOf(const City& pCity) {
    return "city " + pCity.data.cityName;
}

std::string nameOf(const Kingdom& pKingdom) {
    return "kingdom " + pKingdom.name;
}

// Serves for a single run, as both the noted addresses and the complaints pile up in it.
class Checker {
public:
    std::vector<std::string> run();

private:
    template <class Subject>
    bool require(bool pHolds, const Subject& pSubject, std::string_view pComplaint) {
        // The name is put together only for a complaint that will be stored, so a check that holds
        // costs no formatting. The result is returned even when the report is full, because
        // callers use it to decide whether they may go on.
        if (!pHolds && found.size() < MOST_VIOLATIONS)
            found.push_back(fmt::format("{} {}", nameOf(pSubject), pComplaint));
        return pHolds;
    }

    /// Every member must be in the world, be listed once, and pass the test.
    template <class Owner, class Members, class Test>
    void requireMembers(const Owner& pOwner, const Members& pMembers, const Test& pBelongs) {
        using Member = std::remove_pointer_t<std::ranges::range_value_t<Members>>;
        std::unordered_set<const Member*> seen;
        for (const Member* member : pMembers) {
            // This test comes first, because the lines below follow the pointer for its name and
            // its owner. A null entry is not among the noted addresses either and is reported the
            // same way.
            if (!require(existing.contains(member), pOwner, "lists something that is gone")) continue;
            // The condition stands outside require, so that the longer text with the member's name
            // is built only on failure. A duplicate still goes on to the ownership test.
            if (!seen.insert(member).second) require(false, pOwner, "lists twice: " + nameOf(*member));
            if (!pBelongs(*member)) require(false, pOwner, "lists what is not its own: " + nameOf(*member));
        }
    }

    void noteWhatExists();
    void checkTile(const WorldTile& pTile);
    void checkZone(const TileZone& pZone);
    void checkRegion(const MapRegion& pRegion);
    void checkIsland(const TileIsland& pIsland);
    void checkBuilding(const Building& pBuilding);
    void checkCreature(const Actor& pActor);
    void checkSpecies(const ActorStats& pSpecies);
    void checkRace(const Race& pRace);
    void checkCity(const City& pCity);
    void checkKingdom(const Kingdom& pKingdom);

    /// So that a pointer to something freed is reported, and never followed.
    std::unordered_set<const void*> existing;
    std::vector<std::string> found;
};

// The addresses must be noted before the first check, or every region and building would be
// reported as gone.
std::vector<std::string> Checker::run() {
    noteWhatExists();
    for (const WorldTile& tile : world().tilesList) checkTile(tile);
    for (const TileZone* zone : world().zoneCalculator->zones) checkZone(*zone);
    for (const MapChunk& chunk : world().mapChunkManager->list) {
        for (const auto& region : chunk.regions) checkRegion(*region);
    }
    for (const auto& island : world().islandsCalculator->islands) checkIsland(*island);
    for (const auto& building : world().buildingsList) checkBuilding(*building);
    for (const auto& actor : world().creaturesList) checkCreature(*actor);
    for (const ActorStats* species : AssetManager::unitStats.list) checkSpecies(*species);
    for (const Race* race : AssetManager::raceLibrary.list) checkRace(*race);
    for (const auto& city : world().citiesList) checkCity(*city);
    for (const Kingdom* kingdom : world().kingdoms->list) checkKingdom(*kingdom);
    return found;
}

// Being in one of the world's lists is what counts here, not being alive, so a dead creature still
// listed exists. std::to_address lets the same lambda take lists of owning and of plain pointers.
void Checker::noteWhatExists() {
    const auto note = [this](const auto& pOwners) {
        for (const auto& owner : pOwners) existing.insert(std::to_address(owner));
    };
    for (const MapChunk& chunk : world().mapChunkManager->list) note(chunk.regions);
    note(world().zoneCalculator->zones);
    note(world().islandsCalculator->islands);
    note(world().buildingsList);
    note(world().creaturesList);
    note(world().citiesList);
    note(world().kingdoms->list);
}

void Checker::checkTile(const WorldTile& pTile) {
    require(listContains(pTile.zone->tilesOfType(pTile.Type()), &pTile), pTile, "is not in its zone's type list");
    // A tile without a building passes. A building that is gone is reported once, and its tile
    // list is not touched.
    if (pTile.building && require(existing.contains(pTile.building), pTile, "has a building that is gone")) {
        require(listContains(pTile.building->tiles, &pTile), pTile, "has a building that stands elsewhere");
    }

    // Null is not among the noted addresses, so this covers both a missing region and one that was
    // freed. The checks below need the region and are skipped.
    if (!require(existing.contains(pTile.region), pTile, "has no region")) return;
    const MapRegion& region = *pTile.region;
    // While the chunk's regions are marked dirty, the tile's type may differ from that of its
    // region, so the mismatch is tolerated until the mark is gone.
    require(pTile.chunk->dirty_regions || region.type == pTile.Type().layerType, pTile,
            "is in a region of another type");
    // Looking right and up is enough to meet each bordering pair once: the pair to the left or
    // below is checked from the other tile.
    for (const WorldTile* next : {pTile.tile_right, pTile.tile_up}) {
        // The order matters: the map's edge is ruled out before the neighbour is read, and a
        // region that is gone before its type is.
        if (!next || next->region == &region || !existing.contains(next->region) || next->region->type != region.type)
            continue;
        // Two touching regions of one type are legitimate only across a chunk border, and then
        // they must be neighbours. Only one direction is tested here, as checkRegion demands that
        // neighbours list each other.
        require(next->chunk != pTile.chunk && listContains(region.neighbours, next->region), pTile,
                "is cut off from its neighbour");
    }
}

void Checker::checkZone(const TileZone& pZone) {
    // Each counter is recounted from the tiles themselves, so an update missed anywhere shows up
    // as a difference.
    const auto tilesWith = [&](auto pTest) { return std::count_if(pZone.tiles.begin(), pZone.tiles.end(), pTest); };
    require(pZone.tilesOnFire == tilesWith([](WorldTile* pTile) { return pTile->data.fire; }), pZone,
            "miscounts its fires");
    require(pZone.tilesWithWater == tilesWith([](WorldTile* pTile) { return pTile->Type().liquid; }), pZone,
            "miscounts its water");
    require(pZone.tilesWithGround == tilesWith([](WorldTile* pTile) { return pTile->Type().ground; }), pZone,
            "miscounts its ground");

    // Complements checkTile, which finds each tile in the list of its present type. A tile that
    // was also left in the list of its former type makes this sum one too high.
    int listed = 0;
    for (const TileType* type : TileType::list_gameplay) listed += countOf(pZone.tilesOfType(*type));
    require(listed == Config::CITY_ZONE_TILES, pZone, "has type lists that do not add up");

    for (const auto* list : {&pZone.buildings, &pZone.ruins, &pZone.trees, &pZone.stone, &pZone.ore, &pZone.gold,
                             &pZone.food, &pZone.wheat}) {
        // A building may reach over several zones, so the zone must be among its zones rather than
        // be its only one.
        requireMembers(pZone, *list, [&](const Building& pBuilding) { return listContains(pBuilding.zones, &pZone); });
    }
    if (const City* city = pZone.city.get())
        require(listContains(city->zones, &pZone), pZone, "is unknown to its city");
}

void Checker::checkRegion(const MapRegion& pRegion) {
    for (const WorldTile* tile : pRegion.tiles) require(tile->region == &pRegion, pRegion, "lists another's tile");
    if (require(existing.contains(pRegion.island), pRegion, "has no island")) {
        require(listContains(pRegion.island->regions, &pRegion), pRegion, "is unknown to its island");
    }
    // Neighbours must name each other and share an island, since an island is a connected set of
    // regions.
    requireMembers(pRegion, pRegion.neighbours, [&](const MapRegion& pOther) {
        return pOther.island == pRegion.island && listContains(pOther.neighbours, &pRegion);
    });
    for (const uint64_t hash : pRegion.links) {
        const RegionLink* link = world().mapChunkManager->links.getHash(hash);
        // A hash without a link and a link that does not list this region give the same complaint.
        // The link's other regions are tested only when it has passed.
        if (!require(link && listContains(link->regions, &pRegion), pRegion, "is missing from its link")) continue;
        requireMembers(pRegion, link->regions,
                       [&](const MapRegion& pOther) { return listContains(pOther.links, hash); });
    }
}

void Checker::checkIsland(const TileIsland& pIsland) {
    // An empty island has no first region to start the walk from.
    if (!require(!pIsland.regions.empty(), pIsland, "is empty")) return;
    requireMembers(pIsland, pIsland.regions, [&](const MapRegion& pRegion) {
        return pRegion.island == &pIsland && pRegion.type == pIsland.type;
    });

    // Walks from neighbour to neighbour, starting at the first region. If an island lists five
    // regions and two of them touch only each other, three are reached and the sizes differ.
    std::vector<const MapRegion*> open{pIsland.regions.front()};
    std::unordered_set<const MapRegion*> reached;
    int tiles = 0;
    while (!open.empty()) {
        const MapRegion* region = open.back();
        open.pop_back();
        // A region can be waiting several times, once for each neighbour that named it. The failed
        // insertion drops the repeats, which keeps tiles from being counted twice and lets the
        // walk end.
        if (!existing.contains(region) || !reached.insert(region).second) continue;
        tiles += countOf(region->tiles);
        open.insert(open.end(), region->neighbours.begin(), region->neighbours.end());
    }
    require(reached.size() == pIsland.regions.size(), pIsland, "is not in one piece");
    require(tiles == pIsland.getTileCount(), pIsland, "miscounts its tiles");
}

void Checker::checkBuilding(const Building& pBuilding) {
    require(pBuilding.currentTile != nullptr, pBuilding, "stands nowhere");
    // The dead may still be in the world's list while their kingdom and city have dropped them, so
    // membership is asked only of the living.
    if (!pBuilding.isAlive()) return;
    if (const Kingdom* kingdom = pBuilding.kingdom) {
        require(listContains(kingdom->buildings, &pBuilding), pBuilding, "is unknown to its kingdom");
    }
    if (const City* city = pBuilding.city.get()) {
        require(listContains(city->buildings, &pBuilding), pBuilding, "is unknown to its city");
    }
}

void Checker::checkCreature(const Actor& pActor) {
    require(pActor.currentTile != nullptr, pActor, "stands nowhere");
    // One test of the sum serves both coordinates: if either is infinite or not a number, the sum
    // is not finite, and opposite infinities add up to not a number.
    require(std::isfinite(pActor.currentPosition.x + pActor.currentPosition.y), pActor,
            "has a position that is no number");
    if (!pActor.isAlive()) return;
    if (const Kingdom* kingdom = pActor.kingdom) {
        require(listContains(kingdom->units, &pActor), pActor, "is unknown to its kingdom");
    }
    // A boat serves its dock's city without being one of its citizens.
    if (const City* city = pActor.city.get(); city && !pActor.stats->isBoat)
        require(listContains(city->units, &pActor), pActor, "is unknown to its city");
}

// The counter may or may not still include bodies that lie in the world, so a range is accepted.
// With 10 living and 3 dead, anything from 10 to 13 passes.
void Checker::checkSpecies(const ActorStats& pSpecies) {
    int living = 0;
    int bodies = 0;
    for (const auto& actor : world().creaturesList) {
        if (actor->stats == &pSpecies) ++(actor->isAlive() ? living : bodies);
    }
    require(pSpecies.currentAmount >= living && pSpecies.currentAmount <= living + bodies, pSpecies,
            "miscounts its creatures");
}

/// The partners of a creature are looked for among the living of its race.
void Checker::checkRace(const Race& pRace) {
    requireMembers(pRace, pRace.units, [&](const Actor& pActor) { return pActor.race == &pRace && pActor.isAlive(); });
    const auto living = std::count_if(world().creaturesList.begin(), world().creaturesList.end(),
                                      [&](const auto& pActor) { return pActor->race == &pRace && pActor->isAlive(); });
    // The check above shows that the listed creatures are distinct, living and of this race, so
    // equal numbers mean that none is left out.
    require(std::ssize(pRace.units) == living, pRace, "does not list all its living");
}

void Checker::checkCity(const City& pCity) {
    // Generic, because units, buildings and zones are different types that all refer to their city
    // through the same kind of handle.
    const auto isOurs = [&](const auto& pMember) { return pMember.city.get() == &pCity; };
    requireMembers(pCity, pCity.units, isOurs);
    requireMembers(pCity, pCity.buildings, isOurs);
    requireMembers(pCity, pCity.zones, isOurs);
    if (pCity.kingdom) require(listContains(pCity.kingdom->cities, &pCity), pCity, "is unknown to its kingdom");
}

void Checker::checkKingdom(const Kingdom& pKingdom) {
    const auto isOurs = [&](const auto& pMember) { return pMember.kingdom == &pKingdom; };
    requireMembers(pKingdom, pKingdom.units, isOurs);
    requireMembers(pKingdom, pKingdom.buildings, isOurs);
    requireMembers(pKingdom, pKingdom.cities, isOurs);
    // Enmity must be mutual and must exclude alliance. The overlap is tested here, so the allies
    // below need only be mutual.
    requireMembers(pKingdom, pKingdom.civs_enemies, [&](const Kingdom& pOther) {
        return listContains(pOther.civs_enemies, &pKingdom) && !listContains(pKingdom.civs_allies, &pOther);
    });
    requireMembers(pKingdom, pKingdom.civs_allies,
                   [&](const Kingdom& pOther) { return listContains(pOther.civs_allies, &pKingdom); });
}

} // namespace

// A new Checker for each call, so nothing noted or found earlier carries over.
std::vector<std::string> ConsistencyCheck::violations() {
    return Checker().run();
}
