/*
 * Plays the game by itself in an endless round: it settles civilisations, lets them grow, throws
 * random powers at the world and makes a new one. update runs the clock of the current stage and
 * fires at most one event per call, while nextStage picks the successor and setTestStage applies
 * its row of the table. The two event lists are filled once, on the first update after the game
 * has loaded.
 */
#include "devtools/Tester.h"

#include "assets/AssetManager.h"
#include "civilisation/cities/City.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "powers/Brush.h"
#include "powers/PowerLibrary.h"
#include "render/decor/GlowParticles.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

/// Terrain comes up this much more often than anything else.
constexpr int TILE_POWER_WEIGHT = 4;
// These names serve as power ids too, since fire looks them up among the powers.
constexpr std::string_view CIVILISED_RACES[] = {"humans", "orcs", "elves", "dwarfs"};
/// The zones of a new world's side, which the generation does not read.
constexpr int CUSTOM_ZONES = 7;

struct StageRow {
    TestStage stage;
    float seconds;
    bool fastCities;
};

// Indexed by the value of the stage, so the rows must keep the order of the enum. One round takes
// 10 + 60 + 30 + 1 = 101 seconds, not counting pauses by the timer.
constexpr StageRow STAGES[] = {
    {TestStage::SPAWN_CIVS, 10, true},
    {TestStage::WAIT_CIVS, 60, true},
    {TestStage::SPAWN_CHAOS, 30, false},
    {TestStage::REGENERATE, 1, false},
};

} // namespace

void Tester::update() {
    if (!Config::gameLoaded) return;
    // The list doubles as the mark that init has run, which works because init always fills it.
    if (eventsCivs.empty()) return init();
    if (!enableRandomSpawn) return;
    // While this delay runs, the stage's own clock stands still as well.
    if (timer > 0) {
        timer -= Time::deltaTime;
        return;
    }
    if (testStageTimer <= 0) return nextStage();

    testStageTimer -= Time::deltaTime;
    // These two stages only let time pass. The new world is made when REGENERATE runs out, not
    // when it begins.
    if (testStage == TestStage::WAIT_CIVS || testStage == TestStage::REGENERATE) return;
    const TestingEvent& event = Toolbox::getRandom(testStage == TestStage::SPAWN_CIVS ? eventsCivs : events);
    Interface::hideAllWindows(false);
    fire(event);
}

void Tester::init() {
    for (const GodPower* power : AssetManager::powers.list) {
        if (power->id.starts_with('_')) continue;
        // Copies in the list act as weights for an even draw: 10 terrain powers and 20 others give
        // 40 of 60 entries to terrain.
        const int copies = power->actionType == PowerActionType::Tile ? TILE_POWER_WEIGHT : 1;
        for (int i = 0; i < copies; ++i) events.push_back({power->id});
    }
    for (const std::string_view race : CIVILISED_RACES) eventsCivs.push_back({std::string(race)});
    setTestStage(TestStage::SPAWN_CIVS);
    // A world that is bombed every frame would be lost in sparks and smoke.
    world().particlesSmoke->switchOff();
    world().particlesFire->switchOff();
}

void Tester::fire(const TestingEvent& pEvent) {
    const Vec2i position{Toolbox::randomInt(0, MapBox::width), Toolbox::randomInt(0, MapBox::height)};
    const GodPower* power = AssetManager::powers.get(pEvent.powerID);
    if (!power) {
        Log::error("TESTER ERROR... {}", pEvent.powerID);
        return;
    }
    // Such a power stays in the list, so drawing it uses up the turn without effect.
    if (!power->tester_enabled) return;
    Config::currentBrush = Brush::getRandom();
    world().Clicked(position, power->amountPerClick, power);
}

void Tester::nextStage() {
    switch (testStage) {
    case TestStage::SPAWN_CIVS: return setTestStage(TestStage::WAIT_CIVS);
    case TestStage::WAIT_CIVS: return setTestStage(TestStage::SPAWN_CHAOS);
    case TestStage::SPAWN_CHAOS: return setTestStage(TestStage::REGENERATE);
    case TestStage::REGENERATE:
        Config::customZoneX = Config::customZoneY = CUSTOM_ZONES;
        world().generateNewMap("custom");
        return setTestStage(TestStage::SPAWN_CIVS);
    }
}

void Tester::setTestStage(TestStage pStage) {
    const StageRow& row = STAGES[static_cast<int>(pStage)];
    testStage = pStage;
    testStageTimer = row.seconds;
    // Reaches only the cities that stand at this moment; one founded later is first set at the
    // next change of stage.
    for (const auto& city : world().citiesList) city->setFastMode(row.fastCities);
}
