// Each of the special powers, used on land, on water, in a town and in a map corner, doing what is its own to do.
#include "assets/AssetManager.h"
#include "assets/civilisation/Race.h"
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "platform/input/Input.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/CloudController.h"
#include "powers/effects/ConwayLife.h"
#include "powers/effects/Earthquake.h"
#include "powers/effects/HeatRayEffect.h"
#include "powers/effects/StackEffects.h"
#include "powers/use/PowerActionsModule.h"
#include "support/TestWorld.h"
#include "world/Config.h"
#include "world/regions/UnitZones.h"
#include "world/tiles/TileType.h"

#include <fmt/core.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct Place {
    const char* name;
    Vec2i tile;
};

constexpr Place PLACES[] = {{"land", {40, 40}}, {"water", {100, 40}}, {"town", {40, 100}}, {"corner", {0, 0}}};

/// What one power should have done at a place, told from the world as it was before.
struct Snapshot {
    std::vector<const TileType*> types;
    size_t creatures = 0;
    /// Bowling balls in play once the power has been let go.
    int balls = 0;
};

int countBalls() {
    int balls = 0;
    for (const auto& actor : world().creaturesList) balls += actor->stats->id == "boulder";
    return balls;
}

struct Row {
    const char* power;
    /// Frames for which the power is held; each runs the world.
    int heldFrames;
    /// Frames that the world runs afterwards.
    int afterFrames;
    std::function<void(Vec2i pAt, const Snapshot& pBefore)> check;
};

int changedTiles(const Snapshot& pBefore) {
    int changed = 0;
    for (size_t i = 0; i < pBefore.types.size(); ++i) changed += pBefore.types[i] != &world().tilesList[i].Type();
    return changed;
}

int living() {
    int count = 0;
    for (const auto& actor : world().creaturesList) count += actor->isAlive();
    return count;
}

void buildPlaces(TestWorld& pTest) {
    pTest.paint("grass", {0, 0, 128, 128});
    pTest.paint("shallow_waters", {80, 20, 40, 40});
    // A ring of sand round each place gives the vortex something to stir.
    for (const Place& place : PLACES) pTest.paint("sand", {place.tile.x - 1, place.tile.y - 1, 3, 3});
    City* town = world().buildNewCity(*pTest.tile(40, 100).zone, nullptr, *AssetManager::raceLibrary.get("human"));
    for (const Place& place : PLACES) {
        for (int i = 0; i < 4; ++i) {
            Actor* who = world().createNewUnit(std::string_view(place.name) == "town" ? "unit_human" : "sheep",
                                               &pTest.tile(place.tile.x, place.tile.y));
            if (town && std::string_view(place.name) == "town") town->addNewUnit(*who);
            who->data.health = 1;
        }
    }
    world().unitZones->recalc();
}

const Row ROWS[] = {
    {"conway", 1, 0,
     [](Vec2i pAt, const Snapshot&) {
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
         EXPECT_GT(world().conwayLayer->countAlive(), 0);
         (void)pAt;
     }},
    {"vortex", 3, 0, [](Vec2i, const Snapshot& pBefore) { EXPECT_GT(changedTiles(pBefore), 0); }},
    {"earthquake", 1, 400,
     [](Vec2i, const Snapshot& pBefore) {
         EXPECT_FALSE(world().earthquakeManager->quakeActive);
         EXPECT_GT(changedTiles(pBefore), 100);
     }},
    {"heatray", 30, 0, [](Vec2i pAt, const Snapshot&) { EXPECT_GT(world().GetTile(pAt.x, pAt.y)->heat, 0); }},
    {"magnet", 3, 0,
     [](Vec2i pAt, const Snapshot& pBefore) {
         EXPECT_TRUE(world().powerActions->isCarrying());
         EXPECT_LT(world().creaturesList.size(), pBefore.creatures);
         (void)pAt;
     }},
    {"divineLight", 3, 0,
     [](Vec2i pAt, const Snapshot&) {
         // Those it shines on glow white.
         int lit = 0;
         for (const auto& actor : world().creaturesList) {
             lit += actor->colorEffect > 0 && Toolbox::DistVec2(actor->currentPosition, pAt) <= 3;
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
    {"cloudRain", 1, 0,
     [](Vec2i pAt, const Snapshot&) {
         int raining = 0;
         for (const BaseEffect* each : world().cloudController->active) {
             const auto& cloud = static_cast<const Cloud&>(*each);
             raining += cloud.droppedPower() && cloud.droppedPower()->id == "rain" &&
                        Toolbox::DistVec2(cloud.position(), pAt) < 2;
         }
         EXPECT_EQ(raining, 1);
     }},
};

} // namespace

TEST(SpecialPowersOnTheMap, EachDoesItsOwnWorkOnLandWaterTownAndCorner) {
    for (const Row& row : ROWS) {
        for (const Place& place : PLACES) {
            TestWorld test("soil", 3);
            buildPlaces(test);
            // Life is sown on every other tile: a wide brush leaves some even in a corner.
            Config::currentBrush = std::string_view(row.power).starts_with("conway") ? "circ_5" : "circ_2";
            world().cloudController->clear();
            Snapshot before;
            for (const WorldTile& tile : world().tilesList) before.types.push_back(&tile.Type());
            before.creatures = world().creaturesList.size();

            const GodPower* power = AssetManager::powers.get(row.power);
            ASSERT_TRUE(power) << row.power;
            Input::Inject::mouseButton(MouseButton::Left, true);
            for (int frame = 0; frame < row.heldFrames; ++frame) {
                Input::beginFrame();
                world().Clicked(place.tile, power->amountPerClick, power);
                if (std::string_view(row.power) != "magnet") test.frames(1);
            }
            Snapshot& used = before;
            used.balls = countBalls();
            test.frames(row.afterFrames);
            const std::string label = fmt::format("{} on {}", row.power, place.name);
            SCOPED_TRACE(label);
            row.check(place.tile, before);
            Input::Inject::releaseAll();
            Input::beginFrame();
        }
    }
}

TEST(SpecialPowersOnTheMap, ANewWorldMadeWhileOneIsAtWorkStartsUndisturbed) {
    for (const char* id : {"conway", "earthquake", "heatray", "magnet", "bowlingBall", "infinityCoin", "cloudRain"}) {
        SCOPED_TRACE(id);
        TestWorld test("soil", 5);
        buildPlaces(test);
        Config::currentBrush = "circ_5";
        const GodPower* power = AssetManager::powers.get(id);
        Input::Inject::mouseButton(MouseButton::Left, true);
        for (int frame = 0; frame < 5; ++frame) {
            Input::beginFrame();
            world().Clicked({40, 40}, power->amountPerClick, power);
            test.frames(1);
        }
        Input::Inject::releaseAll();
        Input::beginFrame();

        world().setMapSize(2, 2);
        for (WorldTile& tile : world().tilesList) tile.setTileType(*TileType::get("soil"));
        Config::worldLoading = false;
        test.frames(300);
        int changed = 0;
        for (const WorldTile& tile : world().tilesList) changed += tile.Type().name != "soil";
        EXPECT_EQ(changed, 0);
        EXPECT_TRUE(world().creaturesList.empty());
        EXPECT_EQ(world().conwayLayer->countAlive(), 0);
        EXPECT_FALSE(world().heatRayFx->isReady());
    }
}
