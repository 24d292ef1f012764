// The dragon's state machine: its landings, its reactions, its fire and its death.
#include "creatures/specials/Dragon.h"
#include "platform/core/Log.h"
#include "support/WildsTest.h"
#include "world/Config.h"

namespace {

class Dragons : public WildsTest {
protected:
    Dragon& dragon(std::string_view pSpecies = "dragon", int pX = 64, int pY = 64) {
        Actor& actor = spawn(pSpecies, pX, pY);
        // Spawning already sends the dragon on a flight; stopping it keeps it on its tile for the
        // test.
        actor.stopMovement();
        return *actor.getComponent<Dragon>();
    }

    /// At the moment of choosing: back on the first frame of an animation that has played once.
    static void atChoice(Dragon& pDragon) {
        pDragon.actor.stopMovement();
        pDragon.actor.spriteAnimation.currentFrameIndex = 0;
        pDragon.animationDoneOnce = true;
        // A remaining wait would hold back the next choice.
        pDragon.actionTime = 0;
    }
};

TEST_F(Dragons, EveryAnimationHasItsFramesAndTheStrikingOnesTheirStrikes) {
    for (const bool zombie : {false, true}) {
        const DragonAsset& asset = DragonAsset::of(zombie);
        for (const DragonAssetContainer& state : asset.list) {
            EXPECT_GE(state.frames.size(), 2u) << state.name;
            for (const Sprite* frame : state.frames) EXPECT_NE(frame, nullptr) << state.name;
        }
        // The frame counts matter because strikes are tied to frame numbers: the pause test below
        // uses index 5, the last of these six.
        EXPECT_EQ(asset.getAsset(DragonState::LandAttack).frames.size(), 6u);
        EXPECT_EQ(asset.getAsset(DragonState::Slide).frames.size(), 8u);
    }
}

TEST_F(Dragons, OverWaterItNeverLandsAndWaitsForNothing) {
    map.paint("deep_ocean", {0, 0, 128, 128});
    Dragon& d = dragon();
    d.setState(DragonState::Landing);
    // The request to land is turned into a rise, because there is no ground below.
    EXPECT_EQ(d.state, DragonState::Up);
    EXPECT_TRUE(d.actor.core.flying);
    d.actionTime = 5;
    d.actor.spriteAnimation.currentFrameIndex = 1;
    // A step of 0.02 would leave 4.98 of an ordinary countdown; over water the whole wait is
    // dropped.
    d.update(0.02f);
    EXPECT_FLOAT_EQ(d.actionTime, 0) << "no countdown over water";
}

TEST_F(Dragons, ItLandsOnTheOneThatHitItInsteadOfFlyingOn) {
    Dragon& d = dragon();
    Actor& human = spawn("unit_human", 64, 64);
    d.actorToAttack = human;
    // Having a target on its own tile turns the order to fly into a landing, and the next choice
    // is then to strike.
    d.setState(DragonState::Fly);
    EXPECT_EQ(d.state, DragonState::Landing);
    EXPECT_FALSE(d.actor.core.flying);
    atChoice(d);
    d.nextAction();
    EXPECT_EQ(d.state, DragonState::LandAttack);
}

TEST_F(Dragons, AHitInTheAirBringsASwoopAndMarksTheAttackersCity) {
    Dragon& d = dragon();
    Actor& human = spawn("unit_human", 70, 70);
    // The attacker is also set by hand, since getHit is called here without the attack that would
    // normally lead to it.
    d.actor.attackedBy = &human;
    d.actor.getHit(1, true, AttackType::Other, &human);
    EXPECT_TRUE(d._justGotHit);
    EXPECT_EQ(d.actorToAttack.get(), &human);
    EXPECT_GE(d.attacksForCity, 4);
    EXPECT_LT(d.attacksForCity, 12);
    atChoice(d);
    // Written directly and not through setState, which could turn the flight into a landing now
    // that there is a target. The choice that follows uses up the mark of the hit.
    d.state = DragonState::Fly;
    d.nextAction();
    EXPECT_EQ(d.state, DragonState::Slide);
    EXPECT_FALSE(d._justGotHit);
}

TEST_F(Dragons, TheZombieSpreadsAcidAndSparesTheUndead) {
    struct Case {
        std::string_view species, spared;
        bool acid;
    };
    for (const Case& c : {Case{"dragon", "dragons", false}, Case{"zombie_dragon", "undead", true}}) {
        Dragon& d = dragon(c.species);
        EXPECT_EQ(d.ignoredKingdoms[0], c.spared);
        WorldTile& tile = map.tile(20, 20);
        d.attackTile(&tile);
        // Fire and acid exclude each other: the living dragon sets the tile alight, the zombie
        // changes its ground and lights nothing.
        EXPECT_EQ(tile.data.fire, !c.acid) << c.species;
        if (c.acid) {
            EXPECT_NE(tile.Type().name, "grass") << "acid eats the ground";
        }
        // The tile is put out and made grass again, and the dragon is killed, so that the second
        // case starts from the same ground.
        tile.stopFire();
        map.paint("grass", {20, 20, 1, 1});
        d.actor.killHimself(true);
    }
}

TEST_F(Dragons, ItFliesWithinAHundredTilesAndSleepsUntilPoked) {
    // Spawned without the helper above, which would stop the first flight that is measured here.
    Dragon& d = *spawn("dragon", 64, 64).getComponent<Dragon>();
    ASSERT_TRUE(d.actor.nextStepTile);
    EXPECT_LE(Toolbox::DistTile(*d.actor.currentTile, *d.actor.nextStepTile), 100);

    d.setState(DragonState::SleepLoop);
    EXPECT_GE(d.actionTime, 10);
    d.clickToWakeup();
    EXPECT_FLOAT_EQ(d.actionTime, 0);
    d.setState(DragonState::Idle);
    const float idle = d.actionTime;
    d.clickToWakeup();
    EXPECT_FLOAT_EQ(d.actionTime, idle) << "only a sleeper wakes";
}

TEST_F(Dragons, ADeadDragonLandsThenDiesAndIsGone) {
    Dragon& d = dragon();
    // Without the argument given elsewhere, the dragon is not removed at once but goes through its
    // own states: it must land first, and only the next choice is death.
    d.actor.killHimself();
    atChoice(d);
    d.nextAction();
    EXPECT_EQ(d.state, DragonState::Landing);
    atChoice(d);
    d.nextAction();
    EXPECT_EQ(d.state, DragonState::Death);
    EXPECT_TRUE(runUntil(5, [] { return world().creaturesList.empty(); }));
}

TEST_F(Dragons, ItsSwoopCoversAStripAheadOfItAndSeesWhatStandsThere) {
    Dragon& d = dragon("dragon", 64, 64);
    for (const bool flip : {false, true}) {
        const std::vector<WorldTile*> strip = d.attackRange(flip);
        // Four rows of 35 columns. Facing right, the strip runs from x 69 to 103; flipped, from 24
        // to 58. Rows go from y 66 down to 63, while columns ascend in both cases, so when flipped
        // the first tile is the farthest.
        ASSERT_EQ(strip.size(), 4u * 35u);
        EXPECT_EQ(strip.front(), &map.tile(flip ? 24 : 69, 66)) << "from the top row, columns ascending";
        EXPECT_EQ(strip.back(), &map.tile(flip ? 58 : 103, 63));
    }
    d.actor.flip = false;
    EXPECT_FALSE(d.hasTargetsForSlide());
    // Inside the unflipped strip, which is why the flip is set before asking.
    place("tree", 80, 64);
    EXPECT_TRUE(d.hasTargetsForSlide());
}

TEST_F(Dragons, APauseOnItsStrikingFrameStrikesOnlyWhileTheFrameShows) {
    Dragon& d = dragon();
    d.setState(DragonState::LandAttack);
    d.actor.spriteAnimation.currentFrameIndex = 5;
    Config::paused = true;
    // The world runs on while paused but the animation stays on its frame, so without a limit each
    // step would strike again.
    runFor(0.3f);
    Config::paused = false;
    EXPECT_GE(d.landAttacks, 1);
    EXPECT_LE(d.landAttacks, 6) << "a tenth of a second of strikes, not one in every paused step";
}

TEST_F(Dragons, ALivingDragonInItsDeathStateHasNothingToChoose) {
    Dragon& d = dragon();
    std::vector<std::string> lines;
    // Collects the log for as long as this object lives. The state must stay as it is, and exactly
    // one line must report the dead end.
    const Log::Listener listener([&](LogType, std::string_view pLine) { lines.emplace_back(pLine); });
    d.state = DragonState::Death;
    atChoice(d);
    d.nextAction();
    EXPECT_EQ(d.state, DragonState::Death);
    EXPECT_EQ(lines, std::vector<std::string>{"no possible actions for current state : Death"});
}

TEST_F(Dragons, ANewWorldMadeWhileADragonFliesStartsUndisturbed) {
    dragon();
    runFor(1);
    // Destroys the dragon in mid-flight; the second run would reveal anything that still refers to
    // it.
    world().clearWorld();
    runFor(1);
    EXPECT_TRUE(world().creaturesList.empty());
}

} // namespace
