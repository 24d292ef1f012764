// The species table: its rows, and what each row takes over from the row that it is cloned from.
#include "assets/AssetManager.h"
#include "assets/creatures/ActorStats.h"
#include "support/LibrariesTest.h"
#include "world/Toolbox.h"

#include <gmock/gmock.h>

using AssetManager::unitStats;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using Species = LibrariesTest;

namespace {

// The exception fails the test that asked and puts the wrong id in the report, where following a
// null row would end the program. The result is the row in the shared table, not a copy.
const ActorStats& species(std::string_view pId) {
    const ActorStats* row = unitStats.get(pId);
    if (!row) throw std::invalid_argument(std::string(pId));
    return *row;
}

} // namespace

// Uses a table of its own instead of the fixture's, because the log lines of the fill are part of
// what is checked and the listener has to be in place before init runs.
TEST(SpeciesTable, FillsEveryRowOnceInItsOrder) {
    std::vector<std::string> lines;
    ActorStatsLibrary library;
    {
        // The inner block ends the listener's life right after init, so later lines stay out. Each
        // line is copied into a string, since the view need not outlive the call.
        const Log::Listener listener([&](LogType, std::string_view pLine) { lines.emplace_back(pLine); });
        library.init();
    }
    std::vector<std::string> ids;
    for (const ActorStats* row : library.list) ids.push_back(row->id);
    // The match is exact in order and number. A new row has to be entered here at its place, in
    // the 69 of the log line below, which is the number of these ids, and in the trait cases of
    // the next test.
    EXPECT_THAT(ids, ElementsAre("_unit", "unit_human", "unit_elf", "unit_orc", "unit_dwarf", "baby_human", "baby_elf",
                                 "baby_orc", "baby_dwarf", "antBlack", "antGreen", "antBlue", "antRed", "sandSpider",
                                 "worm", "printer", "tentacle", "dragon", "zombie_dragon", "UFO", "boulder", "tornado",
                                 "giantCrab", "godFinger", "santa", "_mob", "_animal", "_peacefulAnimal", "_carnivore",
                                 "_herbivore", "_omnivore", "sheep", "fairy", "_insect", "_flying_insect", "bee", "fly",
                                 "butterfly", "grasshopper", "beetle", "_egg", "egg_chicken", "chicken", "chick", "rat",
                                 "ratKing", "cat", "zombie_cat", "rabbit", "piranha", "bandit", "snowman", "bear",
                                 "zombie_bear", "wolf", "zombie_wolf", "demon", "zombie", "zombie_orc", "zombie_dwarf",
                                 "zombie_elf", "skeleton", "walker", "livingPlants", "livingHouse", "_boat",
                                 "boat_trading", "boat_transport", "boat_fishing"));
    // Calling front() on an empty vector is undefined, so an init that logs nothing has to stop
    // the test here.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "INIIT");
    EXPECT_THAT(lines, Contains("GENERATE ACTOR STATS 69"));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("found new asset to replace"))));
    EXPECT_THAT(library.spawnInRuins, ElementsAre("rat"));

    // The counts are first set to something other than 0, or a clear that does nothing would pass.
    // The bear's health afterwards shows that clear keeps the rows and their stats.
    for (ActorStats* row : library.list) row->currentAmount = 4;
    library.clear();
    for (const ActorStats* row : library.list) EXPECT_EQ(row->currentAmount, 0) << row->id;
    EXPECT_EQ(library.find("bear")->baseStats.health, 110);
}

// Clones copy their source as it stands when they are made; a zombie form adds its traits first; and every small
// species whose id has no underscore is made weightless last, whether it is already or not.
TEST_F(Species, StartWithTheTraitsOfTheirSourcesZombieFormsAndSize) {
    // A list shows the order in which traits were added. The cat had one "weightless" when the
    // zombie cat was copied from it and got its second in the last pass; the zombie cat has the
    // first, then "zombie" and "immortal", and no more, as its id has an underscore. The zombie
    // dragon lacks the dragon's "fire_proof" and "fire_blood", so the dragon got these after the
    // copy.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"_unit", {}},
        {"unit_human", {}},
        {"unit_elf", {"weightless"}},
        {"unit_orc", {"regeneration", "savage"}},
        {"unit_dwarf", {"miner"}},
        {"baby_human", {"peaceful"}},
        {"baby_elf", {"weightless", "peaceful"}},
        {"baby_orc", {"regeneration", "savage", "peaceful"}},
        {"baby_dwarf", {"miner", "peaceful"}},
        {"antBlack", {"strong_minded"}},
        {"antGreen", {"strong_minded"}},
        {"antBlue", {"strong_minded"}},
        {"antRed", {"strong_minded"}},
        {"sandSpider", {"strong_minded"}},
        {"worm", {"strong_minded", "fire_proof"}},
        {"printer", {}},
        {"tentacle", {"immortal", "strong_minded"}},
        {"dragon", {"immortal", "regeneration", "strong_minded", "fire_proof", "fire_blood"}},
        {"zombie_dragon",
         {"immortal", "regeneration", "strong_minded", "zombie", "immortal", "acid_blood", "acid_proof"}},
        {"UFO", {"immortal", "strong_minded"}},
        {"boulder", {}},
        {"tornado", {"strong_minded"}},
        {"giantCrab", {"strong_minded"}},
        {"godFinger", {"strong_minded", "fire_proof"}},
        {"santa", {"strong_minded"}},
        {"_mob", {}},
        {"_animal", {}},
        {"_peacefulAnimal", {"peaceful"}},
        {"_carnivore", {}},
        {"_herbivore", {"peaceful"}},
        {"_omnivore", {}},
        {"sheep", {"peaceful"}},
        {"fairy", {"peaceful", "healing_aura", "immune", "immortal", "energized", "weightless"}},
        {"_insect", {"peaceful"}},
        {"_flying_insect", {"peaceful"}},
        {"bee", {"peaceful", "weightless"}},
        {"fly", {"peaceful", "weightless"}},
        {"butterfly", {"peaceful", "weightless"}},
        {"grasshopper", {"peaceful", "weightless"}},
        {"beetle", {"peaceful", "weightless"}},
        {"_egg", {"strong_minded", "immune"}},
        {"egg_chicken", {"strong_minded", "immune"}},
        {"chicken", {"peaceful", "weightless", "weightless"}},
        {"chick", {"peaceful", "weightless", "weightless"}},
        {"rat", {"rat", "immune", "weightless"}},
        {"ratKing", {"weightless", "ratKing", "immune", "weightless"}},
        {"cat", {"weightless", "weightless"}},
        {"zombie_cat", {"weightless", "zombie", "immortal"}},
        {"rabbit", {"peaceful", "weightless", "weightless"}},
        {"piranha", {"immortal", "weightless"}},
        {"bandit", {"bomberman", "pyromaniac"}},
        {"snowman", {"immortal", "regeneration", "cold_aura", "fat"}},
        {"bear", {"strong"}},
        {"zombie_bear", {"strong", "zombie", "immortal"}},
        {"wolf", {}},
        {"zombie_wolf", {"zombie", "immortal"}},
        {"demon", {"immortal", "regeneration", "burning_feet", "fire_blood", "fire_proof"}},
        {"zombie", {"zombie", "immortal"}},
        {"zombie_orc", {"zombie", "immortal", "regeneration", "savage"}},
        {"zombie_dwarf", {"zombie", "immortal", "miner"}},
        {"zombie_elf", {"zombie", "immortal", "weightless"}},
        {"skeleton", {"immortal", "weightless"}},
        {"walker", {"immortal", "regeneration", "cold_aura", "weightless"}},
        {"livingPlants", {"immortal", "regeneration"}},
        {"livingHouse", {"immortal"}},
        {"_boat", {"immortal"}},
        {"boat_trading", {"immortal"}},
        {"boat_transport", {"immortal"}},
        {"boat_fishing", {"immortal"}},
    };
    // A row added without a case here changes the size, and a case whose row is gone makes the
    // lookup below throw.
    ASSERT_EQ(std::size(cases), unitStats.list.size());
    // Order and repeats count, so a trait given twice has to be listed twice.
    for (const auto& [id, expected] : cases) EXPECT_THAT(species(id).traits, ElementsAreArray(expected)) << id;
}

TEST_F(Species, OfTheCivilisedRacesGrowFromBabiesThatDifferOnlyInSpeedAndLooks) {
    // The rows below are filled by position, so the order of these fields matters: the human's 70,
    // 100, 15 and 40 are its maxAge, health, damage and speed.
    struct Row {
        const char* id;
        const char* race;
        int maxAge, health, damage;
        float speed;
        int armor;
        float dodge, accuracy;
        int diplomacy;
        float attackSpeed;
        const char* color;
        const char* icon;
        const char* zombie;
        const char* baby;
        int timeToGrow;
    };
    const Row rows[] = {
        {"unit_human", "human", 70, 100, 15, 40, 0, 5, 92, 5, 60, "#005E72FF", "iconHumans", "zombie", "baby_human",
         200},
        {"unit_elf", "elf", 200, 120, 15, 50, 0, 10, 95, 8, 60, "#005D00FF", "iconElves", "zombie_elf", "baby_elf",
         400},
        {"unit_orc", "orc", 50, 150, 18, 50, 3, 0, 90, 1, 60, "#2F5225FF", "iconOrcs", "zombie_orc", "baby_orc", 120},
        {"unit_dwarf", "dwarf", 110, 200, 22, 30, 4, 0, 90, 4, 50, "#828282FF", "iconDwarf", "zombie_dwarf",
         "baby_dwarf", 250},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // The adult is held against the fixed numbers of its row and the baby mostly against the
        // adult, so a value that both share is written only once.
        const ActorStats& adult = species(row.id);
        EXPECT_EQ(adult.race, row.race);
        EXPECT_EQ(adult.maxAge, row.maxAge);
        const BaseStats& stats = adult.baseStats;
        EXPECT_EQ(stats.health, row.health);
        EXPECT_EQ(stats.damage, row.damage);
        EXPECT_EQ(stats.speed, row.speed);
        EXPECT_EQ(stats.armor, row.armor);
        EXPECT_EQ(stats.dodge, row.dodge);
        EXPECT_EQ(stats.accuracy, row.accuracy);
        EXPECT_EQ(stats.diplomacy, row.diplomacy);
        EXPECT_EQ(stats.attackSpeed, row.attackSpeed);
        EXPECT_EQ(stats.targets, 1);
        // The f is needed: the double 0.1 is not equal to the float nearest to it.
        EXPECT_EQ(stats.scale, 0.1f);
        EXPECT_EQ(Toolbox::colorToHex(adult.color), row.color);
        EXPECT_EQ(adult.icon, row.icon);
        EXPECT_EQ(adult.zombieID, row.zombie);
        EXPECT_TRUE(adult.unit && adult.use_items && adult.body_separate_part_head && adult.body_separate_part_hands);
        EXPECT_EQ(adult.job, "unit");
        EXPECT_EQ(adult.defaultWeapon, "hands");

        const ActorStats& baby = species(row.baby);
        EXPECT_EQ(baby.growIntoID, row.id);
        EXPECT_EQ(baby.timeToGrow, row.timeToGrow);
        EXPECT_TRUE(baby.baby);
        EXPECT_FALSE(adult.baby);
        EXPECT_EQ(baby.animation_idle, 3);
        EXPECT_FALSE(baby.body_separate_part_head || baby.body_separate_part_hands);
        // Of the stats compared here, speed is the one that the baby does not share: an elf baby
        // has 10 where the adult has 50.
        EXPECT_EQ(baby.baseStats.speed, 10);
        EXPECT_EQ(baby.baseStats.health, stats.health);
        EXPECT_EQ(baby.baseStats.damage, stats.damage);
        EXPECT_EQ(baby.baseStats.accuracy, stats.accuracy);
        EXPECT_EQ(baby.race, adult.race);
        // Two null pointers would be equal, so the baby's race asset is first checked to be set.
        EXPECT_TRUE(baby.raceAsset && baby.raceAsset == adult.raceAsset);
        EXPECT_EQ(baby.zombieID, adult.zombieID);
        EXPECT_EQ(baby.color, adult.color);
    }
}

TEST_F(Species, ClonesKeepTheFlagsAndColoursOfTheirSources) {
    for (const char* id : {"antBlack", "antGreen", "sandSpider", "worm", "printer", "tentacle"}) {
        // One name in ElementsAre allows no second flag, so a clone that gains a flag of its own
        // fails as well.
        EXPECT_THAT(species(id).flags, ElementsAre("ant")) << id;
    }
    EXPECT_THAT(species("egg_chicken").flags, ElementsAre("egg"));
    // These booleans stand beside the flag lists checked above and have to agree with them.
    EXPECT_TRUE(species("worm").hasAntFlag);
    EXPECT_TRUE(species("egg_chicken").hasEggFlag);

    // A worm keeps the black of the ants but is never painted as a dot.
    EXPECT_EQ(species("worm").color, species("antBlack").color.withAlpha(0));
    // If the black ant itself had alpha 0, the check above would pass for a plain copy of its
    // colour.
    EXPECT_EQ(species("antBlack").color.a, 1);
    EXPECT_EQ(species("worm").baseStats.speed, 100);
    EXPECT_EQ(species("antGreen").baseStats.speed, 40);
    // The chick names an egg but does not lay, so a set eggStatsID does not imply layEggs. The egg
    // in turn grows into the chick.
    EXPECT_EQ(species("chick").eggStatsID, "egg_chicken");
    EXPECT_FALSE(species("chick").layEggs);
    EXPECT_EQ(species("egg_chicken").growIntoID, "chick");
}

// A species that can be infected names a zombie form that is undead and cannot be infected again.
TEST_F(Species, ThatTurnIntoZombiesTurnIntoUndeadThatStayZombies) {
    // Counted so that the test cannot pass on an empty selection: if no row could be infected, the
    // checks in the loop would not run. The number has to follow when a species becomes infectable
    // or stops being so.
    int infectable = 0;
    for (const ActorStats* row : unitStats.list) {
        // Rows whose id starts with '_' are passed over even if they are infectable, so they need
        // not name a zombie form.
        if (!row->canTurnIntoZombie || row->id.starts_with('_')) continue;
        SCOPED_TRACE(row->id);
        ++infectable;
        // The zombie form is held as an id, so a wrong one shows only when it is looked up. A miss
        // ends the entire test, and the species after it and the count go unchecked.
        const ActorStats* zombie = unitStats.find(row->zombieID);
        ASSERT_TRUE(zombie);
        EXPECT_EQ(zombie->race, "undead");
        EXPECT_EQ(zombie->kingdom, "undead");
        EXPECT_TRUE(zombie->canAttackBrains);
        EXPECT_FALSE(zombie->canTurnIntoZombie);
        EXPECT_FALSE(zombie->needFood);
        EXPECT_EQ(zombie->zombieID, "");
        EXPECT_THAT(zombie->traits, Contains("zombie"));
    }
    EXPECT_EQ(infectable, 15);
    EXPECT_EQ(species("zombie_dragon").prefab, "p_zombie_dragon");
    // The size carries over to the zombie form, although the underscore in its id keeps it out of
    // the pass that makes small species weightless.
    EXPECT_EQ(species("zombie_cat").actorSize, ActorSize::Small);
    EXPECT_EQ(species("zombie_bear").baseStats.damage, 25);
}
