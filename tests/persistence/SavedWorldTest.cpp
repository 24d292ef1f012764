/*
 * Sends worlds through SaveManager and compares what comes back. Some tests build or grow a world,
 * save it and load it again; others hand over JSON written by hand, to reach older versions, odd
 * values and sizes that play does not produce. The rest make a save fail or die halfway and look
 * at what is left in the slot. The world is global and reached through world(), so a test that
 * loads first makes a TestWorld, and references into the old world must not be used after a load.
 */
#include "assets/AssetManager.h"
#include "assets/buildings/BuildingLibrary.h"
#include "assets/creatures/ActorStats.h"
#include "assets/items/ItemLibrary.h"
#include "civilisation/buildings/Building.h"
#include "civilisation/buildings/components/Docks.h"
#include "civilisation/buildings/components/UnitSpawner.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/boats/Boat.h"
#include "creatures/items/ActorEquipment.h"
#include "creatures/items/ItemGenerator.h"
#include "devtools/ConsistencyCheck.h"
#include "devtools/WorldChecksum.h"
#include "persistence/saves/SaveLimits.h"
#include "persistence/saves/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/graphics/Image.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "render/layers/MapLayer.h"
#include "support/TestWorld.h"
#include "world/tiles/TileZone.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fmt/core.h>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Collects what the command prints until the pipe ends. The pieces are appended by their length,
// not as C strings, because the caller reads compressed data through it and zero bytes must
// survive.
std::string runCommand(const std::string& pCommand) {
    std::string output;
    FILE* pipe = popen(pCommand.c_str(), "r");
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    pclose(pipe);
    return output;
}

/// A record as another program might write it: keys left out, numbers in other forms.
SavedMap loadJson(const std::string& pJson) {
    std::optional<SavedMap> record = SaveManager::decodeJson(pJson);
    EXPECT_TRUE(record) << pJson;
    // The failed expectation is already recorded, so the test goes on with an empty record and the
    // world stays as it was.
    if (!record) return {};
    record->worldLaws.check();
    SaveManager::loadData(*record);
    return *record;
}

// A load makes the relations anew, so their order, and that of allies and enemies, may change.
std::vector<KingdomData> sortedSides(std::vector<KingdomData> pKingdoms) {
    // Works on a copy, so the caller's record keeps its order. The kingdoms themselves are not
    // sorted: their order has to survive a load and is still compared.
    for (KingdomData& kingdom : pKingdoms) {
        std::sort(kingdom.saved_allies.begin(), kingdom.saved_allies.end());
        std::sort(kingdom.saved_enemies.begin(), kingdom.saved_enemies.end());
    }
    return pKingdoms;
}

// Relations are rebuilt by a load, so they are brought into one order before their JSON is
// compared as text.
std::vector<DiplomacyRelation> sortedById(std::vector<DiplomacyRelation> pRelations) {
    std::sort(pRelations.begin(), pRelations.end(),
              [](const auto& pLeft, const auto& pRight) { return pLeft.id < pRight.id; });
    return pRelations;
}

/// Every id that a save can link by, with what names it.
std::multiset<std::string> linksOf(const SavedMap& pMap) {
    // A multiset ignores the order of the lists but still counts equal lines, so a creature saved
    // twice or lost among its likes makes the two sides differ.
    std::multiset<std::string> links;
    for (const ActorData& actor : pMap.actors) {
        // The number of items stands beside the ids, so an item lost on the way shows up here too,
        // not just a broken link.
        links.insert("actor " + actor.status.actorID + " city " + actor.cityID + " home " +
                     actor.status.homeBuildingID + " as " + std::to_string(static_cast<int>(actor.status.profession)) +
                     " items " + std::to_string(actor.items.size()));
    }
    for (const CityData& city : pMap.cities) {
        links.insert("city " + city.cityID + " of " + city.kingdomID + " led by " + city.leaderID + " zones " +
                     std::to_string(city.zones.size()));
    }
    for (const BuildingData& building : pMap.buildings)
        links.insert("building " + building.objectID + " " + building.cityID);
    for (const KingdomData& kingdom : pMap.kingdoms) {
        links.insert("kingdom " + kingdom.id + " king " + kingdom.kingID + " capital " + kingdom.capitalID);
        for (const std::string& ally : kingdom.saved_allies) links.insert(kingdom.id + " ally " + ally);
        for (const std::string& enemy : kingdom.saved_enemies) links.insert(kingdom.id + " enemy " + enemy);
    }
    return links;
}

/// The JSON inside a slot's file.
std::string unpacked(const std::string& pFile) {
    // The second argument is the largest size that may come out; npos is the greatest size_t and
    // so sets no practical bound. Both results are dereferenced at once, so the text must be a
    // sound save.
    return *Zlib::decompress(*Base64::decode(pFile), std::string::npos);
}

std::string packed(const std::string& pJson) {
    // The reverse of unpacked(). It wraps text that the game would not write in a valid envelope,
    // so that a refusal comes from the JSON and not from the Base64 or zlib layers.
    return Base64::encode(Zlib::compress(pJson));
}

/// `pCount` records at the head of a list of the save, each made from its number.
std::string withRecords(std::string pJson, std::string_view pList, int pCount,
                        const std::function<std::string(int)>& pRecord) {
    // The key must be in the text with its list directly after it, as the game's own JSON has it:
    // the place found is where the first element begins.
    const std::string opening = fmt::format(R"("{}":[)", pList);
    const size_t at = pJson.find(opening) + opening.size();
    std::string records;
    for (int i = 0; i < pCount; ++i) records += pRecord(i) + ',';
    // Each record brings its own comma. Before existing elements the last one is needed, as in
    // [r0,r1,old]; in an empty list it would stand before the bracket, so it goes and [r0,r1] is
    // left. An empty list therefore needs a pCount of at least 1.
    if (pJson[at] == ']') records.pop_back();
    return pJson.insert(at, records);
}

/// The first value of the key, whatever it was, becomes `pValue`.
std::string withValue(std::string pJson, std::string_view pKey, std::string_view pValue) {
    const std::string opening = fmt::format(R"("{}":)", pKey);
    const size_t at = pJson.find(opening) + opening.size();
    // A text ends at its next quote, so it must hold no escaped one; another value ends at the
    // first comma or brace. In "width":2,"height":2 the 2 after width is cut out up to the comma.
    // An empty list is replaced whole, but of a longer one just the part before its first comma
    // would go.
    const size_t end = pJson[at] == '"' ? pJson.find('"', at + 1) + 1 : pJson.find_first_of(",}", at);
    return pJson.replace(at, end - at, pValue);
}

// Growing a world takes thousands of frames, so it is left to the test that asks for it through
// growWorld(); the others make a small TestWorld of their own.
class SavedWorld : public testing::Test {
protected:
    /// Citizens of four races, each people in a corner of its own so that they found cities before they meet, sheep
    /// all over, and a tower whose demons live in it.
    void growWorld() {
        TestWorld& map = grown.emplace("soil", 3);
        world().addBuilding(*BuildingLibrary::get("flameTower"), map.tile(64, 64));
        const std::pair<const char*, Vec2i> peoples[] = {
            {"unit_human", {24, 24}}, {"unit_orc", {104, 24}}, {"unit_elf", {24, 104}}, {"unit_dwarf", {104, 104}}};
        for (const auto& [species, home] : peoples) {
            // Forty in rows of eight: the last, number 39, stands 7 tiles to the side of the home
            // and 4 rows on.
            for (int i = 0; i < 40; ++i) world().createNewUnit(species, &map.tile(home.x + i % 8, home.y + i / 8));
        }
        for (int placed = 0; placed < 40; ++placed) world().createNewUnit("sheep", &map.randomTile());
        // The order matters from here. The frames let cities arise, without which arm() and
        // crown() would find nobody to equip or raise. No frame runs after the three steps, so
        // what they set up reaches the save unchanged.
        map.frames(3000);
        arm();
        crown();
        takeSides();
    }

    /// The first kingdom at war with the second, and allied with the third.
    static void takeSides() {
        KingdomManager& kingdoms = *world().kingdoms;
        // With fewer than three kingdoms nothing is set up. That does not pass unseen, because the
        // test asserts that three kingdoms, an ally and an enemy are in the save.
        if (kingdoms.list_civs.size() < 3) return;
        Kingdom& first = *kingdoms.list_civs[0];
        kingdoms.diplomacyManager.startWar(first, *kingdoms.list_civs[1]);
        kingdoms.diplomacyManager.startPeace(first, *kingdoms.list_civs[2]);
        // A float holds 17.5 exactly, so the test can find this relation in the save again with a
        // plain ==.
        kingdoms.diplomacyManager.getRelation(first, *kingdoms.list_civs[2]).timeout = 17.5f;
    }

    /// Young cities make no items yet.
    static void arm() {
        for (const auto& actor : world().creaturesList) {
            // Some creatures have no equipment at all, and those without a city are left unarmed.
            if (!actor->equipment || !actor->city) continue;
            ItemGenerator::generateItem(*AssetManager::items.get("sword"), "steel", actor->equipment->weapon, 1);
            ItemGenerator::generateItem(*AssetManager::items.get("ring"), "gold", actor->equipment->ring, 1);
            // An item can cost health as well as give it.
            actor->updateStats();
        }
    }

    /// Nor have they leaders or kings yet. A city's first citizen leads it, and in one city the leader is also king.
    static void crown() {
        for (const auto& city : world().citiesList) {
            if (city->units.empty()) continue;
            Actor& first = *city->units.front();
            // Each link is set twice, as a handle for the running world and as an id for the save.
            // Setting just one would make the two disagree before anything was saved.
            city->leader = first;
            city->data.leaderID = first.data.actorID;
            Kingdom& kingdom = *city->kingdom;
            // In a kingdom of two cities the first one visited gives the king and becomes the
            // capital; the first citizen of the second finds a king there and is made a leader
            // only.
            if (kingdom.king) {
                first.setProfession(UnitProfession::Leader);
                continue;
            }
            kingdom.king = first;
            kingdom.kingID = first.data.actorID;
            kingdom.capital = *city;
            kingdom.capitalID = city->data.cityID;
            first.setProfession(UnitProfession::King);
        }
    }

    // Empty until growWorld() fills it, and then alive to the end of the test, which runs further
    // frames on it after the load.
    std::optional<TestWorld> grown;
};

} // namespace

TEST_F(SavedWorld, SavingWhatWasLoadedKeepsEveryIdAndLinkAndTheWorldGoesOn) {
    growWorld();
    ASSERT_GE(world().citiesList.size(), 2u) << "the world did not grow far enough to test";
    ASSERT_TRUE(SaveManager::saveSlot(1));
    const SavedMap first = *SaveManager::readSlot(1);
    const auto count = [](const auto& pList, auto pHas) { return std::count_if(pList.begin(), pList.end(), pHas); };
    // Comparing two saves proves nothing about a kind of link that neither contains. So homes,
    // items, leaders, kings, allies and enemies must each occur at least once before the load is
    // judged.
    ASSERT_GT(count(first.actors, [](const ActorData& pActor) { return !pActor.status.homeBuildingID.empty(); }), 0);
    ASSERT_GT(count(first.actors, [](const ActorData& pActor) { return !pActor.items.empty(); }), 0);
    ASSERT_GT(count(first.cities, [](const CityData& pCity) { return !pCity.leaderID.empty(); }), 0);
    ASSERT_GT(count(first.kingdoms, [](const KingdomData& pKingdom) { return !pKingdom.kingID.empty(); }), 0);
    ASSERT_GE(first.kingdoms.size(), 3u);
    ASSERT_GT(count(first.relations, [](const DiplomacyRelation& pRelation) { return pRelation.timeout == 17.5f; }), 0);
    ASSERT_GT(count(first.kingdoms, [](const KingdomData& pKingdom) { return !pKingdom.saved_allies.empty(); }), 0);
    ASSERT_GT(count(first.kingdoms, [](const KingdomData& pKingdom) { return !pKingdom.saved_enemies.empty(); }), 0);
    const auto kings = [](const SavedMap& pMap) {
        return std::count_if(pMap.actors.begin(), pMap.actors.end(),
                             [](const ActorData& pActor) { return pActor.status.profession == UnitProfession::King; });
    };

    // From here on the world is the one built from the file; the record read before stays as the
    // measure.
    ASSERT_TRUE(SaveManager::loadSlot(1));
    EXPECT_FALSE(Config::worldLoading);
    EXPECT_EQ(world().citiesList.size(), first.cities.size());
    EXPECT_EQ(world().buildingsList.size(), first.buildings.size());
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
    // The tower counts its demons again, so that it breeds no more than it may.
    for (const auto& building : world().buildingsList) {
        const UnitSpawner* spawner = building->getComponent<UnitSpawner>();
        if (!spawner) continue;
        // Counted from the creatures' side, by the home they point to, and then compared with the
        // number the spawner keeps for itself.
        const auto living = count(world().creaturesList,
                                  [&](const auto& pActor) { return pActor->homeBuilding.get() == building.get(); });
        EXPECT_GT(living, 0);
        EXPECT_EQ(spawner->units_current, living);
    }
    // Saved again before any frame runs, so a difference between the two records comes from saving
    // or loading and not from play.
    ASSERT_TRUE(SaveManager::saveSlot(2));
    const SavedMap second = *SaveManager::readSlot(2);

    EXPECT_EQ(linksOf(second), linksOf(first));
    // A king who leads his own city stays king.
    EXPECT_EQ(kings(second), kings(first));
    // Loading draws a gender for creatures that had none, such as animals.
    std::vector<ActorData> firstActors = first.actors;
    ASSERT_EQ(firstActors.size(), second.actors.size());
    for (size_t i = 0; i < firstActors.size(); ++i) {
        // The drawn gender cannot be foretold, so it is checked to be a real one and then copied
        // into the first list. Everything else about the creature must still match as text.
        if (firstActors[i].status.gender == ActorGender::Unknown) {
            EXPECT_NE(second.actors[i].status.gender, ActorGender::Unknown);
            firstActors[i].status.gender = second.actors[i].status.gender;
        }
    }
    EXPECT_EQ(Json::write(second.actors), Json::write(firstActors));
    EXPECT_EQ(Json::write(second.cities), Json::write(first.cities));
    EXPECT_EQ(Json::write(second.buildings), Json::write(first.buildings));
    EXPECT_EQ(Json::write(sortedSides(second.kingdoms)), Json::write(sortedSides(first.kingdoms)));
    EXPECT_EQ(second.tileString, first.tileString);
    EXPECT_EQ(Json::write(sortedById(second.relations)), Json::write(sortedById(first.relations)));
    // Creatures that are never saved, flies and the like, count in the population but do not come back.
    MapStats firstStats = first.mapStats;
    EXPECT_LE(second.mapStats.population, firstStats.population);
    // Once shown not to have grown, the population is made equal, so that the remaining statistics
    // can be compared in one go.
    firstStats.population = second.mapStats.population;
    EXPECT_EQ(Json::write(second.mapStats), Json::write(firstStats));

    grown->frames(600);
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
    EXPECT_GT(world().creaturesList.size(), 0u);
    // Months are counted through, since the month alone falls back at the turn of a year: month 11
    // of year 3 is 47, and month 0 of year 4 is 48.
    EXPECT_GT(world().mapStats.month + 12 * world().mapStats.year, first.mapStats.month + 12 * first.mapStats.year);
}

TEST_F(SavedWorld, TheFileIsBase64OfAZlibStreamOfTheRecordAndThePreviewStandsOnItsBottomRow) {
    TestWorld map("sand");
    WorldTile& burning = map.tile(5, 0);
    // The flag and the zone's count are set together, as the world keeps one for the other.
    burning.data.fire = true;
    ++burning.zone->tilesOnFire;
    burning.data.conwayType = ConwayType::Eater;
    map.tile(6, 0).data.conwayType = ConwayType::Creator;
    map.paint("lava3", {0, 0, 1, 1});
    map.frames(1);
    ASSERT_TRUE(SaveManager::saveSlot(3));

    const std::string path = SaveManager::getPath(3);
    EXPECT_EQ(path, SaveManager::getSaveDirPath() + "save3/map.json");
    // Decoded by the system's own tool, so that the file is shown to be ordinary Base64 and not
    // merely something that the game's decoder accepts.
    const std::string compressed = runCommand("base64 -d '" + path + "'");
    ASSERT_GE(compressed.size(), 2u);
    // A zlib header for the highest level.
    EXPECT_EQ(compressed.substr(0, 2), "\x78\xDA");
    const std::optional<std::string> json = Zlib::decompress(compressed, size_t{64} << 20);
    ASSERT_TRUE(json);
    const SavedMap record = *SaveManager::readSlot(3);
    // Reading the file and writing the record again gives the same text to the last byte, so
    // reading neither drops nor alters a field.
    EXPECT_EQ(*json, Json::write(record));
    EXPECT_TRUE(json->starts_with(R"({"saveVersion":7,"width":2,"height":2,"mapStats":{"name":)"))
        << json->substr(0, 80);
    EXPECT_NE(json->find(R"("tiles":[],"cities":[],)"), std::string::npos);

    // Entries follow the tile ids, here the bottom row from tile 0: the type, a colon, then the
    // flags run together. Tile 5 burns and holds an eater, hence fireconv0; tile 6 holds a
    // creator, hence conv1. The end of the text is checked too, as a trailing comma would be one
    // entry more.
    EXPECT_TRUE(record.tileString.starts_with("lava3:,sand:,sand:,sand:,sand:,sand:fireconv0,sand:conv1,sand:,"));
    EXPECT_TRUE(record.tileString.ends_with(",sand:"));

    const std::optional<Image> preview = decodePng(*Files::read(SaveManager::getPngPath(3)));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->width, 128);
    // The lava corner differs in colour from the sand and so tells which way up the picture is:
    // tile row 0 must be row 0 of the decoded picture, not its last row.
    const Color32 corner = world().worldLayer->pixel(map.tile(0, 0));
    EXPECT_EQ(preview->at(0, 0), corner);
    EXPECT_NE(preview->at(0, preview->height - 1), corner);
}

TEST_F(SavedWorld, TileTextEntriesLoadAsTheirTypesAndFlags) {
    TestWorld map;
    // Tile ids 0 to 6; every tile beyond the text is deep ocean.
    loadJson(R"({"saveVersion":7,"width":2,"height":2,"tileString":)"
             R"("sand:fireconv0,waterBomb:,soil:fire:x,nothing_like_it:fire,,grass:conv1,sand:"})");
    // Flags are read up to a second colon at most, so soil:fire:x does not burn. The older
    // spelling waterBomb still finds water_bomb. An unknown type and an empty entry both become
    // deep ocean, and the unknown one loses its fire as well. Each entry uses up one id whatever
    // it holds, or those after it would shift.
    const std::tuple<int, const char*, bool, ConwayType> cases[] = {
        {0, "sand", true, ConwayType::Eater},
        {1, "water_bomb", false, ConwayType::None},
        {2, "soil", false, ConwayType::None},
        {3, "deep_ocean", false, ConwayType::None},
        {4, "deep_ocean", false, ConwayType::None},
        {5, "grass", false, ConwayType::Creator},
        {6, "sand", false, ConwayType::None},
        {7, "deep_ocean", false, ConwayType::None},
        {128 * 128 - 1, "deep_ocean", false, ConwayType::None}};
    for (const auto& [id, type, fire, conway] : cases) {
        const WorldTile& tile = world().tilesList[id];
        EXPECT_EQ(tile.Type().name, type) << id;
        EXPECT_EQ(tile.data.fire, fire) << id;
        EXPECT_EQ(tile.data.conwayType, conway) << id;
        // The text stores no heights. A tile gets the lowest height of its type, or 0 where that
        // is negative.
        EXPECT_EQ(tile.Height(), std::max(tile.Type().heightMin, 0)) << id;
    }
    // The burning tile is counted in its zone.
    EXPECT_EQ(world().tilesList[0].zone->tilesOnFire, 1);
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
    EXPECT_FALSE(Config::worldLoading);
}

TEST_F(SavedWorld, TheFirstSavesKeepEachTileAsARecord) {
    TestWorld map;
    // Without a saveVersion the record counts as one of the oldest: its tiles come from the list,
    // and the tile text beside it is ignored. The third record lies far outside the 64 columns and
    // must change nothing.
    loadJson(R"({"width":1,"height":1,"tileString":"sand:","tiles":[)"
             R"({"type":"sand","height":999,"conwayType":1,"fire":true,"fire_stage":77,"tile_id":9,"x":3,"y":2},)"
             R"({"type":"waterBomb","height":-4.5e1,"x":4,"y":2},{"type":"soil","x":5000,"y":2}]})");
    EXPECT_EQ(MapBox::width, 64);
    EXPECT_EQ(map.typeAt(0, 0), "deep_ocean") << "the tile text is not read from these saves";
    const WorldTile& sand = map.tile(3, 2);
    EXPECT_EQ(sand.Type().name, "sand");
    // The place comes from x and y, not from the stored tile_id of 9: row 2 of 64 tiles plus 3
    // makes 131.
    EXPECT_EQ(sand.data.tile_id, 2 * 64 + 3);
    // Numbers out of range are drawn to the nearest bound: a height of 999 becomes 255 and -45
    // becomes 0, while fire stage 77 becomes the last stage there is.
    EXPECT_EQ(sand.Height(), 255);
    EXPECT_EQ(sand.data.fire_stage, TileType::FIRE_STAGES - 1);
    EXPECT_TRUE(sand.data.fire);
    // Every kind of cell came back as an eater.
    EXPECT_EQ(sand.data.conwayType, ConwayType::Eater);
    EXPECT_EQ(map.typeAt(4, 2), "water_bomb");
    EXPECT_EQ(map.tile(4, 2).Height(), 0);
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
}

TEST_F(SavedWorld, VersionSixRowsAndCitiesFoundedWhereTheirBuildingsStand) {
    TestWorld map;
    // Rows of fifty tiles a block: row 0 sand and row 1 soil, then the rest of the first 60 rows soil.
    std::string tiles;
    // These rows hold 50 entries although the map is 64 tiles wide. Entry 50 thus belongs to tile
    // (0, 1), not (50, 0), and the columns from 50 on stay ocean.
    for (int j = 0; j < 50 * 60; ++j) tiles += (j < 50 ? "sand:," : "soil:,");
    // The comma after the last entry would otherwise open another, empty one.
    tiles.pop_back();
    // The city claims zone (7, 7), but in this version its land follows from its buildings: the
    // temple at 10, 10 gives zone (1, 1), the one at 30, 30 gives (3, 3), and the claim is
    // dropped. The old spelling ork must turn into orc both as a race and inside a building's
    // name.
    loadJson(R"({"saveVersion":6,"width":1,"height":1,"tileString":")" + tiles + R"(",)" +
             R"("kingdoms":[{"id":"k1","name":"Orcland","raceID":"orc"}],)"
             R"("cities":[{"cityID":"c1","kingdomID":"k1","race":"ork","zones":[{"x":7,"y":7}]}],)"
             R"("buildings":[{"templateID":"temple_ork","cityID":"c1","mainX":10,"mainY":10,"objectID":"b1"},)"
             R"({"templateID":"temple_ork","cityID":"c1","mainX":30,"mainY":30,"objectID":"b2"}]})");
    EXPECT_EQ(map.typeAt(49, 0), "sand");
    EXPECT_EQ(map.typeAt(50, 0), "deep_ocean");
    EXPECT_EQ(map.typeAt(0, 1), "soil");
    EXPECT_EQ(map.typeAt(49, 59), "soil");
    EXPECT_EQ(map.typeAt(0, 60), "deep_ocean");

    ASSERT_EQ(world().citiesList.size(), 1u);
    const City& city = *world().citiesList[0];
    EXPECT_EQ(city.data.race, "orc");
    EXPECT_EQ(city.kingdom->id, "k1");
    std::set<std::pair<int, int>> zones;
    for (const TileZone* zone : city.zones) zones.insert({zone->x, zone->y});
    EXPECT_EQ(zones, (std::set<std::pair<int, int>>{{1, 1}, {3, 3}}));
    ASSERT_EQ(world().buildingsList.size(), 2u);
    EXPECT_EQ(world().buildingsList[0]->stats->name, "temple_orc");
    EXPECT_EQ(world().buildingsList[0]->city.get(), &city);
}

TEST_F(SavedWorld, VersionFiveCreaturesTakeTheirSpeciesTraits) {
    TestWorld map("soil");
    const ActorStats& sheep = *AssetManager::unitStats.get("sheep");
    // If sheep had no traits of their own, both versions would give an empty list and the
    // comparison below could not tell them apart.
    ASSERT_FALSE(sheep.traits.empty());
    // The same creature, saved without traits, is loaded under both versions. In version 5 the
    // missing list is filled from the species; in version 7 it means that the creature has none.
    for (const int version : {5, 7}) {
        loadJson(
            R"({"saveVersion":)" + std::to_string(version) +
            R"(,"width":1,"height":1,"actors":[{"x":3,"y":3,"status":{"statsID":"sheep","actorID":"a","gender":0}}]})");
        ASSERT_EQ(world().creaturesList.size(), 1u);
        const Actor& actor = *world().creaturesList.front();
        EXPECT_EQ(actor.data.traits, version == 5 ? sheep.traits : std::vector<std::string>{}) << version;
        EXPECT_NE(actor.data.gender, ActorGender::Unknown);
    }
}

TEST_F(SavedWorld, ABodyLyingDeadIsSavedDeadAndComesBackDead) {
    TestWorld map("soil");
    Actor& body = *world().createNewUnit("sheep", &map.tile(3, 3));
    world().createNewUnit("sheep", &map.tile(5, 5));
    body.killHimself();
    // Saved with no frame in between, while the body still lies in the list. It was created first,
    // so it is the first record in the save and the front of the list after the load.
    ASSERT_TRUE(SaveManager::saveSlot(1));
    const SavedMap saved = *SaveManager::readSlot(1);
    ASSERT_EQ(saved.actors.size(), 2u);
    EXPECT_FALSE(saved.actors[0].status.alive);
    EXPECT_TRUE(saved.actors[1].status.alive);

    ASSERT_TRUE(SaveManager::loadSlot(1));
    ASSERT_EQ(world().creaturesList.size(), 2u);
    EXPECT_FALSE(world().creaturesList.front()->isAlive());
    EXPECT_TRUE(world().creaturesList.back()->isAlive());
}

TEST_F(SavedWorld, ValuesThatFitNoWorldAreLeftOut) {
    TestWorld map("soil");
    // Of five cities only c1 can stay, and just with its zone (1, 1), as (80, -3) is off the map.
    // c2 and c3 name races that found no city here, c4 wants the zone c1 already has, and c5 lies
    // outside. One creature and one tree survive likewise; the others stand beyond the map, such
    // as the tree at x 64 where 63 is the last column, or have an unknown kind.
    loadJson(
        R"({"saveVersion":7,"width":1,"height":1,)"
        R"("kingdoms":[{"id":"k1","raceID":"human","colorID":99999}],)"
        R"("cities":[{"cityID":"c1","kingdomID":"k1","race":"human","zones":[{"x":1,"y":1},{"x":80,"y":-3}]},)"
        R"({"cityID":"c2","race":"sheep","zones":[{"x":3,"y":3}]},{"cityID":"c3","race":"nobody","zones":[{"x":4,"y":4}]},)"
        R"({"cityID":"c4","race":"human","zones":[{"x":1,"y":1}]},{"cityID":"c5","race":"human","zones":[{"x":-1,"y":1}]}],)"
        R"("actors":[{"x":10,"y":10,"cityID":"c1","status":{"statsID":"unit_human","actorID":"king","homeBuildingID":"none",)"
        R"("transportID":"no_boat","head":-77,"gender":9,"profession":40}},)"
        R"({"x":-1,"y":10,"status":{"statsID":"sheep"}},{"x":10,"y":640,"status":{"statsID":"sheep"}},)"
        R"({"x":12,"y":12,"status":{"statsID":"no_such_species"}}],)"
        R"("buildings":[{"templateID":"no_such_building","mainX":5,"mainY":5},{"templateID":"tree","mainX":64,"mainY":5},)"
        R"({"templateID":"tree","mainX":20,"mainY":20,"frameID":1234567}]})");
    ASSERT_EQ(world().citiesList.size(), 1u);
    EXPECT_EQ(world().citiesList[0]->data.cityID, "c1");
    EXPECT_EQ(world().citiesList[0]->zones.size(), 1u);
    ASSERT_EQ(world().kingdoms->list_civs.size(), 1u);
    EXPECT_GE(world().kingdoms->list_civs[0]->colorID, 0);
    ASSERT_EQ(world().creaturesList.size(), 1u);
    const Actor& actor = *world().creaturesList.front();
    // A link to something that is not in the save is cleared, but the creature itself stays. A
    // transportID left standing would have it count as aboard a boat that does not exist.
    EXPECT_FALSE(actor.homeBuilding);
    EXPECT_EQ(actor.data.transportID, "");
    EXPECT_EQ(actor.city.get(), world().citiesList[0].get());
    ASSERT_EQ(world().buildingsList.size(), 1u);
    EXPECT_GE(world().buildingsList[0]->data.frameID, 0);
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
    // Values that load may still do harm once play works with them, so the world has to run for a
    // while too.
    map.frames(60);
}

TEST_F(SavedWorld, AKingdomThatComesBackWithoutACityLeavesNoSideBehind) {
    TestWorld map("soil");
    // The orcs and the elves had lost their cities, and lived on in a creature each, which comes back as a nomad.
    loadJson(R"({"saveVersion":7,"width":1,"height":1,)"
             R"("kingdoms":[{"id":"k1","raceID":"human","saved_enemies":["k2"],"saved_allies":["k3"]},)"
             R"({"id":"k2","raceID":"orc","saved_enemies":["k1"]},{"id":"k3","raceID":"elf","saved_allies":["k1"]}],)"
             R"("cities":[{"cityID":"c1","kingdomID":"k1","race":"human","zones":[{"x":1,"y":1}]}],)"
             R"("actors":[{"x":10,"y":10,"cityID":"c1","status":{"statsID":"unit_human"}},)"
             R"({"x":30,"y":30,"status":{"statsID":"unit_orc"}},{"x":40,"y":40,"status":{"statsID":"unit_elf"}}]})");
    ASSERT_EQ(world().kingdoms->list_civs.size(), 1u);
    const Kingdom& kept = *world().kingdoms->list_civs[0];
    EXPECT_EQ(kept.id, "k1");
    // Sides are held in four lists, and a kingdom taken out of play must be gone from every one of
    // them. Hidden kingdoms may remain, since they are not among those in play.
    for (const std::vector<Kingdom*>* side : {&kept.allies, &kept.enemies, &kept.civs_allies, &kept.civs_enemies}) {
        for (const Kingdom* other : *side) EXPECT_TRUE(other->hidden) << "still sided with " << other->id;
    }
    // A relation needs two kingdoms, and with k1 alone no pair is left to save.
    EXPECT_TRUE(world().kingdoms->diplomacyManager.save().empty()) << "a relation with a kingdom out of play";
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
    map.frames(60);
}

TEST_F(SavedWorld, BoatsComeBackToTheirDocksWithTheirPassengersAboard) {
    TestWorld map;
    map.paint("soil", {8, 8, 34, 32});
    map.settle();
    City& city = *world().buildNewCity(*map.tile(24, 24).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    Building& harbour = *world().addBuilding(*BuildingLibrary::get("docks_human"), map.tile(42, 20));
    harbour.updateBuild(1000);
    city.addBuilding(harbour);
    const Building& tree = *world().addBuilding(*BuildingLibrary::get("tree"), map.tile(20, 30));
    Actor& ferry = *world().createNewUnit("boat_transport", &map.tile(50, 20));
    harbour.getComponent<Docks>()->addBoatToDock(ferry);
    const Actor& fisher = *world().createNewUnit("boat_fishing", &map.tile(52, 20));
    Actor& passenger = *world().createNewUnit("unit_human", &map.tile(40, 20));
    passenger.embarkInto(*ferry.getComponent<Boat>());

    // The record is taken from the running world and then altered, which is simpler than writing
    // two boats, a harbour and a passenger by hand.
    SavedMap record;
    record.create();
    for (ActorData& saved : record.actors) {
        // A boat that claims a home with no harbour in it.
        if (saved.status.actorID == fisher.data.actorID) saved.status.homeBuildingID = tree.data.objectID;
    }
    // The ids are copied as texts because the load below replaces the world, after which the
    // references to the ferry, the harbour and the rest no longer point to living objects.
    const std::string ferryID = ferry.data.actorID;
    const std::string passengerID = passenger.data.actorID;
    const std::string fisherID = fisher.data.actorID;
    const std::string harbourID = harbour.data.objectID;
    // Passes through the same encoding as a file but without a disk, so the altered record can be
    // loaded directly.
    SaveManager::loadData(*SaveManager::decode(SaveManager::encode(record)));

    Actor& loadedFerry = *world().getActorByID(ferryID);
    Boat& boat = *loadedFerry.getComponent<Boat>();
    Building& loadedHarbour = *world().getBuildingByID(harbourID);
    EXPECT_EQ(loadedFerry.homeBuilding.get(), &loadedHarbour);
    // The mooring is kept at both ends, as the boat's home and in the harbour's list. The list
    // must hold the ferry once: a second entry would mean that loading had tied it up twice.
    const std::vector<Handle<Actor>>& moored = loadedHarbour.getComponent<Docks>()->boats_transport;
    ASSERT_EQ(moored.size(), 1u);
    EXPECT_EQ(moored[0].get(), &loadedFerry);
    // The home it claimed is a tree, which has no docks, so the boat comes back without any.
    EXPECT_FALSE(world().getActorByID(fisherID)->homeBuilding);

    Actor& aboard = *world().getActorByID(passengerID);
    // Being aboard is recorded in three places: the saved id, the passenger's link to the boat and
    // the boat's own list. They have to agree, or the passenger would leave one of them behind on
    // landing.
    EXPECT_EQ(aboard.data.transportID, ferryID);
    EXPECT_EQ(aboard.insideBoat.get(), &boat);
    ASSERT_EQ(boat.unitsInside.size(), 1u);
    EXPECT_EQ(boat.unitsInside[0].get(), &aboard);
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
    map.frames(60);
}

TEST_F(SavedWorld, AnEnumerationOutsideItsValuesTakesItsDefault) {
    // One number is tried in three enumerations of different length. 2 fits them all. 3, written
    // as 3e0, is past the last gender but is still a king and a pair of boots. -1, 8 and 95 fit
    // none, so each field takes its default, which is not the same as refusing the record.
    const std::tuple<const char*, ActorGender, UnitProfession, EquipmentType> cases[] = {
        {"2", ActorGender::Female, UnitProfession::Unit, EquipmentType::Armor},
        {"3e0", ActorGender::Unknown, UnitProfession::King, EquipmentType::Boots},
        {"-1", ActorGender::Unknown, UnitProfession::Null, EquipmentType::Weapon},
        {"8", ActorGender::Unknown, UnitProfession::Null, EquipmentType::Weapon},
        {"9.5e1", ActorGender::Unknown, UnitProfession::Null, EquipmentType::Weapon}};
    for (const auto& [number, gender, profession, type] : cases) {
        const std::string value = number;
        // Items occur both on creatures and in a city's storage, so the number is put in both.
        // Decoding alone is tested, which needs no world.
        const std::optional<SavedMap> record = SaveManager::decodeJson(
            R"({"width":1,"height":1,"actors":[{"items":[{"type":)" + value + R"(}],"status":{"gender":)" + value +
            R"(,"profession":)" + value + R"(}}],"cities":[{"storage":{"savedItems":[{"type":)" + value + R"(}]}}]})");
        ASSERT_TRUE(record) << number;
        const ActorData& actor = record->actors.at(0);
        EXPECT_EQ(actor.status.gender, gender) << number;
        EXPECT_EQ(actor.status.profession, profession) << number;
        EXPECT_EQ(actor.items.at(0).type, type) << number;
        EXPECT_EQ(record->cities.at(0).storage.savedItems.at(0).type, type) << number;
    }
}

TEST_F(SavedWorld, AHostileFileIsRefusedOrLoadsWithinTheRulesAndARefusalLeavesTheRunningWorldAsItWas) {
    TestWorld map("sand");
    world().createNewUnit("sheep", &map.tile(10, 10));
    map.frames(1);
    ASSERT_TRUE(SaveManager::saveSlot(4));
    // Kept to put the slot back after each case, and as the text from which most of the oversized
    // records are made by changing one part.
    const std::string sound = *Files::read(SaveManager::getPath(4));
    const std::string json = unpacked(sound);
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string good = SaveManager::encode(SavedMap{.saveVersion = 7, .width = 1, .height = 1});
    const SavedMap saved = *SaveManager::decode(sound);
    // The limits are reckoned from the size of this very save, so the cases sit right at the edge:
    // as many cities as zones must load, and one more must be refused.
    const int zonesAcross = saved.width * Config::MAP_BLOCK_SIZE / Config::CITY_ZONE_SIZE;
    const int zones = zonesAcross * saved.height * Config::MAP_BLOCK_SIZE / Config::CITY_ZONE_SIZE;
    const int tiles = zones * Config::CITY_ZONE_TILES;
    const auto kingdom = [](int pIndex) { return fmt::format(R"({{"id":"k{}","raceID":"human"}})", pIndex); };
    // Spread over the map, as a whole people would stand.
    const auto sheep = [](std::string_view pMore) {
        // The returned function holds a view of pMore and not a copy, so the text has to outlive
        // it, as the literals passed below do. The ids differ, but with 20,000 sheep on 64 by 64
        // places several share a tile.
        return [pMore](int pIndex) {
            return fmt::format(R"({{"x":{},"y":{},"status":{{"statsID":"sheep","actorID":"s{}"{}}}}})", pIndex % 64,
                               pIndex / 64 % 64, pIndex, pMore);
        };
    };
    const auto relation = [](int pIndex) { return fmt::format(R"({{"id":"r{}","kingdom1_id":"k1"}})", pIndex); };
    // Each on land of its own.
    const auto city = [&](int pIndex) {
        // Cities are laid out row by row, one zone each. The index wraps round, so a city beyond
        // the last zone would claim land that is taken.
        return fmt::format(R"({{"cityID":"c{}","race":"human","zones":[{{"x":{},"y":{}}}]}})", pIndex,
                           pIndex % zonesAcross, pIndex / zonesAcross % zonesAcross);
    };
    const std::string everyZone = withRecords(json, "cities", zones, city);
    enum Outcome { Refused, Loaded };
    // Two kinds of text are mixed here. The refused ones break the envelope, give a field a value
    // of the wrong kind, or hold more than a world of that size can. Such limits are met by one: a
    // text of as many commas as there are tiles has one entry too many. The loaded ones are large
    // or extreme but possible, and play must then get by with what was read, such as a level of
    // INT_MAX.
    const std::tuple<const char*, std::string, Outcome> cases[] = {
        {"not Base64", "*** not a save ***", Refused},
        {"not zlib", Base64::encode("plain bytes"), Refused},
        {"cut short", good.substr(0, good.size() / 2), Refused},
        {"not JSON", packed(R"({"saveVersion":7,"width":)"), Refused},
        {"a list", packed("[1,2]"), Refused},
        {"too deep", packed(R"({"tiles":)" + deep + "}"), Refused},
        {"no width", packed(R"({"width":0})"), Refused},
        {"too high", packed(R"({"height":17})"), Refused},
        // Each field of the record itself must be of its own kind, and so must the elements of its lists.
        {"a width in words", packed(R"({"saveVersion":7,"width":"2","height":2})"), Refused},
        {"a height that is true", packed(R"({"saveVersion":7,"width":2,"height":true})"), Refused},
        {"a version in a list", packed(R"({"saveVersion":[7],"width":2,"height":2})"), Refused},
        {"tiles as a number", packed(R"({"saveVersion":7,"width":1,"height":1,"tileString":5})"), Refused},
        {"creatures as texts", packed(R"({"saveVersion":7,"width":1,"height":1,"actors":["x","y"]})"), Refused},
        {"cities as a record", packed(R"({"saveVersion":7,"width":1,"height":1,"cities":{"a":1}})"), Refused},
        {"a number among kingdoms", packed(R"({"saveVersion":7,"width":1,"height":1,"kingdoms":[{"id":"k"},7]})"),
         Refused},
        {"buildings as a text", packed(R"({"saveVersion":7,"width":1,"height":1,"buildings":"none"})"), Refused},
        {"relations as a record", packed(R"({"saveVersion":7,"width":1,"height":1,"relations":{"id":"r"}})"), Refused},
        {"old tiles as numbers", packed(R"({"width":1,"height":1,"tiles":[1,2]})"), Refused},
        {"statistics as a list", packed(R"({"saveVersion":7,"width":1,"height":1,"mapStats":[1,2,3]})"), Refused},
        {"statistics as a number", packed(R"({"saveVersion":7,"width":1,"height":1,"mapStats":3})"), Refused},
        {"laws as a list", packed(R"({"saveVersion":7,"width":1,"height":1,"worldLaws":[]})"), Refused},
        // The game never writes null: a key that is there holds a value of its field's kind.
        {"a width of null", packed(R"({"saveVersion":7,"width":null,"height":1})"), Refused},
        {"statistics of null", packed(R"({"saveVersion":7,"width":1,"height":1,"mapStats":null})"), Refused},
        {"laws of null", packed(R"({"saveVersion":7,"width":1,"height":1,"worldLaws":null})"), Refused},
        {"tiles of null", packed(R"({"saveVersion":7,"width":1,"height":1,"tileString":null})"), Refused},
        {"creatures of null", packed(R"({"saveVersion":7,"width":1,"height":1,"actors":null})"), Refused},
        {"cities of null", packed(R"({"saveVersion":7,"width":1,"height":1,"cities":null})"), Refused},
        {"null creatures", packed(R"({"saveVersion":7,"width":1,"height":1,"actors":[null,null]})"), Refused},
        {"a null among buildings", packed(R"({"saveVersion":7,"width":1,"height":1,"buildings":[{},null]})"), Refused},
        // More than any world of its size can hold: the game never writes these.
        {"a map larger than the game makes", packed(withValue(withValue(json, "width", "16"), "height", "16")),
         Refused},
        {"a tile entry more than tiles", packed(withValue(json, "tileString", '"' + std::string(tiles, ',') + '"')),
         Refused},
        {"a tile text longer than the largest map's",
         packed(withValue(json, "tileString", '"' + std::string(SaveLimits::longestText() + 1, ',') + '"')), Refused},
        {"an old tile more than tiles",
         packed(withValue(withValue(json, "saveVersion", "0"), "tiles",
                          "[" + std::string(tiles, '{') + "}" + std::string(tiles - 1, ',') + "]")),
         Refused},
        {"sixty thousand kingdoms without a city", packed(withRecords(json, "kingdoms", 60000, kingdom)), Refused},
        {"a city more than there is land for", packed(withRecords(everyZone, "cities", 1, city)), Refused},
        {"more relations than pairs of kingdoms",
         packed(withRecords(withRecords(json, "kingdoms", 2, kingdom), "relations", 4, relation)), Refused},
        // Within what a world can hold, however many.
        {"a city in every zone", packed(everyZone), Loaded},
        {"twenty thousand kingdoms, each with a creature",
         packed(withRecords(withRecords(json, "kingdoms", 20000, kingdom), "actors", 20000, sheep(""))), Loaded},
        {"twenty thousand passengers of a boat that is not there",
         packed(withRecords(json, "actors", 20000, sheep(R"(,"transportID":"nope")"))), Loaded},
        // Values beyond what play reaches, which arithmetic on them would overflow.
        {"the highest level", packed(withValue(json, "level", std::to_string(INT_MAX))), Loaded},
        {"the lowest level", packed(withValue(json, "level", std::to_string(INT_MIN))), Loaded},
        {"the last month of the last year",
         packed(withValue(withValue(withValue(json, "month", std::to_string(INT_MAX)), "year", std::to_string(INT_MAX)),
                          "worldTime", "2.995")),
         Loaded},
        {"a population below nothing", packed(withValue(json, "population", std::to_string(INT_MIN))), Loaded},
    };
    for (const auto& [label, text, outcome] : cases) {
        // Taken before the file is touched, so that a refused load can be shown to have left the
        // world alone.
        const uint32_t before = worldChecksum();
        ASSERT_TRUE(Files::write(SaveManager::getPath(4), text));
        const int errors = Log::errorCount();
        if (outcome == Refused) {
            EXPECT_FALSE(SaveManager::loadSlot(4)) << label;
            // One refusal is reported by exactly one error. The count is checked before readSlot()
            // below tries the same file, so that a second report would not be mixed in.
            EXPECT_EQ(Log::errorCount(), errors + 1) << label;
            EXPECT_FALSE(Config::worldLoading) << label;
            EXPECT_EQ(worldChecksum(), before) << label;
            EXPECT_FALSE(SaveManager::readSlot(4)) << label;
        } else {
            EXPECT_TRUE(SaveManager::loadSlot(4)) << label;
            // Some of these values would do their damage in later arithmetic and not while
            // loading, for instance when a month is added to the last year an int can hold.
            map.frames(200);
            EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{}) << label;
            const MapStats& stats = world().mapStats;
            EXPECT_TRUE(stats.month >= 0 && stats.month < 12 && stats.year >= 0 && stats.year < INT_MAX) << label;
            for (const auto& actor : world().creaturesList) {
                // Whatever the file says, levels end up between 1 and 10, so INT_MAX and INT_MIN
                // are both drawn into that range.
                ASSERT_TRUE(actor->data.level >= 1 && actor->data.level <= 10) << label;
                ASSERT_EQ(actor->data.transportID, "") << label;
            }
            // The slot's summary reads the same figures.
            const std::optional<SavedMap> summary = SaveManager::readSlot(4);
            ASSERT_TRUE(summary) << label;
            EXPECT_GE(summary->mapStats.population, 0) << label;
            // The year must leave room for adding one, which the greatest int would not.
            EXPECT_LT(summary->mapStats.year + 1, INT_MAX) << label;
        }

        // Each case starts again from the world with the single sheep. Loading it also shows that
        // a refusal does not stand in the way of the next load.
        ASSERT_TRUE(Files::write(SaveManager::getPath(4), sound));
        EXPECT_TRUE(SaveManager::loadSlot(4)) << label;
        EXPECT_EQ(world().creaturesList.size(), 1u) << label;
    }
    const uint32_t before = worldChecksum();
    EXPECT_FALSE(SaveManager::loadSlot(5)) << "an empty slot";
    EXPECT_EQ(worldChecksum(), before);
}

TEST_F(SavedWorld, DeeperDownNullAndValuesOfAnotherKindTakeTheirDefaults) {
    TestWorld map;
    // The same slips that have a record refused at its top level are tolerated further in: a text
    // where a number belongs, a null, or a number in a list of texts costs just that value. The
    // sheep is thus still placed although its x is a text, and keeps neither of its two broken
    // traits.
    const SavedMap record = loadJson(
        R"({"saveVersion":7,"width":1,"height":1,"mapStats":{"name":5,"year":"3","month":null},)"
        R"("worldLaws":{"list":[null,{"name":"world_law_hunger","boolVal":null}]},)"
        R"("actors":[{"x":"3","y":3,"cityID":null,"status":{"statsID":"sheep","traits":[null,7],"age":null}}],)"
        R"("buildings":[{"templateID":null}]})");
    EXPECT_EQ(record.mapStats.name, MapStats{}.name);
    EXPECT_EQ(record.mapStats.year, 0);
    EXPECT_EQ(record.mapStats.month, 0);
    // The default of a law is what the null gives way to, and for this one it is on.
    EXPECT_TRUE(world().worldLaws->world_law_hunger.boolVal);
    ASSERT_EQ(world().creaturesList.size(), 1u);
    EXPECT_TRUE(world().creaturesList.front()->data.traits.empty());
    EXPECT_EQ(map.typeAt(0, 0), "deep_ocean");
    EXPECT_EQ(ConsistencyCheck::violations(), std::vector<std::string>{});
}

TEST_F(SavedWorld, ASlotWhosePictureCannotBeReplacedKeepsItsEarlierPair) {
    TestWorld map("sand");
    ASSERT_TRUE(SaveManager::saveSlot(6));
    const std::optional<std::string> earlier = Files::read(SaveManager::getPath(6));
    // Nothing can be renamed over a folder: the world's file is in place by then, and must go back.
    ASSERT_TRUE(Files::remove(SaveManager::getPngPath(6)));
    // The folder has something in it, so it cannot be swept away as an empty one could. Slot 8
    // gets the same obstacle but has no earlier save, which tests the other way back.
    ASSERT_TRUE(Files::createFolder(SaveManager::getPngPath(6) + "/in the way"));
    ASSERT_TRUE(Files::createFolder(SaveManager::getPngPath(8) + "/in the way"));
    // Changes the corner tile, so that the earlier world can be told from the one whose save
    // fails.
    map.paint("soil", {0, 0, 20, 20});
    const int errors = Log::errorCount();
    EXPECT_FALSE(SaveManager::saveSlot(6));
    EXPECT_FALSE(SaveManager::saveSlot(8));
    EXPECT_GT(Log::errorCount(), errors);
    // The picture fails after the world's file was put in place, so the earlier file has to
    // return. In slot 8 there is none to return, and the new one must disappear instead, or the
    // slot would seem to hold a save.
    EXPECT_EQ(Files::read(SaveManager::getPath(6)), earlier);
    EXPECT_FALSE(SaveManager::slotExists(8));
    for (const auto& [slot, names] :
         {std::pair(6, std::set<std::string>{"map.json", "preview.png"}), {8, std::set<std::string>{"preview.png"}}}) {
        // The names left in the folders show that neither temporary files nor set-aside copies
        // stay behind after the failure.
        std::set<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(SaveManager::getDirPath(slot))) {
            left.insert(entry.path().filename());
        }
        EXPECT_EQ(left, names) << "slot " << slot;
    }
    EXPECT_TRUE(SaveManager::loadSlot(6));
    EXPECT_EQ(map.typeAt(0, 0), "sand");
}

TEST_F(SavedWorld, ADiskThatFillsUpBetweenTheTwoFilesLeavesTheSlotAsItWas) {
    TestWorld map("sand");
    ASSERT_TRUE(SaveManager::saveSlot(6));
    const auto pairIn = [](int pSlot) {
        return std::pair(Files::read(SaveManager::getPath(pSlot)), Files::read(SaveManager::getPngPath(pSlot)));
    };
    const auto earlier = pairIn(6);
    // Walks the folders as well as the files, so that a folder made for slot 8 and then left empty
    // would also be noticed.
    const auto everyFile = [] {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SaveManager::getSaveDirPath())) {
            files.insert(std::filesystem::relative(entry.path(), SaveManager::getSaveDirPath()));
        }
        return files;
    };
    const std::set<std::string> before = everyFile();
    map.paint("soil", {0, 0, 20, 20});
    // Room for neither file, and room for "map.json" but not for the picture.
    for (const int filesThatFit : {0, 1}) {
        const int errors = Log::errorCount();
        // Lets the given number of files be written and has the next one fail. The first save uses
        // the allowance up, so it is set again before the second; -1 lifts the limit.
        Files::runOutOfRoomAfter(filesThatFit);
        EXPECT_FALSE(SaveManager::saveSlot(6)) << filesThatFit;
        Files::runOutOfRoomAfter(filesThatFit);
        EXPECT_FALSE(SaveManager::saveSlot(8)) << filesThatFit << ": an empty slot";
        Files::runOutOfRoomAfter(-1);
        EXPECT_GT(Log::errorCount(), errors) << filesThatFit;
        EXPECT_TRUE(pairIn(6) == earlier) << filesThatFit;
        EXPECT_FALSE(SaveManager::slotExists(8)) << filesThatFit;
        // Not a file more or less than before the two attempts, in these slots or any other.
        EXPECT_EQ(everyFile(), before) << filesThatFit;
    }
    EXPECT_TRUE(SaveManager::loadSlot(6));
    EXPECT_EQ(map.typeAt(0, 0), "sand");
    // With room again, the slot that failed twice takes a save. What it stores is the sand world
    // loaded just above, not the soil painted earlier.
    ASSERT_TRUE(SaveManager::saveSlot(8));
    EXPECT_TRUE(SaveManager::loadSlot(8));
    EXPECT_EQ(map.typeAt(0, 0), "sand");
}

TEST_F(SavedWorld, AProcessKilledWhileSavingLeavesTheEarlierSave) {
    TestWorld map("islands", "small", 5);
    ASSERT_TRUE(SaveManager::saveSlot(7));
    const std::string earlier = Json::write(*SaveManager::readSlot(7));
    // A temporary name in the slot's folder means that a save is under way and its file has not
    // yet been given its final name.
    const auto partlyWritten = [] {
        for (const auto& entry : std::filesystem::directory_iterator(SaveManager::getDirPath(7))) {
            if (Files::isTemporaryName(entry.path().filename().string())) return true;
        }
        return false;
    };

    const pid_t saver = fork();
    // Has to stop the test here: a failed fork gives -1, and kill() with -1 would signal every
    // process it is allowed to reach.
    ASSERT_GE(saver, 0);
    // The child works on its own copy of the memory, so painting there leaves the parent's world
    // alone. It saves without end and must not return, or it would go on running the tests a
    // second time.
    if (saver == 0) {
        map.paint("soil", {0, 0, 50, 50});
        for (;;) SaveManager::saveSlot(7);
    }
    // Killed in the middle of writing: once the half-written file is there.
    for (int polls = 0; polls < 1000000 && !partlyWritten(); ++polls) usleep(50);
    kill(saver, SIGKILL);
    // Waits until the child is really gone, so that it cannot still be writing while the slot is
    // read.
    waitpid(saver, nullptr, 0);

    const std::optional<SavedMap> after = SaveManager::readSlot(7);
    ASSERT_TRUE(after);
    // Either the earlier save, or a whole later one: never half of one.
    if (Json::write(*after) != earlier) {
        // The child painted the corner before its first save, so a later save has to begin with
        // soil.
        EXPECT_TRUE(after->tileString.starts_with("soil:"));
    }
    // A temporary file left by the killed process may still lie in the folder and must not keep
    // the slot from loading.
    EXPECT_TRUE(SaveManager::loadSlot(7));
}
