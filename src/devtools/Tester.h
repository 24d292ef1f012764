// The automatic tester: once the game is up, it goes round four stages for as long as it lives. It sets the four
// civilised races down at random places, lets them grow, throws every power at random places, and makes a new world.
// It acts through the same road as the player's powers. Nothing in the game makes one; the scenario driver does.
#pragma once

#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

enum class TestStage { SPAWN_CIVS, WAIT_CIVS, SPAWN_CHAOS, REGENERATE };

enum class TestingEventType { RandomClick, Special };

struct TestingEvent {
    std::string powerID;
    TestingEventType type = TestingEventType::RandomClick;
};

class Tester : public SceneObject {
public:
    /// Enters a stage: its time, and the hurry of every city.
    void setTestStage(TestStage pStage);

    TestStage testStage = TestStage::SPAWN_CIVS;
    /// The powers thrown in the chaos, terrain four times over.
    std::vector<TestingEvent> events;
    std::vector<TestingEvent> eventsCivs;
    /// Before the first action, in seconds.
    float timer = 1;
    float testStageTimer = 20;
    bool enableRandomSpawn = true;

protected:
    void update() override;

private:
    void init();
    void fire(const TestingEvent& pEvent);
    void nextStage();
};
