/*
 * Checks the relations between kingdoms: who is whose enemy, how peace, war and opinions come
 * about, and what remains after a kingdom falls, the world is replaced or a save is loaded. The
 * cities are bare objects owned by the fixture and not founded on the map, so a test can place a
 * kingdom by giving one x coordinate. Wars and peace are expected to hold from both sides, and the
 * manager's lists, the history and the diplomacy records have to agree.
 */
#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/WorldLog.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "support/TestWorld.h"

#include <deque>
#include <gtest/gtest.h>

namespace {

class Kingdoms : public testing::Test {
protected:
    /// Only as much of a city as a kingdom looks at.
    City& newCity(std::string_view pRace, float pX) {
        City& city = cities.emplace_back();
        // Kingdoms remember their capital by this ID, so each city needs one of its own.
        city.data.cityID = Toolbox::generateID();
        city.race = AssetManager::raceLibrary.get(pRace);
        city.cityCenter = {pX, 0, 0};
        return city;
    }
    Kingdom& found(std::string_view pRace, float pX = 0) { return kingdoms.makeNewKingdom(newCity(pRace, pX)); }
    Kingdom& hidden(std::string_view pID) { return *kingdoms.getHidden(pID); }

    static int countInHistory(std::string_view pKey) {
        int count = 0;
        for (const WorldLogMessage& entry : world().worldLog->list) count += entry.text == pKey;
        return count;
    }

    // A deque keeps references to its elements valid when more are added at the end, and kingdoms
    // hold on to these cities. Declared before the map, it is also destroyed after it.
    std::deque<City> cities;
    TestWorld map{"soil"};
    KingdomManager& kingdoms = *world().kingdoms;
    DiplomacyManager& diplomacy = kingdoms.diplomacyManager;
};

} // namespace

TEST_F(Kingdoms, WhoeverIsNoAllyIsAnEnemyButForNature) {
    EXPECT_EQ(kingdoms.list.size(), 26u);
    // The relation is looked up from one side and need not be mutual: demons leave nature alone,
    // but nature counts them as enemies. The mad are even enemies of their own kind.
    const std::tuple<const char*, const char*, bool> cases[] = {{"wolves", "nomads_human", true},
                                                                {"wolves", "nomads_elf", false},
                                                                {"nomads_elf", "wolves", false},
                                                                {"wolves", "wolves", false},
                                                                {"mad", "mad", true},
                                                                {"corruptedBrain", "mad", false},
                                                                {"demons", "nature", false},
                                                                {"nature", "demons", true},
                                                                {"nomads_orc", "neutral_animals", true}};
    for (const auto& [own, other, isEnemy] : cases) {
        EXPECT_EQ(hidden(own).isEnemy(&hidden(other)), isEnemy) << own << " towards " << other;
    }

    // The law quiets the wolves alone in this pair of checks; nomads of two races stay hostile.
    world().worldLaws->world_law_peaceful_monsters.boolVal = true;
    EXPECT_FALSE(hidden("nomads_human").isHostileTo(hidden("wolves")));
    EXPECT_TRUE(hidden("nomads_human").isHostileTo(hidden("nomads_orc")));
}

TEST_F(Kingdoms, ANewKingdomIsAtPeaceWithTheOthersAndWithItsRacesFriends) {
    Kingdom& humans = found("human");
    Kingdom& elves = found("elf");
    EXPECT_FALSE(humans.name.empty());
    EXPECT_NE(humans.colorID, elves.colorID);
    // The order counts in this comparison: the hidden friends come with the founding, and the
    // elves are added when they appear later.
    EXPECT_EQ(humans.allies,
              (std::vector{&hidden("goldenBrain"), &hidden("nomads_human"), &hidden("neutral_animals"), &elves}));
    EXPECT_FALSE(elves.isEnemy(&hidden("wolves")));
    // The peace at the start is not news, so it must not be written to the history.
    EXPECT_EQ(countInHistory("diplomacy_peace"), 0);

    // Only one other civilisation exists, so the war has to be with the humans.
    diplomacy.eventSpite(elves);
    EXPECT_TRUE(humans.isEnemy(&elves));
    EXPECT_EQ(humans.civs_enemies, std::vector{&elves});
    EXPECT_TRUE(elves.civs_allies.empty());
    diplomacy.eventFriendship(humans);
    EXPECT_FALSE(elves.isEnemy(&humans));
    EXPECT_TRUE(humans.enemies.empty());
}

TEST_F(Kingdoms, AKingdomFallsWithItsLastCityAndIsForgotten) {
    Kingdom& humans = found("human");
    Kingdom& orcs = found("orc");
    // A short tick lets the new kingdoms find their capitals, so there is an ID to clear when the
    // orcs fall.
    kingdoms.update(0.02f);
    ASSERT_EQ(orcs.capitalID, cities[1].data.cityID);

    orcs.removeCity(cities[1]);
    kingdoms.destroyKingdom(orcs);
    EXPECT_FALSE(orcs.alive);
    EXPECT_EQ(orcs.capitalID, "");
    EXPECT_EQ(countInHistory("kingdom_destroyed"), 1);
    EXPECT_EQ(kingdoms.list_civs, std::vector{&humans});
    EXPECT_TRUE(humans.civs_allies.empty());
    EXPECT_TRUE(diplomacy.save().empty());
}

TEST_F(Kingdoms, NoAllianceOutlivesItsWorld) {
    const Handle<Kingdom> elves = found("elf");
    found("orc");
    // Replaces the world but keeps the manager, so its list has to return to the 26 hidden
    // kingdoms and the handle to the elves has to turn empty.
    world().setMapSize(1, 1);
    EXPECT_FALSE(elves);
    EXPECT_EQ(kingdoms.list.size(), 26u);
    EXPECT_TRUE(diplomacy.save().empty());
    // The humans take the index that the elves had.
    EXPECT_TRUE(hidden("wolves").isEnemy(&found("human")));
    EXPECT_FALSE(hidden("wolves").isEnemy(&hidden("nomads_elf")));
}

TEST_F(Kingdoms, OpinionsFollowDistanceLandAndWar) {
    Kingdom& main = found("human", 0);
    Kingdom& next = found("human", 20);
    Kingdom& near = found("human", 59.9f);
    Kingdom& far = found("human", 60);
    // The distance part is -60 at 20, -30 at 59.9 and jumps to 50 at exactly 60. The 5 is the same
    // for all three.
    EXPECT_EQ(diplomacy.getOpinion(main, next)._opinion_total, -60 + 5);
    EXPECT_EQ(diplomacy.getOpinion(main, near)._opinion_total, -30 + 5);
    EXPECT_EQ(diplomacy.getOpinion(main, far)._opinion_total, 50 + 5);

    for (const auto& [zones, envy] : {std::pair{4, 0}, {7, -1}, {110, -20}}) {
        // The new entries are null pointers, so their number is all that may be read, and they are
        // cleared before the wars start. The kingdom with less land is the one that envies; seen
        // from the larger side the value stays 0.
        far.cities[0]->zones.resize(zones);
        EXPECT_EQ(diplomacy.getOpinion(main, far)._opinion_zones, envy);
        EXPECT_EQ(diplomacy.getOpinion(far, main)._opinion_zones, 0);
    }
    far.cities[0]->zones.clear();

    diplomacy.startWar(main, next);
    diplomacy.startWar(far, near);
    diplomacy.kingdom_supreme = &far;
    EXPECT_EQ(diplomacy.getOpinion(main, far)._opinion_total, 50 + 5 + 50 - 100);
    // War replaces the sum instead of adding to it: the distance that gave -60 before now counts
    // 0.
    EXPECT_EQ(diplomacy.getOpinion(main, next)._opinion_total, -100);
    EXPECT_EQ(diplomacy.getOpinion(main, next)._opinion_distance, 0);
}

TEST_F(Kingdoms, LoadingBringsBackWarsWithTheirDates) {
    Kingdom& humans = found("human");
    Kingdom& orcs = found("orc");
    found("elf");
    world().mapStats.year = 12;
    diplomacy.startWar(humans, orcs);
    // The relation is written with the kingdoms in one order and read back in the other below, so
    // both orders must lead to the same record.
    diplomacy.getRelation(orcs, humans).timeout = 75;
    std::vector<KingdomData> saved = kingdoms.save();
    const std::vector<DiplomacyRelation> relations = diplomacy.save();
    // The orcs and the elves have forgotten each other, and one record is nonsense.
    saved[1].saved_allies = {"nobody"};
    saved[2].saved_allies = {saved[0].id};
    saved[2].colorID = 99;
    saved.push_back({.id = "without anyone"});

    world().setMapSize(1, 1);
    // All kingdoms are added before any is loaded, because a saved ally is named by ID and may
    // come later in the list. The cities come next, so that checkKingdoms() drops just the record
    // without anyone.
    for (const KingdomData& record : saved) kingdoms.addKingdom(record);
    // A copy, because the check below shortens the manager's own list.
    const std::vector<Kingdom*> loaded = kingdoms.list_civs;
    for (int i = 0; i < 3; ++i) loaded[i]->addCity(cities[i]);
    for (Kingdom* kingdom : loaded) kingdom->load();
    kingdoms.checkKingdoms();
    diplomacy.load(relations);

    ASSERT_EQ(kingdoms.list_civs.size(), 3u);
    EXPECT_EQ(loaded[0]->name, saved[0].name);
    EXPECT_EQ(loaded[0]->civs_allies, std::vector{loaded[2]});
    EXPECT_EQ(loaded[1]->civs_enemies, (std::vector{loaded[0], loaded[2]}));
    // Colour 99 does not exist, so the third kingdom is given another one.
    EXPECT_EQ(loaded[2]->colorID, 2);
    EXPECT_EQ(diplomacy.getRelation(*loaded[0], *loaded[1]).warSince, 12);
    EXPECT_EQ(diplomacy.getRelation(*loaded[0], *loaded[1]).timeout, 75);
}

TEST_F(Kingdoms, WithEveryColourTakenAKingdomDrawsOneEvenWhenItKeepsItsSavedColour) {
    // Takes the colours 0 to 22, which leaves none free for the next kingdom.
    for (int i = 0; i < 23; ++i) found("human", float(i));
    EXPECT_EQ(kingdoms.list_civs[22]->colorID, 22);

    Kingdom& loaded = kingdoms.addKingdom({.id = "loaded", .bannerSeed = 77, .colorID = 5});
    // A copy of the generator makes the one draw that load() is expected to make. If the next bits
    // of both agree, load() has drawn exactly as much, even though the saved colour and banner are
    // kept. Skipping that draw would shift every later random result.
    Random expected = Toolbox::sharedRandom;
    expected.range(0, 23);
    loaded.load();
    EXPECT_EQ(loaded.colorID, 5);
    EXPECT_EQ(loaded.bannerSeed, 77);
    EXPECT_EQ(Toolbox::sharedRandom.bits(), expected.bits());
}
