// The walkers that reshape the land under their feet, decision by decision.
#include "creatures/specials/Ant.h"
#include "creatures/specials/TumorBuilding.h"
#include "platform/graphics/Image.h"
#include "powers/PrintLibrary.h"
#include "support/WildsTest.h"

namespace {

class Walkers : public WildsTest {
protected:
    /// A walker whose decisions the test takes itself, each on the tile it stands on.
    Ant& walker(std::string_view pSpecies, int pX, int pY) {
        Actor& actor = spawn(pSpecies, pX, pY);
        return *actor.getComponent<Ant>();
    }

    /// The step that the decision started is finished at once.
    static void decide(Ant& pAnt) {
        pAnt.update(0);
        Actor& actor = pAnt.actor;
        // A decision may kill the walker or start no step, and then there is nothing to finish.
        // The target is taken before stopMovement, so whatever that does to nextStepTile cannot
        // lose it.
        if (actor.isAlive() && actor.nextStepTile) {
            WorldTile& next = *actor.nextStepTile;
            actor.stopMovement();
            actor.spawnOn(next, 0);
        }
    }
};

TEST_F(Walkers, TheGreenAndBlueAntsTurnByTheTileAndChangeIt) {
    struct Case {
        std::string_view species, ground, becomes;
        ActorDirection heading;
    };
    // Every one starts heading up, so a right turn heads right and a left turn left.
    const Case cases[] = {
        {"antGreen", "deep_ocean", "sand", ActorDirection::Left},
        {"antGreen", "sand", "soil", ActorDirection::Right},
        {"antGreen", "soil", "forest", ActorDirection::Left},
        {"antGreen", "forest", "soil", ActorDirection::Right},
        {"antGreen", "hills", "sand", ActorDirection::Left},
        {"antBlue", "deep_ocean", "sand", ActorDirection::Right},
        {"antBlue", "grass", "shallow_waters", ActorDirection::Left},
    };
    for (const Case& c : cases) {
        map.paint(c.ground, {60, 60, 1, 1});
        Ant& ant = walker(c.species, 60, 60);
        // Called directly rather than through decide, which would finish the step; here
        // nextStepTile must still show where the ant is heading. Its own tile was painted just
        // before, so the ground it decides on is known.
        ant.update(0);
        EXPECT_EQ(map.typeAt(60, 60), c.becomes) << c.species << " on " << c.ground;
        EXPECT_EQ(ant.currentDirection, c.heading) << c.species << " on " << c.ground;
        EXPECT_EQ(ant.actor.nextStepTile, &map.tile(c.heading == ActorDirection::Left ? 59 : 61, 60));
        ant.actor.killHimself(true);
    }
}

TEST_F(Walkers, AWalkerAtTheMapsEdgeBouncesBackInsteadOfLeaving) {
    Ant& ant = walker("antBlue", 0, 40);
    // From up, a left turn points to x -1, off the map. The walker takes the tile on the other
    // side instead, and its heading turns with it, so the next decision starts from right.
    ant.currentDirection = ActorDirection::Up;
    ant.update(0); // on grass: a left turn, towards the edge
    EXPECT_EQ(ant.actor.nextStepTile, &map.tile(1, 40));
    EXPECT_EQ(ant.currentDirection, ActorDirection::Right);
}

TEST_F(Walkers, TheBlackAntBuildsFromWaterAndWandersOnLand) {
    Ant& onLand = walker("antBlack", 30, 30);
    decide(onLand);
    EXPECT_EQ(onLand.antMode, 1) << "nothing to build on dry land";
    EXPECT_EQ(onLand.antCounter, 40);
    // The first decision set the counter to 40; these 40 use it up, and the mode is back at 0
    // after the last.
    for (int i = 0; i < 40; ++i) decide(onLand);
    EXPECT_EQ(onLand.antMode, 0) << "back to building after 40 wandering steps";

    map.paint("deep_ocean", {80, 80, 20, 20});
    Ant& onWater = walker("antBlack", 90, 90);
    decide(onWater);
    EXPECT_EQ(map.typeAt(90, 90), "mountains");
    EXPECT_EQ(onWater.antCounter, 19);
    EXPECT_EQ(onWater.antMode, 0);
}

TEST_F(Walkers, TheRedAntTurnsOnlyOnEveryFifthDecision) {
    Ant& ant = walker("antRed", 64, 64);
    std::vector<ActorDirection> headings;
    for (int i = 0; i < 10; ++i) {
        decide(ant);
        headings.push_back(ant.currentDirection);
    }
    ASSERT_TRUE(ant.redAntTileType1 && ant.redAntTileType2);
    EXPECT_NE(ant.redAntTileType1, ant.redAntTileType2);
    // The indexes count from 0, so the fifth and tenth decisions are 4 and 9; between them the
    // heading must stay as it was.
    for (int i : {0, 1, 2, 3}) EXPECT_EQ(headings[i], ActorDirection::Up) << i;
    EXPECT_NE(headings[4], ActorDirection::Up);
    for (int i : {5, 6, 7, 8}) EXPECT_EQ(headings[i], headings[4]) << i;
    EXPECT_NE(headings[9], headings[4]);
}

TEST_F(Walkers, TheSandSpiderLaysSandForTwentyOneDecisionsAndThenDies) {
    Ant& spider = walker("sandSpider", 64, 64);
    Actor& actor = spider.actor;
    for (int i = 0; i < 20; ++i) {
        // Taken before the decision, because the spider has moved on by the time the sand is
        // checked.
        WorldTile& under = *actor.currentTile;
        decide(spider);
        EXPECT_EQ(under.Type().name, "sand");
    }
    EXPECT_TRUE(actor.isAlive());
    // Twenty decisions in the loop leave it alive; this one is the twenty-first.
    decide(spider);
    EXPECT_FALSE(actor.isAlive());
    EXPECT_EQ(world().mapStats.deaths_other, 0) << "its end is not counted as a death";
}

TEST_F(Walkers, ThePrinterWorksEveryStepOfItsPictureAndThenEnds) {
    // White pixels need no work, so only the two darker ones count: 3 steps and 2 steps make 5.
    Image picture(6, 6, Color32{255, 255, 255, 255});
    picture.at(2, 2) = Color32{0, 0, 0, 255};       // three times
    picture.at(3, 3) = Color32{127, 127, 127, 255}; // twice
    const PrintTemplate print("dots", picture);
    ASSERT_EQ(print.steps.size(), 5u);

    Ant& printer = walker("printer", 64, 64);
    printer.setPrintTemplate(print);
    for (int i = 0; i < 5; ++i) printer.update(0);
    EXPECT_TRUE(printer.actor.isAlive());
    const TileType* raised = TileType::get("grass");
    // The expected type is found by following increaseTo, three rises from grass; a type with
    // nothing above it stays as it is.
    for (int i = 0; i < 3; ++i) raised = raised->increaseTo ? raised->increaseTo : raised;
    // 64 + 2 - 1 - 3 is 62: the pixel at 2 lands two tiles before the printer's starting tile on
    // each axis.
    EXPECT_EQ(map.typeAt(64 + 2 - 1 - 3, 64 + 2 - 1 - 3), raised->name) << "the black pixel raises three times";
    printer.update(0);
    EXPECT_FALSE(printer.actor.isAlive());
}

TEST_F(Walkers, ATumourKeepsTwoTentaclesAndATentacleDiesWithoutIt) {
    Building& tumor = place("tumor", 64, 64);
    TumorBuilding& home = *tumor.getComponent<TumorBuilding>();
    home.update(0);
    ASSERT_EQ(home.tentacles, 2);
    ASSERT_EQ(all("tentacle").size(), 2u);

    all("tentacle").front()->killHimself(true);
    // The count falls within the killing itself, before the tumour's next update, which then makes
    // up the difference.
    EXPECT_EQ(home.tentacles, 1);
    home.update(0);
    EXPECT_EQ(all("tentacle").size(), 2u) << "the lost one is replaced";

    Ant& stray = walker("tentacle", 20, 20);
    stray.update(0);
    EXPECT_FALSE(stray.actor.isAlive()) << "a tentacle without a tumour";
}

TEST_F(Walkers, ATentacleSpreadsCreepAndIsSentHomeWhenBarred) {
    Building& tumor = place("tumor", 64, 64);
    tumor.getComponent<TumorBuilding>()->update(0);
    Ant& tentacle = *all("tentacle").front()->getComponent<Ant>();
    decide(tentacle);
    EXPECT_EQ(tentacle.tumorTicks, 10) << "a new tentacle starts a trip from home";

    // It may take several decisions until the first one uses up a tick of the trip; 30 bounds the
    // wait.
    for (int i = 0; i < 30 && tentacle.tumorTicks == 10; ++i) decide(tentacle);
    EXPECT_EQ(tentacle.tumorTicks, 9);
    EXPECT_TRUE(tentacle.actor.currentTile->Type().creep);

    // The whole map becomes ocean but for one grass tile, so the tentacle is barred on every side.
    // Eleven tries are counted, and the twelfth decision takes it home and starts a new trip of
    // 10.
    map.paint("deep_ocean", {0, 0, 128, 128});
    map.paint("grass", {40, 40, 1, 1});
    tentacle.actor.spawnOn(map.tile(40, 40), 0);
    for (int i = 0; i < 11; ++i) decide(tentacle);
    EXPECT_EQ(tentacle.stuckTicks, 11);
    decide(tentacle);
    EXPECT_EQ(tentacle.actor.currentTile, tumor.currentTile) << "sent home after eleven blocked tries";
    EXPECT_EQ(tentacle.tumorTicks, 10);
}

} // namespace
