#include "app/Game.h"

#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tween.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

namespace {

struct Recorder : SceneObject {
    Recorder(std::string pName, std::string& pSteps) : name(std::move(pName)), steps(pSteps) {}
    ~Recorder() override { note("freed"); }

    void note(std::string_view pStep) { steps += fmt::format("{}.{} ", name, pStep); }
    void start() override { note("start"); }
    void update() override {
        if (onUpdate) std::exchange(onUpdate, nullptr)();
        note("update");
    }
    void lateUpdate() override { note("late"); }

    std::string name;
    std::string& steps;
    std::function<void()> onUpdate;
};

struct Frames : testing::Test {
    Frames() {
        DataFolder::setPath(data.path());
        game.emplace();
    }

    std::string stepsOfAFrame() {
        steps.clear();
        game->frame();
        return steps;
    }

    TemporaryFolder data;
    std::optional<Game> game;
    std::string steps;
};

} // namespace

TEST_F(Frames, RunInPhasesAndInOrderOfCreation) {
    Recorder a("a", steps);
    Recorder asleep("asleep", steps);
    Recorder b("b", steps);
    asleep.setActive(false);
    Routine::nextFrame(a, [&] { a.note("routine"); });
    Tween::run(a, {}, [&](float) { a.note("tween"); });
    EXPECT_EQ(stepsOfAFrame(), "a.start b.start a.update b.update a.tween a.routine a.late b.late ");

    asleep.setActive(true);
    b.setActive(false);
    EXPECT_EQ(stepsOfAFrame(), "asleep.start a.update asleep.update a.late asleep.late ");
}

TEST_F(Frames, AnObjectMayDestroyItselfAndMakeAnotherInItsOwnStep) {
    auto parent = std::make_unique<Recorder>("parent", steps);
    std::unique_ptr<Recorder> child;
    const Handle<Recorder> handle(*parent);
    parent->onUpdate = [&] {
        child = std::make_unique<Recorder>("child", steps);
        destroyLater(std::move(parent));
        EXPECT_FALSE(handle);
    };
    EXPECT_EQ(stepsOfAFrame(), "parent.start parent.update parent.freed ");
    EXPECT_EQ(stepsOfAFrame(), "child.start child.update child.late ");
}
