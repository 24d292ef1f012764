/*
 * Runs whole games frame by frame and checks the order in which scene objects get their steps, and
 * what a start does when the data folder or the stored files cannot be used. In the frame tests,
 * recorders write into one shared string that is compared with the expected sequence. The start
 * tests count logged errors from the number before the game, and compare the files afterwards with
 * what lay there before.
 */
#include "app/Game.h"

#include "persistence/Achievements.h"
#include "persistence/GameStats.h"
#include "persistence/PlayerConfig.h"
#include "persistence/saves/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Tween.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Encryption.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "support/OtherCopy.h"
#include "support/PlainUserRights.h"
#include "ui/GameInterface.h"
#include "ui/NameTip.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "world/Config.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

// Writes each step into a string that the test owns, so several recorders show their order
// relative to each other. The string must outlive the recorder, as even the destructor writes to
// it.
struct Recorder : SceneObject {
    Recorder(std::string pName, std::string& pSteps) : name(std::move(pName)), steps(pSteps) {}
    ~Recorder() override { note("freed"); }

    void note(std::string_view pStep) { steps += fmt::format("{}.{} ", name, pStep); }
    void start() override { note("start"); }
    void update() override {
        // Emptied before the call, so the action runs once, and the callable lives in a temporary
        // rather than in the member while it runs.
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
    // Both starts come before the first update, and the tween steps before the routine although
    // the routine was added first. The sleeping object gets no step.
    EXPECT_EQ(stepsOfAFrame(), "a.start b.start a.update b.update a.tween a.routine a.late b.late ");

    asleep.setActive(true);
    b.setActive(false);
    // The woken object starts only now but updates by its order of creation, after a. The routine
    // and the tween do not run a second time.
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
    // The update in progress still ends with its note; the object is then freed without a late
    // step, and the child waits for the next frame to start. The handle is already empty when
    // `destroyLater` returns.
    EXPECT_EQ(stepsOfAFrame(), "parent.start parent.update parent.freed ");
    EXPECT_EQ(stepsOfAFrame(), "child.start child.update child.late ");
}

/// Every file under the folder, with what it holds.
std::map<std::string, std::string> filesUnder(const std::string& pFolder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(pFolder)) {
        files[entry.path()] = Files::read(entry.path()).value_or("(no file)");
    }
    return files;
}

TEST(GameStart, AFolderThatTakesNoFilesIsToldOfOnceAndThePlayGoesOn) {
    enum class Folder { FileInItsPlace, NoHome, HeldByAnotherCopy };
    const std::pair<Folder, std::string_view> cases[] = {
        {Folder::FileInItsPlace, "data_folder_unwritable"},
        {Folder::NoHome, "data_folder_unwritable"},
        {Folder::HeldByAnotherCopy, "data_folder_in_use"},
    };
    Config::customMapSizeDefault = "tiny";
    for (const auto& [folder, startTip] : cases) {
        const TemporaryFolder home;
        DataFolder::setPath(folder == Folder::NoHome ? "" : home.path() + "/vellmora");
        // A file where the data folder belongs takes nothing, as a read-only folder does, even for the superuser.
        if (folder == Folder::FileInItsPlace) std::ofstream(DataFolder::path()) << "the player's own file";
        std::optional<OtherCopy> otherCopy;
        if (folder == Folder::HeldByAnotherCopy) otherCopy.emplace();
        // Taken once the blocking file or the other copy is in place, so that only what happens
        // from the game's start onwards can make a difference.
        const std::map<std::string, std::string> before = filesUnder(home.path());

        const int errors = Log::errorCount();
        Game game;
        const Label& tip = gameInterface().centerTip.label;
        EXPECT_EQ(tip.text(), LocalizedTextManager::getText(startTip)) << startTip;
        EXPECT_EQ(Log::errorCount(), errors + 1) << startTip;

        // Past the first try of keeping the statistics, and some changed options.
        constexpr int FRAMES_PAST_A_STATISTICS_SAVE = 31 * 60;
        for (int i = 0; i < FRAMES_PAST_A_STATISTICS_SAVE; ++i) game.frame();
        PlayerConfig::switchOption("sound");
        PlayerConfig::saveData();
        EXPECT_EQ(Log::errorCount(), errors + 1) << startTip;

        EXPECT_FALSE(SaveManager::saveSlot(1));
        EXPECT_EQ(tip.text(), LocalizedTextManager::getText("save_failed_slot_empty")) << startTip;
        // A save that is asked for reports its own failure: a second error, and a tip that
        // replaces the one from the start.
        EXPECT_EQ(Log::errorCount(), errors + 2) << startTip;
        EXPECT_EQ(filesUnder(home.path()), before) << startTip;
    }
}

TEST(GameStart, OptionsAndStatisticsThatCannotBeReadAreLeftAsTheyAreAndToldOfOnce) {
    PlayerConfigData options;
    options.initData();
    // The files hold values unlike those of a fresh start, sound off and 40 launches, so the
    // checks below can tell defaults from stored data.
    options.get("sound")->boolVal = false;
    options.achievements = {"achievementBurger"};
    GameStatsData statistics;
    statistics.gameLaunches.value = 40;
    const std::pair<std::string, std::string> files[] = {
        {PlayerConfig::dataPath(), Encryption::encode(Json::write(options))},
        {GameStats::dataPath(), Json::write(statistics)},
    };
    for (const auto& [path, bytes] : files) {
        ASSERT_TRUE(Files::write(path, bytes));
        std::filesystem::permissions(path, std::filesystem::perms::none);
    }

    Config::customMapSizeDefault = "tiny";
    const int errors = Log::errorCount();
    {
        // File permissions do not stop a superuser, who could still read both files. Declared
        // before the game, it also outlives it.
        const PlainUserRights plainUser;
        Game game;
        EXPECT_EQ(gameInterface().centerTip.label.text(), LocalizedTextManager::getText("stored_files_unreadable"));
        // One error for each of the two files, though there is a single tip.
        EXPECT_EQ(Log::errorCount(), errors + 2);
        EXPECT_TRUE(PlayerConfig::optionEnabled("sound"));
        EXPECT_EQ(GameStats::data.gameLaunches, 1);

        // Past a save of the statistics, with the changes that save the options.
        constexpr int FRAMES_PAST_A_STATISTICS_SAVE = 31 * 60;
        for (int i = 0; i < FRAMES_PAST_A_STATISTICS_SAVE; ++i) game.frame();
        PlayerConfig::switchOption("sound");
        PlayerConfig::saveData();
        Achievements::unlock("achievementMayday");
        LocalizedTextManager::setLanguage("de");
        GameStats::saveData();
        EXPECT_EQ(Log::errorCount(), errors + 2);
    }
    for (const auto& [path, bytes] : files) {
        // Checked before the read permission is granted, which the comparison of contents needs.
        EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::none) << path;
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
        EXPECT_EQ(Files::read(path), bytes) << path;
        EXPECT_FALSE(Files::exists(path + ".damaged")) << path;
    }
}
