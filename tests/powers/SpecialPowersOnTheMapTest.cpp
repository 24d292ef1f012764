// Each of the special powers, used on land, on water, in a town and in a map corner, doing what is its own to do.
#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "assets/civilisation/Race.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "creatures/specials/Dragon.h"
#include "creatures/specials/GiantCrab.h"
#include "creatures/specials/Santa.h"
#include "creatures/specials/Tornado.h"
#include "creatures/specials/UFO.h"
#include "persistence/GameStats.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "powers/ExplosionsEffects.h"
#include "powers/FallingPixels.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/CloudController.h"
#include "powers/effects/lasting/ConwayLife.h"
#include "powers/effects/lasting/Earthquake.h"
#include "powers/effects/lasting/HeatRayEffect.h"
#include "powers/use/PowerActionsModule.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/regions/UnitZones.h"
#include "world/tiles/TileType.h"

#include <algorithm>
#include <fmt/core.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// A named spot where each power is tried. The name is also compared as text, since "town" decides
// which creatures are put there.
struct Place {
    const char* name;
    Vec2i tile;
};

// The water spot is the middle of the sea that buildPlaces paints, which spans x 80 to 119 and y
// 20 to 59. The corner has neighbours off the map, so checks round it must allow for missing
// tiles.
constexpr Place PLACES[] = {{"land", {40, 40}}, {"water", {100, 40}}, {"town", {40, 100}}, {"corner", {0, 0}}};

/// What one power should have done at a place, told from the world as it was before.
struct Snapshot {
    // One type for each tile, in the order of tilesList, so that an index means the same tile
    // before and after. The pointers name shared tile types, which is why comparing addresses is
    // enough.
    std::vector<const TileType*> types;
    size_t creatures = 0;
    /// Bowling balls in play once the power has been let go.
    int balls = 0;
};

// Counts by species without asking whether the ball is alive, so a dead ball still in the list is
// counted. A result of 0 therefore means that it has left the world.
int countBalls() {
    int balls = 0;
    for (const auto& actor : world().creaturesList) balls += actor->stats->id == "boulder";
    return balls;
}

// One power and how it is tried: held for some frames, then left to run, then checked. The check
// gets the place and the state from before the first click.
struct Row {
    const char* power;
    /// Frames for which the power is held; each runs the world.
    int heldFrames;
    /// Frames that the world runs afterwards.
    int afterFrames;
    std::function<void(Vec2i pAt, const Snapshot& pBefore)> check;
};

// Compares the type of each tile with the snapshot. A tile that changed and then changed back
// counts as unchanged. The map must not have been resized since the snapshot, because tiles are
// matched by index.
int changedTiles(const Snapshot& pBefore) {
    int changed = 0;
    for (size_t i = 0; i < pBefore.types.size(); ++i) changed += pBefore.types[i] != &world().tilesList[i].Type();
    return changed;
}

// Gathers the living creatures of one species. The pointers are borrowed from the world's list, so
// callers ask again after running frames instead of keeping the result.
std::vector<Actor*> all(std::string_view pSpecies) {
    std::vector<Actor*> found;
    for (const auto& actor : world().creaturesList) {
        if (actor->isAlive() && actor->stats->id == pSpecies) found.push_back(actor.get());
    }
    return found;
}

int living() {
    int count = 0;
    for (const auto& actor : world().creaturesList) count += actor->isAlive();
    return count;
}

/// Clouds over the tile that drop the pixels of that power.
int cloudsDropping(std::string_view pPower, Vec2i pAt) {
    int found = 0;
    for (const BaseEffect* each : world().cloudController->active) {
        // The cast is unchecked, so whatever the cloud controller keeps active must be a Cloud. A
        // cloud may drop nothing, which is why droppedPower() is tested before its id is read.
        const auto& cloud = static_cast<const Cloud&>(*each);
        found +=
            cloud.droppedPower() && cloud.droppedPower()->id == pPower && Toolbox::DistVec2(cloud.position(), pAt) < 2;
    }
    return found;
}

// Lays out the same scenery for each test: grass, a shallow sea, sand patches, one town and four
// weakened creatures at each place. The order matters, as later paint covers earlier paint; the
// water place ends up as a patch of sand of 3 by 3 tiles inside the sea.
void buildPlaces(TestWorld& pTest) {
    pTest.paint("grass", {0, 0, 128, 128});
    pTest.paint("shallow_waters", {80, 20, 40, 40});
    // A ring of sand round each place gives the vortex something to stir.
    for (const Place& place : PLACES) pTest.paint("sand", {place.tile.x - 1, place.tile.y - 1, 3, 3});
    // The city is founded before the creatures, so that the humans made below can join it.
    City* town = world().buildNewCity(*pTest.tile(40, 100).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    for (const Place& place : PLACES) {
        for (int i = 0; i < 4; ++i) {
            Actor* who = world().createNewUnit(std::string_view(place.name) == "town" ? "unit_human" : "sheep",
                                               &pTest.tile(place.tile.x, place.tile.y));
            if (town && std::string_view(place.name) == "town") town->addNewUnit(*who);
            // With 1 health left, creatures die from a weak blow, and the checks for dead folk
            // need not wait for a long fight.
            who->data.health = 1;
        }
    }
    // Creatures were added without a frame being run, so the zones are brought up to date here,
    // before a power looks for its targets.
    world().unitZones->recalc();
}

const Row ROWS[] = {
    {"conway", 1, 0,
     [](Vec2i pAt, const Snapshot&) {
         // Looks at the 7 by 7 square round the place, since a given tile need not be sown. In the
         // corner, GetTile gives null for the missing neighbours and 16 of the 49 tiles remain.
         int cells = 0;
         for (int dx = -3; dx <= 3; ++dx) {
             for (int dy = -3; dy <= 3; ++dy) {
                 if (WorldTile* tile = world().GetTile(pAt.x + dx, pAt.y + dy))
                     cells += world().conwayLayer->isAlive(*tile);
             }
         }
         EXPECT_GT(cells, 0);
     }},
    {"conwayInverse", 1, 0,
     [](Vec2i pAt, const Snapshot&) {
         // Counts cells over the whole map, not near the place, so the place is not used.
         EXPECT_GT(world().conwayLayer->countAlive(), 0);
         (void)pAt;
     }},
    {"vortex", 3, 0, [](Vec2i, const Snapshot& pBefore) { EXPECT_GT(changedTiles(pBefore), 0); }},
    {"earthquake", 1, 400,
     [](Vec2i, const Snapshot& pBefore) {
         // The 400 frames must outlast the quake: it has to be over, and its damage done.
         EXPECT_FALSE(world().earthquakeManager->quakeActive);
         EXPECT_GT(changedTiles(pBefore), 100);
     }},
    {"heatray", 30, 0, [](Vec2i pAt, const Snapshot&) { EXPECT_GT(world().GetTile(pAt.x, pAt.y)->heat, 0); }},
    {"magnet", 3, 0,
     [](Vec2i pAt, const Snapshot& pBefore) {
         EXPECT_TRUE(world().powerActions->isCarrying());
         // Creatures held by the magnet are taken out of the world's list, so the list has to be
         // shorter than before.
         EXPECT_LT(world().creaturesList.size(), pBefore.creatures);
         (void)pAt;
     }},
    {"divineLight", 3, 0,
     [](Vec2i pAt, const Snapshot&) {
         // Those it shines on glow white.
         int lit = 0;
         for (const auto& actor : world().creaturesList) {
             lit += actor->core.colorEffect > 0 && Toolbox::DistVec2(actor->currentPosition, pAt) <= 3;
         }
         EXPECT_GT(lit, 0);
     }},
    {"infinityCoin", 1, 200,
     [](Vec2i, const Snapshot& pBefore) {
         // Half of them, rounded up; a creature born meanwhile may live on.
         const int dead = countOf(world().creaturesList) - living();
         EXPECT_EQ(dead, (static_cast<int>(pBefore.creatures) + 1) / 2);
     }},
    {"bowlingBall", 1, 600,
     [](Vec2i, const Snapshot& pBefore) {
         // The ball has come, bounced its eight times and gone.
         EXPECT_EQ(pBefore.balls, 1);
         EXPECT_EQ(countBalls(), 0);
     }},
    {"cloudRain", 1, 0, [](Vec2i pAt, const Snapshot&) { EXPECT_EQ(cloudsDropping("rain", pAt), 1); }},
    {"cloudAcid", 1, 0, [](Vec2i pAt, const Snapshot&) { EXPECT_EQ(cloudsDropping("acid", pAt), 1); }},
    {"cloudLava", 1, 0, [](Vec2i pAt, const Snapshot&) { EXPECT_EQ(cloudsDropping("lava", pAt), 1); }},
    {"cloudSnow", 1, 0, [](Vec2i pAt, const Snapshot&) { EXPECT_EQ(cloudsDropping("snow", pAt), 1); }},
};

} // namespace

// Runs each row at each place in a world of its own, so no power sees what another has left
// behind.
TEST(SpecialPowersOnTheMap, EachDoesItsOwnWorkOnLandWaterTownAndCorner) {
    for (const Row& row : ROWS) {
        for (const Place& place : PLACES) {
            TestWorld test("soil", 3);
            buildPlaces(test);
            // Life is sown on every other tile: a wide brush leaves some even in a corner.
            Config::currentBrush = std::string_view(row.power).starts_with("conway") ? "circ_5" : "circ_2";
            // Clouds already in the sky are removed, because the cloud rows expect exactly one
            // cloud over the place.
            world().cloudController->clear();
            Snapshot before;
            for (const WorldTile& tile : world().tilesList) before.types.push_back(&tile.Type());
            before.creatures = world().creaturesList.size();

            const GodPower* power = AssetManager::powers.get(row.power);
            ASSERT_TRUE(power) << row.power;
            Input::Inject::mouseButton(MouseButton::Left, true);
            for (int frame = 0; frame < row.heldFrames; ++frame) {
                // Each held frame begins an input frame, clicks, and then steps the world, so the
                // click sees the button that was injected above.
                Input::beginFrame();
                world().Clicked(place.tile, power->amountPerClick, power);
                // The magnet's held frames do not run the world, and it has no frames afterwards,
                // so its check sees what the clicks alone have done.
                if (std::string_view(row.power) != "magnet") test.frames(1);
            }
            // A second name for the same snapshot, not a copy. The ball count goes into the object
            // handed to the check, while its types and creature count stay as they were before the
            // power.
            Snapshot& used = before;
            used.balls = countBalls();
            test.frames(row.afterFrames);
            const std::string label = fmt::format("{} on {}", row.power, place.name);
            SCOPED_TRACE(label);
            row.check(place.tile, before);
            // Input is shared between worlds, so the button that stayed down through the later
            // frames and the check is released before the next place is tried.
            Input::Inject::releaseAll();
            Input::beginFrame();
        }
    }
}

namespace {

/// What a special creature found at its place, and a note of what it did there.
struct Scene {
    Vec2i at;
    // Indexed by a tile's tile_id, so it has to be filled in the order of tilesList before the
    // power is used.
    std::vector<const TileType*> types;
    /// The four that stand on the place.
    std::vector<Handle<Actor>> folk;
    // Counters as they stood at the start. The statistics keep counting, so checks compare against
    // these and never against zero.
    int exploded = 0;
    int bombs = 0;
    /// Where the creature last was on the ground, when its row keeps note.
    std::optional<Vec2> landedAt;
};

// Tells whether the noted spot has a tile under it. A spot that was never noted is recorded as a
// failure and gives false, and the second half is then skipped, so the empty optional is not read.
bool endsOnTheMap(const Scene& pScene) {
    EXPECT_TRUE(pScene.landedAt);
    return pScene.landedAt &&
           world().GetTile(static_cast<int>(pScene.landedAt->x), static_cast<int>(pScene.landedAt->y)) != nullptr;
}

// One special creature at work: where its power is used, what it is set to do on arrival, how long
// it runs and what must have come of it. The same power can have several rows, each about another
// of the creature's deeds.
struct CreatureRow {
    const char* label;
    const char* power;
    /// Where the power is used, from the place.
    Vec2i from;
    /// Sets the creature that the power brought to the work that the row is about.
    std::function<void(Actor&, Scene&)> setUp;
    int frames;
    std::function<void(const Scene&)> check;
};

// Scans the whole map and counts tiles at most pReach away, the edge included. Distance is tested
// first, so pWhich runs just for tiles within reach.
int tilesNear(Vec2i pAt, float pReach, const std::function<bool(const WorldTile&)>& pWhich) {
    int found = 0;
    for (const WorldTile& tile : world().tilesList)
        found += Toolbox::DistVec2(tile.pos(), pAt) <= pReach && pWhich(tile);
    return found;
}

/// Tiles in the white glare of a blast.
int glaring(Vec2i pAt, float pReach) {
    return tilesNear(pAt, pReach, [](const WorldTile& pTile) { return pTile.explosionFxStage > 0; });
}

int scorched(Vec2i pAt, float pReach) {
    // Either sign will do, because a fire may have burned out by the time of the check and left
    // burn stages behind.
    return tilesNear(pAt, pReach, [](const WorldTile& pTile) { return pTile.data.fire || pTile.burned_stages > 0; });
}

// Finds each tile's old type through tile_id and not through a running index, since tilesNear
// hands over the tile alone.
int changedNear(const Scene& pScene, float pReach) {
    return tilesNear(pScene.at, pReach,
                     [&](const WorldTile& pTile) { return pScene.types[pTile.data.tile_id] != &pTile.Type(); });
}

bool allFolkDead(const Scene& pScene) {
    // An empty handle counts as dead, since the creature may have been removed already. With no
    // folk at all the result would be true, so the caller has to make sure that there were some.
    return std::none_of(pScene.folk.begin(), pScene.folk.end(),
                        [](const Handle<Actor>& pOne) { return pOne && pOne->isAlive(); });
}

/// Phone controls: on-screen sticks steer the crab and fire its lasers.
void steerCrab(Vec2 pStick) {
    // Turns on phone controls for the whole program, so whoever calls this must set isComputer
    // back afterwards. A stick at zero counts as released.
    Config::isComputer = false;
    Input::Inject::joystick("JoyLeft", {.axes = pStick, .held = pStick != Vec2(0)});
}

void fireCrabLasers(GiantCrab& pCrab) {
    Config::isComputer = false;
    // The tap has to be seen for one update. It is injected, an input frame begins, the frame
    // count moves on by hand, and the crab updates with no time passing. The stick is then
    // injected as held without a tap, so later frames see it held and not tapped again.
    Input::Inject::joystick("JoyRight", {.held = true, .tapCount = 1});
    Input::beginFrame();
    ++Time::frameCount;
    pCrab.update(0);
    Input::Inject::joystick("JoyRight", {.held = true, .tapCount = 0});
}

const CreatureRow CREATURE_ROWS[] = {
    {"the ball crushes where it lands and blasts where it ends",
     "bowlingBall",
     {0, 0},
     [](Actor& pBall, Scene& pScene) {
         // Dropped straight down, so that its first landing is on the place.
         pBall.core.forceVector.x = pBall.core.forceVector.y = 0;
         // Each landing overwrites the note, so the last one remains. The callback keeps a
         // reference to the scene, which has to live for as long as the ball is stepped.
         pBall.callbacks_landed.emplace_back([&pScene](Actor& pSelf) { pScene.landedAt = pSelf.currentPosition; });
     },
     600,
     [](const Scene& pScene) {
         EXPECT_TRUE(allFolkDead(pScene));
         EXPECT_GT(changedNear(pScene, 5), 0) << "the ground gives way under it";
         // Holds in both directions: a ball that ended on the map must have blasted tiles, and one
         // that rolled off must have blasted none.
         EXPECT_EQ(GameStats::data.pixelsExploded.value > pScene.exploded, endsOnTheMap(pScene));
     }},
    {"the crab's feet stamp without a glare",
     "giantCrab",
     {0, 0},
     [](Actor&, Scene&) {
         steerCrab({1, 0});
     },
     60,
     [](const Scene& pScene) {
         EXPECT_GT(GameStats::data.pixelsExploded.value, pScene.exploded);
         // The stamps count as exploded tiles, yet none within 60 tiles may glare. That separates
         // them from the blasts of the lasers, where a glare is expected.
         EXPECT_EQ(glaring(pScene.at, 60), 0);
         EXPECT_GT(all("giantCrab")[0]->currentPosition.x, static_cast<float>(pScene.at.x) + 5);
     }},
    {"the crab's lasers blast where its arms aim",
     "giantCrab",
     {0, 20},
     [](Actor& pCrab, Scene& pScene) {
         // The folk have wandered while the crab came through its gate: it takes aim at one of them.
         const Handle<Actor> target = pScene.folk[0];
         pScene.folk = {target};
         pScene.at = Vec2i(target->currentTile->x, target->currentTile->y);
         GiantCrab& crab = *pCrab.getComponent<GiantCrab>();
         crab.armTarget = target->currentPosition;
         fireCrabLasers(crab);
     },
     5,
     [](const Scene& pScene) {
         EXPECT_GT(glaring(pScene.at, 4), 0);
         EXPECT_TRUE(allFolkDead(pScene));
     }},
    {"the dragon lands and burns the ground around it",
     "dragon",
     {0, 0},
     [](Actor& pDragon, Scene&) {
         // Whatever the dragon was moving towards is dropped before the new state is set, so that
         // it comes down near the place where it was summoned.
         pDragon.stopMovement();
         pDragon.getComponent<Dragon>()->setState(DragonState::LandAttack);
     },
     40,
     [](const Scene& pScene) {
         EXPECT_TRUE(allFolkDead(pScene));
         EXPECT_GT(scorched(pScene.at, 10), 0);
     }},
    {"the dragon swoops over a strip and throws what it meets",
     "dragon",
     {20, 0},
     [](Actor& pDragon, Scene&) {
         pDragon.stopMovement();
         // The dragon is summoned 20 tiles to the right of the place and has to cross over to the
         // folk, so it is turned round before the swoop.
         pDragon.flip = true;
         pDragon.getComponent<Dragon>()->setState(DragonState::Slide);
     },
     60,
     [](const Scene& pScene) { EXPECT_TRUE(allFolkDead(pScene)); }},
    {"the saucer's beam scorches and strikes under it",
     "ufo",
     {0, 0},
     [](Actor& pSaucer, Scene&) {
         // Stopped and set down again over its own tile, so that the beam started by click()
         // strikes the place and not somewhere along its way.
         pSaucer.stopMovement();
         pSaucer.spawnOn(*pSaucer.currentTile, 8);
         pSaucer.getComponent<UFO>()->click();
     },
     45,
     [](const Scene& pScene) {
         EXPECT_GT(scorched(pScene.at, 4), 0);
         EXPECT_TRUE(allFolkDead(pScene));
     }},
    {"the tornado pulls in those around it",
     "tornado",
     {6, 0},
     nullptr,
     30,
     [](const Scene& pScene) {
         int living = 0;
         int pulled = 0;
         for (const Handle<Actor>& one : pScene.folk) {
             if (!one || !one->isAlive()) continue;
             ++living;
             // The tornado stands 6 tiles to the right. With the place at x 40, one at 40.7 counts
             // as pulled and one at 40.5, the middle of the tile, does not.
             pulled += one->currentPosition.x > static_cast<float>(pScene.at.x) + 0.6f;
         }
         // Without a survivor the next check would compare 0 with 0 and prove nothing.
         EXPECT_GT(living, 0);
         EXPECT_EQ(pulled, living);
     }},
    {"a grenade's blast ends the tornado it strikes",
     "tornado",
     {0, 0},
     [](Actor& pTornado, Scene&) {
         // Known on its tile, as it is once the world has stepped.
         world().unitZones->recalc();
         world().damageWorld(*pTornado.currentTile, 5, *TerraformPreset::grenade);
     },
     60,
     [](const Scene&) { EXPECT_TRUE(all("tornado").empty()); }},
    // It shows where it was placed but flies high, over ground far below: in the corner, off the map.
    {"the bomber's bomb falls on the ground below it and blasts",
     "robotSanta",
     {0, 0},
     [](Actor& pBomber, Scene& pScene) {
         // Noted at once, because the bomb is expected below the point where the bomber is now and
         // not where it flies later.
         pScene.landedAt = pBomber.currentPosition;
         // Leaves the timer almost run out, so that a bomb falls within the 100 frames. The bomber
         // is itself a Santa actor, so it is cast; the crab, the dragon and the saucer are reached
         // through a component.
         static_cast<Santa&>(pBomber).timer = 0.05f;
     },
     100,
     [](const Scene& pScene) {
         const int bombs = endsOnTheMap(pScene) ? 1 : 0;
         // Exactly one bomb is expected if the bomber is over the map and none if it is not, so a
         // second drop within the frames fails as well.
         EXPECT_EQ(GameStats::data.bombsDropped.value, pScene.bombs + bombs);
         EXPECT_EQ(GameStats::data.pixelsExploded.value > pScene.exploded, bombs > 0);
     }},
    {"the shot-down bomber crashes",
     "robotSanta",
     {0, 0},
     [](Actor& pBomber, Scene& pScene) {
         pScene.landedAt = pBomber.currentPosition;
         pBomber.data.health = 0;
     },
     1500,
     [](const Scene& pScene) {
         // The frames must suffice for the whole fall: the bomber has to be gone, and a blast must
         // follow exactly when the noted spot is on the map.
         EXPECT_TRUE(all("santa").empty());
         EXPECT_EQ(GameStats::data.pixelsExploded.value > pScene.exploded, endsOnTheMap(pScene));
     }},
    {"the finger draws its line",
     "godFinger",
     {0, 0},
     nullptr,
     600,
     [](const Scene& pScene) { EXPECT_GT(changedNear(pScene, 1000), 0); }},
    // A bandit's bag of TNT spills now and then; here, ten times at once.
    {"a bandit throws out TNT that lands about it",
     "bandits",
     {0, 0},
     [](Actor& pBandit, Scene&) {
         for (int i = 0; i < 10; ++i) pBandit.spawnTNT();
     },
     120,
     [](const Scene& pScene) {
         int tnt = 0;
         for (const WorldTile& tile : world().tilesList) {
             // Counts TNT within 8 tiles of the place. The map starts without any, so whatever is
             // found came from the bandit.
             tnt += tile.Type().name == "tnt" && Toolbox::DistVec2(tile.pos(), pScene.at) <= 8;
         }
         EXPECT_GT(tnt, 0);
     }},
    // Its own fire blood bursts as every creature's does, the moment it dies; the dragon's acid waits for the end
    // of its fall.
    {"an acid-blooded dragon spatters acid as it dies",
     "dragon",
     {0, 0},
     [](Actor& pDragon, Scene&) {
         // The blood is swapped before the deadly hit, because a creature's blood is decided by
         // the traits it has when it dies.
         pDragon.removeTrait(Trait::fire_blood);
         pDragon.addTrait(Trait::acid_blood);
         pDragon.stopMovement();
         pDragon.getHit(100000);
     },
     300,
     [](const Scene& pScene) {
         // Acid eats the sand round the place into a pit, which the water about it may fill; sheep graze only grass.
         const TileType* sand = TileType::get("sand");
         // Counts just the tiles that were sand in the snapshot and are something else now, so
         // changes to the grass nearby cannot pass for the work of acid.
         EXPECT_GT(tilesNear(pScene.at, 3,
                             [&](const WorldTile& pTile) {
                                 return pScene.types[pTile.data.tile_id] == sand && &pTile.Type() != sand;
                             }),
                   0);
     }},
};

} // namespace

// Summons each creature in a fresh world, sets it to its work and checks the result against the
// scene noted beforehand. Everything in the scene is recorded before the click, so the arrival
// itself counts as part of what the creature did.
TEST(SpecialPowersOnTheMap, EachSpecialCreatureStrikesItsOwnWayOnLandWaterTownAndCorner) {
    for (const CreatureRow& row : CREATURE_ROWS) {
        for (const Place& place : PLACES) {
            SCOPED_TRACE(fmt::format("{} on {}", row.label, place.name));
            TestWorld test("soil", 3);
            buildPlaces(test);
            Scene scene{.at = place.tile};
            for (const WorldTile& tile : world().tilesList) scene.types.push_back(&tile.Type());
            for (const auto& actor : world().creaturesList) {
                if (Toolbox::DistVec2(actor->currentPosition, place.tile) <= 1) scene.folk.emplace_back(*actor);
            }
            // Fatal, because some rows take the first of the folk and allFolkDead would hold for
            // an empty list.
            ASSERT_EQ(scene.folk.size(), 4u);
            scene.exploded = GameStats::data.pixelsExploded.value;
            scene.bombs = GameStats::data.bombsDropped.value;

            const GodPower& power = *AssetManager::powers.get(row.power);
            // The offsets in the rows are zero or positive, so the click stays on the map even
            // from the corner at (0, 0).
            const Vec2i from = place.tile + row.from;
            world().Clicked(from, power.amountPerClick, &power);
            // A giant comes through a gate that takes a while to open.
            for (int frame = 0; frame < 300 && all(power.actorStatsId).empty(); ++frame) test.frames(1);
            // Arrival is checked before the first element is taken; a creature that has not come
            // within the 300 frames ends the test here.
            ASSERT_EQ(all(power.actorStatsId).size(), 1u);
            Actor& special = *all(power.actorStatsId)[0];
            // Rows whose creature acts by itself have no setUp, and calling an empty std::function
            // would throw.
            if (row.setUp) row.setUp(special, scene);
            for (int frame = 0; frame < row.frames; ++frame) {
                Input::beginFrame();
                test.frames(1);
            }
            row.check(scene);
            Input::Inject::releaseAll();
            // The sticks and the phone setting outlive the world, so they are cleared for each
            // row, even those that never touched them.
            Input::Inject::removeJoystick("JoyLeft");
            Input::Inject::removeJoystick("JoyRight");
            Input::beginFrame();
            Config::isComputer = true;
        }
    }
}

TEST(SpecialPowersOnTheMap, EachPrinterPrintsItsPictureOnLandWaterTownAndCorner) {
    for (const char* id : {"printer_hexagon", "printer_skull", "printer_squares", "printer_yinyang", "printer_island1",
                           "printer_star", "printer_heart", "printer_diamond"}) {
        for (const Place& place : PLACES) {
            SCOPED_TRACE(fmt::format("{} on {}", id, place.name));
            TestWorld test("soil", 3);
            buildPlaces(test);
            Scene scene{.at = place.tile};
            for (const WorldTile& tile : world().tilesList) scene.types.push_back(&tile.Type());
            world().Clicked(place.tile, 1, AssetManager::powers.get(id));
            test.frames(300);
            // Any change of type within 40 tiles counts, so this shows that the printer worked
            // widely, not that the picture is right.
            EXPECT_GT(changedNear(scene, 40), 20);
        }
    }
}

// Drops each spell on a grown tornado and compares its scale before and after. Six of the spells
// must make it larger and three must make it smaller.
TEST(SpecialPowersOnTheMap, SpellsFallingOnATornadoGrowOrShrinkIt) {
    struct Case {
        const char* spell;
        bool grows;
    };
    const Case cases[] = {{"madness", true},   {"curse", true},      {"zombieInfection", true},
                          {"plague", true},    {"spite", true},      {"inspiration", true},
                          {"blessing", false}, {"bloodRain", false}, {"friendship", false}};
    for (const Case& c : cases) {
        for (const Place& place : PLACES) {
            SCOPED_TRACE(fmt::format("{} on {}", c.spell, place.name));
            TestWorld test("soil", 3);
            buildPlaces(test);
            world().Clicked(place.tile, 1, AssetManager::powers.get("tornado"));
            ASSERT_EQ(all("tornado").size(), 1u);
            Actor& whirl = *all("tornado")[0];
            const Tornado& tornado = *whirl.getComponent<Tornado>();
            // Grown to its first size, and free to change again.
            test.frames(60);
            const float before = tornado.scale;
            // Dropped from just above the tile where the tornado is now and not where it was
            // summoned, since it has moved during the 60 frames.
            world().fallingPixels->spawn(*whirl.currentTile, *AssetManager::powers.get(c.spell), 0.5f);
            test.frames(3);
            EXPECT_EQ(tornado.scale > before, c.grows) << before << " to " << tornado.scale;
            // The pair of checks also catches a spell that does nothing: an unchanged scale fails
            // the first when it should grow and this one when it should shrink.
            EXPECT_EQ(tornado.scale < before, !c.grows) << before << " to " << tornado.scale;
        }
    }
}

namespace {

/// Holds the power down on (40, 40) for a few frames, as the player does.
void holdPower(TestWorld& pTest, std::string_view pPower) {
    // The brush is set for the whole program and is not put back here. Five frames of clicking
    // start the effect, and the button is then released so that anything still going runs by
    // itself.
    Config::currentBrush = "circ_5";
    const GodPower* power = AssetManager::powers.get(pPower);
    Input::Inject::mouseButton(MouseButton::Left, true);
    for (int frame = 0; frame < 5; ++frame) {
        Input::beginFrame();
        world().Clicked({40, 40}, power->amountPerClick, power);
        pTest.frames(1);
    }
    Input::Inject::releaseAll();
    Input::beginFrame();
}

/// Something of the old world that goes on by itself, set going.
struct Lasting {
    const char* label;
    std::function<void(TestWorld&)> start;
};

const Lasting LASTING[] = {
    {"life cells", [](TestWorld& pTest) { holdPower(pTest, "conway"); }},
    {"a quake", [](TestWorld& pTest) { holdPower(pTest, "earthquake"); }},
    {"the heat ray", [](TestWorld& pTest) { holdPower(pTest, "heatray"); }},
    {"the magnet holding creatures", [](TestWorld& pTest) { holdPower(pTest, "magnet"); }},
    {"a bowling ball", [](TestWorld& pTest) { holdPower(pTest, "bowlingBall"); }},
    {"the infinity coin", [](TestWorld& pTest) { holdPower(pTest, "infinityCoin"); }},
    {"a rain cloud", [](TestWorld& pTest) { holdPower(pTest, "cloudRain"); }},
    {"falling bombs", [](TestWorld& pTest) { holdPower(pTest, "bomb"); }},
    {"meteorites on their way",
     [](TestWorld& pTest) {
         // Stopped after 5 frames, so that the meteorite is still on its way when the world is
         // replaced.
         world().spawnMeteorite(pTest.tile(40, 40), AssetManager::powers.get("meteorite"));
         pTest.frames(5);
     }},
    // Its marks last until the bomb layer's next step.
    {"a bomb's wave",
     [](TestWorld& pTest) {
         pTest.paint("tnt_timed", {40, 40, 1, 1});
         world().explosionLayer->explodeBomb(pTest.tile(40, 40));
     }},
    {"a burning fuse and a timed bomb",
     [](TestWorld& pTest) {
         pTest.paint("tnt", {40, 40, 1, 1});
         // The TNT is lit by the fire on its tile, while the timed bomb at (50, 50) is laid as it
         // is, so two kinds of waiting bomb are left.
         pTest.tile(40, 40).setFire(true);
         pTest.paint("tnt_timed", {50, 50, 1, 1});
     }},
    {"a tornado",
     [](TestWorld& pTest) {
         world().Clicked({40, 40}, 1, AssetManager::powers.get("tornado"));
         pTest.frames(30);
     }},
    {"a dragon",
     [](TestWorld& pTest) {
         world().Clicked({40, 40}, 1, AssetManager::powers.get("dragon"));
         pTest.frames(30);
     }},
    {"a saucer firing its beam",
     [](TestWorld& pTest) {
         world().Clicked({40, 40}, 1, AssetManager::powers.get("ufo"));
         Actor& saucer = *all("UFO")[0];
         saucer.stopMovement();
         saucer.spawnOn(*saucer.currentTile, 8);
         saucer.getComponent<UFO>()->click();
         pTest.frames(10);
     }},
    {"the crab walking and firing",
     [](TestWorld& pTest) {
         world().Clicked({40, 40}, 1, AssetManager::powers.get("giantCrab"));
         // The crab comes through a gate, so it is awaited before its component is fetched.
         for (int frame = 0; frame < 300 && all("giantCrab").empty(); ++frame) pTest.frames(1);
         GiantCrab& crab = *all("giantCrab")[0]->getComponent<GiantCrab>();
         steerCrab({1, 0});
         fireCrabLasers(crab);
         // The sticks are still injected when this ends, so the new world starts with its controls
         // held down and must not react to them.
         for (int frame = 0; frame < 10; ++frame) {
             Input::beginFrame();
             pTest.frames(1);
         }
     }},
};

} // namespace

// Starts each lasting effect, replaces the map while it runs and lets the new world go on for 300
// frames. Nothing of the old effect may then change tiles, add creatures or stay active.
TEST(SpecialPowersOnTheMap, ANewWorldMadeWhileOneIsAtWorkStartsUndisturbed) {
    for (const Lasting& lasting : LASTING) {
        // The same size names the same tiles again; a smaller one frees them.
        for (const int blocks : {4, 2}) {
            SCOPED_TRACE(fmt::format("{}, then a world of {} blocks", lasting.label, blocks));
            TestWorld test("soil", 5);
            buildPlaces(test);
            lasting.start(test);
            world().setMapSize(blocks, blocks);
            // An even floor of soil gives the later count something to compare with: any other
            // type must have come from a leftover.
            for (WorldTile& tile : world().tilesList) tile.setTileType(*TileType::get("soil"));
            // Cleared by hand, so that the frames below run as they would in a world that has
            // finished loading.
            Config::worldLoading = false;
            // Taken after the new map is made, so that blasts in the old world do not count and
            // one during the 300 frames does.
            const int exploded = GameStats::data.pixelsExploded.value;

            for (int frame = 0; frame < 300; ++frame) {
                Input::beginFrame();
                test.frames(1);
            }
            int changed = 0;
            for (const WorldTile& tile : world().tilesList) {
                // A tile is disturbed if its type changed or if it still bears a wave or glare
                // mark, since old marks can outlast the blast that made them.
                changed += tile.Type().name != "soil" || tile.explosionWave != 0 || tile.explosionFxStage != 0;
            }
            EXPECT_EQ(changed, 0);
            EXPECT_EQ(GameStats::data.pixelsExploded.value, exploded);
            EXPECT_TRUE(world().creaturesList.empty());
            EXPECT_FALSE(world().powerActions->isCarrying());
            EXPECT_FALSE(Config::controllableUnit);
            EXPECT_EQ(world().conwayLayer->countAlive(), 0);
            EXPECT_FALSE(world().heatRayFx->isReady());
            EXPECT_FALSE(world().earthquakeManager->quakeActive);
            EXPECT_TRUE(world().meteorites.empty());
            EXPECT_TRUE(world().fallingPixels->flying().empty());
            EXPECT_FALSE(world().explosionLayer->hasWork());
            // Clouds may be present in the new world, so the list need not be empty; none of them
            // may still carry a power to drop.
            for (const BaseEffect* each : world().cloudController->active) {
                EXPECT_FALSE(static_cast<const Cloud&>(*each).droppedPower());
            }

            // Where the old wave ran, a bomb of the new world still goes off.
            test.paint("tnt_timed", {40, 40, 1, 1});
            world().explosionLayer->explodeBomb(test.tile(40, 40));
            EXPECT_NE(test.typeAt(40, 40), "tnt_timed");

            // Some of the effects leave sticks held and phone controls on, so these are reset
            // before the next world is built.
            Input::Inject::releaseAll();
            Input::Inject::removeJoystick("JoyLeft");
            Input::Inject::removeJoystick("JoyRight");
            Input::beginFrame();
            Config::isComputer = true;
        }
    }
}
