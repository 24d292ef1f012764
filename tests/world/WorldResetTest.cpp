/*
 * Fills a world with life, resets it, and searches the new one for anything left of the old:
 * units, buildings, cities, selections, counters and pointers into the former grid. The fixture's
 * populate() and resetTo() alternate over several sizes, so each reset starts from a full world
 * that itself came out of a reset, except for the first. After each reset the world also runs on
 * for a while, as a leftover may show only once the processes work on it. A separate case starts
 * the whole game twice.
 */
#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "civilisation/cities/City.h"
#include "civilisation/cities/CityPlaceFinder.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "devtools/ConsistencyCheck.h"
#include "render/layers/MapLayer.h"
#include "support/WildsTest.h"
#include "world/Config.h"
#include "world/processes/Heat.h"
#include "world/processes/LavaLayer.h"
#include "world/regions/MapChunkManager.h"
#include "world/tiles/TileTypeShortcut.h"
#include "world/tiles/TileZone.h"
#include "world/tiles/ZoneCalculator.h"

#include <optional>
#include <set>

namespace {

/// A lived-in meadow: a city with its people, sheep, trees, a fire, a lava pool and the player's selections.
class WorldReset : public WildsTest {
protected:
    void populate() {
        // The reset leaves deep ocean behind, so each round has to lay the land again before
        // anything can live on it. The types are changed directly on the tiles, hence the call
        // that marks all chunks dirty.
        for (WorldTile& tile : world().tilesList) tile.setTileType(*TileTypeShortcut::grass);
        world().mapChunkManager->allDirty();

        Actor& founder = spawn("unit_human", 60, 60);
        founder.currentTile->zone->goodForNewCity = true;
        founder.checkSettlerAction();
        city = founder.city.get();
        // With the founder these three make the four units that the test demands of the city
        // before it resets anything.
        for (int i = 0; i < 3; ++i) spawn("unit_human", 61 + i, 60).civUnitAction();
        Actor& sheep = spawn("sheep", 20, 20);
        for (int x = 10; x < 40; x += 4) place("tree", x, 100);
        place("stone", 90, 20);

        // The tile now refers to a creature. The reset has to clear this, or the tile would go on
        // pointing at a sheep of the old world.
        map.tile(30, 30).targetedBy = sheep;
        world().lavaLayer->addLava(map.tile(110, 30), *TileTypeShortcut::lava3);
        world().heat->addTile(map.tile(112, 30), 100);
        Config::selectedUnit = founder;
        Config::selectedCity = city;
        Config::selectedKingdom = founder.kingdom;
        Config::setControllableCreature(founder);
        // A stroke of a power is under way.
        world().firstClick = false;
        world().lastClick = {50, 50};

        world().updateWorldBehaviours = true;
        runFor(2);
        // A fire on grass is soon out.
        map.tile(100, 100).setFire(true);
        map.frames(1);
    }

    /// As world generation begins: the old world goes, and an empty ocean of that size takes its place.
    static void resetTo(std::optional<int> pBlocks) {
        // A given size goes through setMapSize(), even when it equals the present one; no size
        // goes through clearWorld() alone. Either way finishMakingWorld() must follow.
        if (pBlocks)
            world().setMapSize(*pBlocks, *pBlocks);
        else
            world().clearWorld();
        world().finishMakingWorld();
    }

    // Set anew by each populate(). It dangles once the world is reset, so the test copies it into
    // a handle beforehand.
    City* city = nullptr;
};

} // namespace

TEST_F(WorldReset, NothingOfTheOldWorldSurvivesAtTheSameSizeOrAnother) {
    // Without a size, only the reset itself, as a loaded world begins.
    const std::optional<int> sizes[] = {2, 3, 3, std::nullopt, 1};
    for (const std::optional<int> size : sizes) {
        // Read before the reset: without a size the present one has to remain, which is 3 at that
        // point.
        const int blocks = size.value_or(Config::ZONE_AMOUNT_X);
        SCOPED_TRACE(blocks);
        populate();
        // Or the test would show nothing.
        ASSERT_TRUE(city && city->units.size() >= 4);
        ASSERT_TRUE(map.tile(30, 30).targetedBy);
        ASSERT_TRUE(map.tile(100, 100).data.fire);
        ASSERT_FALSE(world().kingdoms->getHidden("nature")->buildings.empty());
        ASSERT_FALSE(world().cityPlaceFinder->zones.empty());

        // A handle notices when its object is gone, which the raw pointer cannot, so it can show
        // after the reset that the city was really destroyed.
        const Handle<City> oldCity = city;
        resetTo(size);
        ASSERT_EQ(MapBox::width, blocks * Config::MAP_BLOCK_SIZE);

        EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
        EXPECT_FALSE(oldCity);
        EXPECT_TRUE(world().creaturesList.empty() && world().buildingsList.empty() && world().citiesList.empty());
        EXPECT_FALSE(Config::selectedUnit || Config::selectedCity || Config::selectedKingdom);
        EXPECT_FALSE(Config::controllableUnit);
        EXPECT_TRUE(world().firstClick && world().lastClick == MapBox::NO_CLICK);
        // These counters sit on the species and races in the asset libraries, which outlast a
        // world, so a new grid alone would not bring them back to zero.
        for (const ActorStats* species : AssetManager::unitStats.list) EXPECT_EQ(species->currentAmount, 0);
        for (const Race* race : AssetManager::raceLibrary.list) EXPECT_TRUE(race->units.empty()) << race->id;

        for (const Kingdom* kingdom : world().kingdoms->list) {
            EXPECT_FALSE(kingdom->isCiv()) << kingdom->name;
            EXPECT_TRUE(kingdom->units.empty() && kingdom->buildings.empty() && kingdom->cities.empty()) << kingdom->id;
            EXPECT_FALSE(kingdom->king || kingdom->capital || kingdom->target_kingdom || kingdom->target_city);
        }

        // Kept as a set for the lookups below, one for each tile and, after the run, one for each
        // zone of the city search.
        const std::set<const TileZone*> zones(world().zoneCalculator->zones.begin(),
                                              world().zoneCalculator->zones.end());
        for (const TileZone* zone : zones) {
            EXPECT_FALSE(zone->city);
            EXPECT_TRUE(zone->buildings.empty() && zone->trees.empty() && zone->stone.empty());
            EXPECT_EQ(zone->tilesOfType(*TileTypeShortcut::deep_ocean).size(), size_t{Config::CITY_ZONE_TILES});
        }

        for (const TileZone* zone : world().cityPlaceFinder->zones) EXPECT_TRUE(zone->goodForNewCity);
        // A tile belongs to this world if its address lies within the storage of tilesList. Below,
        // this is asked before the tile's mark is read, so that a pointer into a former grid is
        // reported and not dereferenced.
        const auto isOfThisWorld = [&](const WorldTile* pTile) {
            return pTile >= world().tilesList.data() && pTile < world().tilesList.data() + world().tilesList.size();
        };
        for (const WorldTile* tile : world().tilesDirty) ASSERT_TRUE(isOfThisWorld(tile) && tile->dirty);
        // The loop above shows that what is listed is marked. The equal counts check the other way
        // round: a marked tile missing from the list would make them differ.
        const auto marked = std::count_if(world().tilesList.begin(), world().tilesList.end(),
                                          [](const WorldTile& pTile) { return pTile.dirty; });
        EXPECT_EQ(static_cast<size_t>(marked), world().tilesDirty.size());
        for (const WorldTile& tile : world().tilesList) {
            ASSERT_TRUE(&tile.Type() == TileTypeShortcut::deep_ocean && tile.Height() == 0);
            ASSERT_FALSE(tile.targetedBy || tile.building || !tile.units.empty() || tile.data.fire || tile.heat);
            ASSERT_TRUE(zones.contains(tile.zone));
            for (const auto& layer : world().mapLayers) ASSERT_FALSE(layer->contains(tile));
        }

        // Left to itself, the empty ocean stays empty, and the searches see only its zones.
        runFor(2);
        EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
        EXPECT_EQ(world().creaturesList.size() + world().buildingsList.size(), 0u);
        // The search may have gathered its zones anew during the run, so they are compared once
        // more with the zones of this grid.
        for (const TileZone* zone : world().cityPlaceFinder->zones) {
            EXPECT_TRUE(zones.contains(zone) && zone->goodForNewCity);
        }
        for (const WorldTile& tile : world().tilesList) {
            ASSERT_TRUE(&tile.Type() == TileTypeShortcut::deep_ocean && !tile.data.fire && tile.heat == 0);
        }
    }
}

TEST(WorldStart, StartingTheGameAgainMakesANewFirstWorld) {
    TestWorld map;
    // Counts volcanoes because starting the game makes exactly one. Had the first world survived
    // the second start, there would be two.
    const auto volcanoes = [] {
        return std::count_if(world().buildingsList.begin(), world().buildingsList.end(),
                             [](const auto& pBuilding) { return pBuilding->stats->name == "volcano"; });
    };
    world().startTheGame();
    ASSERT_EQ(volcanoes(), 1);

    world().startTheGame();
    EXPECT_EQ(volcanoes(), 1);
    EXPECT_TRUE(Config::gameLoaded && !Config::worldLoading);
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
}
