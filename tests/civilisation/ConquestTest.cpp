/*
 * Plays out how cities change hands: by conquest, by revolt and through the fall of their kingdom.
 * settle() puts cities with a chosen number of citizens on one map, and the tests then set
 * warriors, timers, capitals and distances by hand before they trigger a single event. Several
 * checks read the world's history or the diplomacy records, because an event has to leave the
 * right traces there as well as in the city and its kingdom.
 */
#include "assets/AssetManager.h"
#include "civilisation/WorldLaws.h"
#include "civilisation/WorldLog.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Fixture with a plain soil map. Cities settled in one test share a world, so they are placed well
// apart.
class Conquest : public testing::Test {
protected:
    /// A city of the race with that many grown-up citizens, in a kingdom of its own unless one is given.
    City& settle(int pX, int pY, int pCitizens, std::string_view pRace = "human", Kingdom* pKingdom = nullptr) {
        City* city = world().buildNewCity(*map.tile(pX, pY).zone, nullptr, *AssetManager::raceLibrary.get(pRace), false,
                                          pKingdom);
        EXPECT_TRUE(city);
        // The centre is pinned to the given tile, because distances between cities are measured
        // from it.
        city->cityCenter = map.tile(pX, pY).posV3();
        for (int i = 0; i < pCitizens; ++i) {
            Actor* citizen = world().createNewUnit("unit_" + std::string(pRace), &map.tile(pX, pY));
            city->addNewUnit(*citizen);
            // Citizens start as plain units without arms; arm() and makeLeader() change that
            // afterwards.
            citizen->setProfession(UnitProfession::Unit);
        }
        return *city;
    }
    // Arms the first citizens in the list, so the city needs at least pWarriors of them.
    // makeLeader() takes the front one too and would turn the first warrior into the leader.
    static void arm(City& pCity, int pWarriors) {
        for (int i = 0; i < pWarriors; ++i) pCity.units[i]->setProfession(UnitProfession::Warrior);
    }
    static Actor& makeLeader(City& pCity) {
        Actor& leader = *pCity.units.front();
        pCity.leader = leader;
        leader.setProfession(UnitProfession::Leader);
        return leader;
    }
    static int countInHistory(std::string_view pKey) {
        int count = 0;
        for (const WorldLogMessage& entry : world().worldLog->list) count += entry.text == pKey;
        return count;
    }

    // Members are initialised in this order, so the world is set up before the two references
    // below bind to its managers.
    TestWorld map{"soil"};
    KingdomManager& kingdoms = *world().kingdoms;
    DiplomacyManager& diplomacy = kingdoms.diplomacyManager;
};

} // namespace

TEST_F(Conquest, AWeaklyHeldCityGoesOverToAStrongerInvader) {
    struct Case {
        const char* story;
        int warriors;
        int invaders;
        float timeoutConquer;
        bool conquered;
    };
    // Four warriors hold a city against any number tried here. With fewer, the invader has to be
    // strictly stronger: four beat three, but three against three changes nothing. A timeout still
    // running blocks even twenty against none.
    const Case cases[] = {{"four warriors hold it", 4, 20, 0, false},
                          {"three warriors against four", 3, 4, 0, true},
                          {"three warriors against three", 3, 3, 0, false},
                          {"no warriors against one", 0, 1, 0, true},
                          {"it has just changed hands", 0, 20, 1, false}};
    int spot = 0;
    const auto nextSpot = [&] {
        // Walks a grid of four spots per row, 32 tiles apart. Spot 5 gives x = 12 + 32 * 1 = 44
        // and y = 12 + 32 * 1 = 44. City and camp take one spot each, so five cases use ten.
        const int x = 12 + 32 * (spot % 4), y = 12 + 32 * (spot / 4);
        ++spot;
        return std::pair{x, y};
    };
    for (const Case& c : cases) {
        const auto [x, y] = nextSpot();
        City& city = settle(x, y, 6);
        Kingdom& owner = *city.kingdom;
        const auto [campX, campY] = nextSpot();
        City& camp = settle(campX, campY, c.invaders);
        Kingdom& invader = *camp.kingdom;
        arm(city, c.warriors);
        city.timeoutConquer = c.timeoutConquer;

        city.checkConquestBy(&invader);
        EXPECT_EQ(city.kingdom == &invader, c.conquered) << c.story;
        if (c.conquered) {
            // The new owner gets a period in which the city cannot be taken again, the same
            // timeout that the last case sets by hand.
            EXPECT_EQ(city.timeoutConquer, 300) << c.story;
            EXPECT_EQ(invader.timerEvent, 0) << c.story;
            EXPECT_EQ(city.units.back()->kingdom, &invader) << c.story;
            // It was the owner's only city, so the kingdom falls with it.
            EXPECT_FALSE(owner.alive) << c.story;
        }
    }
}

TEST_F(Conquest, ACityIsNeverConqueredByItsOwnKingdomOrAFallenOne) {
    City& city = settle(20, 20, 3);
    Kingdom& owner = *city.kingdom;
    City& camp = settle(100, 100, 10);
    Kingdom& fallen = *camp.kingdom;
    kingdoms.destroyKingdom(fallen);

    // Nobody in the city is armed, so strength would not stop a living foreign kingdom. The three
    // calls have to be turned down because of who asks, and a null kingdom must simply do nothing.
    city.checkConquestBy(&owner);
    city.checkConquestBy(&fallen);
    city.checkConquestBy(nullptr);
    EXPECT_EQ(city.kingdom, &owner);
    EXPECT_TRUE(owner.alive);
    EXPECT_EQ(city.timeoutConquer, 0);
}

TEST_F(Conquest, AKingdomAttacksTheNearestCityOfItsNearestEnemyForAWhile) {
    City& capital = settle(20, 20, 5);
    Kingdom& attacker = *capital.kingdom;
    // The far city is founded first and heads the enemy's list. Taking the first entry instead of
    // the nearest city would therefore pick the wrong target.
    City& far = settle(100, 100, 1, "orc");
    Kingdom& enemy = *far.kingdom;
    City& near = settle(60, 20, 1, "orc", &enemy);
    ASSERT_EQ(enemy.cities, (std::vector{&far, &near}));

    attacker.timerEvent = 0;
    attacker.tryNewAttackEvent();
    // Without a war the timer stays at 0, so the kingdom can look again soon. Without a capital,
    // further down, the timer is wound up although no target was found.
    EXPECT_EQ(attacker.target_kingdom, nullptr) << "nobody is at war yet";
    EXPECT_EQ(attacker.timerEvent, 0);

    diplomacy.startWar(attacker, enemy);
    attacker.capital = nullptr;
    attacker.tryNewAttackEvent();
    EXPECT_EQ(attacker.target_kingdom, nullptr) << "without a capital";
    EXPECT_GE(attacker.timerEvent, 300);

    attacker.capital = &capital;
    // The failed try above has set the timer, so it is cleared to make the next attack due.
    attacker.timerEvent = 0;
    attacker.tryNewAttackEvent();
    EXPECT_EQ(attacker.target_kingdom, &enemy);
    EXPECT_EQ(attacker.target_city.get(), &near);
    EXPECT_EQ(attacker.eventState, KingdomEventState::Wait);
    EXPECT_GE(attacker.timerEvent, 300);
    EXPECT_LE(attacker.timerEvent, 500);

    diplomacy.startPeace(attacker, enemy);
    attacker.checkTarget();
    EXPECT_EQ(attacker.target_kingdom, nullptr) << "peace ends the attack";
}

TEST_F(Conquest, ACapitalIsLoyalAndADistantCityRatesItsDistance) {
    City& capital = settle(20, 20, 4);
    Kingdom& kingdom = *capital.kingdom;
    City& distant = settle(120, 20, 4, "human", &kingdom);
    kingdom.capital = &capital;
    // The centre is moved instead of the city, which gives a round distance of 250. At a point for
    // every ten it costs 25.
    distant.cityCenter = capital.cityCenter + Vec3(250, 0, 0);

    EXPECT_EQ(capital.getRelationRating(), 100);
    // Called for its side effect: it fills in the single opinions that are read below.
    distant.getRelationRating();
    EXPECT_EQ(distant.loyalty._opinion_distance, -25);
    EXPECT_EQ(distant.loyalty._opinion_new_city, 25);
    EXPECT_EQ(distant.loyalty._opinion_new_kingdom, 30);
    EXPECT_EQ(distant.loyalty._opinion_cities, -4) << "no king, two cities";
}

TEST_F(Conquest, ACityThatBecomesACapitalOwesItsLoyaltyToThatAlone) {
    // Two ways to become a capital. The lambdas capture nothing, so they convert to plain function
    // pointers that get both cities.
    const struct {
        const char* story;
        void (*promote)(City& pCapital, City& pCity);
    } cases[] = {
        {"its capital fell", [](City& pCapital, City&) { world().destroyCity(pCapital); }},
        {"it broke away", [](City&, City& pCity) { pCity.useInspire(); }},
    };
    int y = 20;
    for (const auto& [story, promote] : cases) {
        SCOPED_TRACE(story);
        City& capital = settle(20, y, 4);
        City& city = settle(100, y, 4, "human", capital.kingdom);
        y += 60;
        capital.kingdom->capital = &capital;
        makeLeader(city);
        city.cityCenter = capital.cityCenter + Vec3(300, 0, 0);
        // Fills the loyalty with values other than zero first. The asserts make sure there is
        // something to clear, or the comparison at the end would prove little.
        city.getRelationRating();
        ASSERT_NE(city.loyalty._opinion_new_city, 0);
        ASSERT_NE(city.loyalty._opinion_new_kingdom, 0);
        ASSERT_NE(city.loyalty._opinion_distance, 0);

        // In the first case this destroys the capital, so only the other city is used from here
        // on.
        promote(capital, city);
        // The next kingdom tick finds the capital.
        kingdoms.update(1.5f);
        ASSERT_EQ(city.kingdom->capital.get(), &city);
        EXPECT_EQ(city.getRelationRating(), 100);
        // Compares the whole record. Fields not named here are zero, so any opinion left over from
        // the time under the old capital would show.
        EXPECT_EQ(city.loyalty, (CityLoyalty{._opinion_capital = 100, ._opinion_total = 100}));
    }
}

TEST_F(Conquest, AnUnhappyCityRevoltsAndGoesToWarWithItsOldKingdom) {
    City& capital = settle(20, 20, 4);
    Kingdom& old = *capital.kingdom;
    City& rebel = settle(100, 20, 4, "human", &old);
    old.capital = &capital;
    // Makes the loyalty check due at once.
    old.timerLoyalty = 0;
    makeLeader(rebel);
    // Twenty times the distance that cost 25 points above, enough to make the city want to leave.
    rebel.cityCenter = capital.cityCenter + Vec3(5000, 0, 0);

    // With the law off the event is refused and its timer stays at 0, so switching the law on
    // takes effect without a wait.
    world().worldLaws->world_law_rebellions.boolVal = false;
    EXPECT_FALSE(old.newKingdomEvent());
    EXPECT_EQ(old.timerLoyalty, 0) << "asked again at the next tick";

    world().worldLaws->world_law_rebellions.boolVal = true;
    ASSERT_TRUE(old.newKingdomEvent());
    EXPECT_GE(old.timerLoyalty, 100);
    Kingdom& free = *rebel.kingdom;
    EXPECT_NE(&free, &old);
    EXPECT_EQ(rebel.units.back()->kingdom, &free);
    EXPECT_TRUE(free.isEnemy(&old));
    EXPECT_EQ(free.civs_enemies, std::vector{&old});
    EXPECT_EQ(countInHistory("log_city_revolted"), 1);
    // The war is real but has no entry of its own, as the revolt has already been announced.
    EXPECT_EQ(countInHistory("diplomacy_war_started"), 0);
    EXPECT_EQ(rebel.timeoutConquer, 300);
}

TEST_F(Conquest, ARevoltThatEndsItsKingdomDeclaresNoWarOnIt) {
    City& rebel = settle(20, 20, 4);
    Kingdom& old = *rebel.kingdom;
    // The city is the only one of its kingdom, so breaking away ends that kingdom. There is nobody
    // left to fight, and no relation may stay behind.
    rebel.useInspire();
    EXPECT_FALSE(old.alive);
    EXPECT_TRUE(rebel.kingdom->alive);
    EXPECT_TRUE(rebel.kingdom->enemies.empty());
    EXPECT_TRUE(diplomacy.save().empty());
}

TEST_F(Conquest, TheSurvivorsOfAFallenKingdomGoToTheirNomadsOrToTheirSpeciesOwnSide) {
    City& city = settle(20, 20, 1);
    Kingdom& fallen = *city.kingdom;
    Actor& human = *city.units.front();
    Actor& sheep = *world().createNewUnit("sheep", &map.tile(22, 22));
    Actor& boat = *world().createNewUnit("boat_fishing", &map.tile(24, 24));
    // Neither animal nor boat belongs to the city; they are put into the kingdom directly so that
    // its fall has to deal with them.
    sheep.setKingdom(&fallen);
    boat.setKingdom(&fallen);

    kingdoms.destroyKingdom(fallen);
    EXPECT_EQ(human.kingdom, kingdoms.getHidden("nomads_human"));
    EXPECT_EQ(sheep.kingdom, kingdoms.getHidden(sheep.stats->kingdom));
    // Without this the line above would also pass if both sides were null.
    EXPECT_NE(sheep.kingdom, nullptr);
    EXPECT_FALSE(boat.isAlive());
    EXPECT_TRUE(fallen.units.empty());
}
