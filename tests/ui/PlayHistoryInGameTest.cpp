/*
 * Runs a whole game on a tiny map and checks what the player is shown of unlocked achievements and
 * of saves that fail. Achievements::unlock() feeds both the achievements window and the popup, and
 * the tests step frames to let these slide before reading their labels. The unlocked list lives in
 * PlayerConfig::data, which is shared, so the order of the unlocks within a test matters.
 */
#include "app/Game.h"
#include "persistence/Achievements.h"
#include "persistence/GameStats.h"
#include "persistence/PlayerConfig.h"
#include "platform/storage/Files.h"
#include "ui/AchievementPopup.h"
#include "ui/GameInterface.h"
#include "ui/NameTip.h"
#include "ui/SelectedPowerNameTip.h"
#include "ui/localisation/LocalizedText.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Time for a window to slide in or out: half a second at FRAMES_PER_SECOND.
constexpr int SLIDE_FRAMES = 30;
constexpr int FRAMES_PER_SECOND = 60;

class PlayHistoryInGame : public testing::Test {
protected:
    // The map size has to be set before the game is built. The frames after it let the game settle
    // before a test begins.
    PlayHistoryInGame() {
        Config::customMapSizeDefault = "tiny";
        game.emplace();
        frames(SLIDE_FRAMES);
    }

    void frames(int pCount) {
        for (int i = 0; i < pCount; ++i) game->frame();
    }

    /// The texts of an entry of the achievements window that are shown.
    std::vector<std::string> shownTexts(std::string_view pId) {
        ScrollWindow& window = *WindowLibrary::get("achievements");
        window.clickShow();
        frames(SLIDE_FRAMES);
        std::vector<std::string> texts;
        Widget& entry = *window.find(pId);
        // The entry's labels are found as the siblings of "hiddenDescription". The cast is
        // unchecked, so an active sibling there has to be a Label.
        for (const auto& child : entry.find("hiddenDescription")->parent()->children()) {
            if (child->isActive()) texts.push_back(static_cast<const Label&>(*child).text());
        }
        // The texts are already copied, so the window can go. It gets time to slide out, so that
        // the next call opens it afresh.
        window.clickHide();
        frames(SLIDE_FRAMES);
        return texts;
    }

    static std::string text(std::string_view pKey) { return LocalizedTextManager::getText(pKey); }

    std::optional<Game> game;
};

TEST_F(PlayHistoryInGame, AHiddenOneKeepsItsDescriptionUntilItIsUnlocked) {
    const std::vector<std::string> lockedHidden{text("achievementMayday"), "???"};
    const std::vector<std::string> open{text("achievementMayday"), text("achievementMayday Description")};
    EXPECT_EQ(shownTexts("achievementMayday"), lockedHidden);
    // This one is locked as well, but not hidden, so its description shows from the start.
    EXPECT_EQ(shownTexts("achievementManyBombs"),
              (std::vector{text("achievementManyBombs"), text("achievementManyBombs Description")}));

    Achievements::unlock("achievementMayday");
    EXPECT_EQ(shownTexts("achievementMayday"), open);
    EXPECT_EQ(WindowLibrary::get("achievements")->find("achievementMayday")->alpha, 1);
    // A locked entry is drawn fainter than an unlocked one, which has an alpha of exactly 1.
    EXPECT_LT(WindowLibrary::get("achievements")->find("achievementBurger")->alpha, 1);
}

TEST_F(PlayHistoryInGame, ThePopupShowsANewFeatOnceAndGoesAway) {
    AchievementPopup& popup = *AchievementPopup::instance;
    // Reads the label afresh at each call. It relies on the popup's layout: the title is the first
    // child of the second child.
    const auto shownTitle = [&popup] { return static_cast<Label&>(*popup.children()[1]->children()[0]).text(); };
    EXPECT_FALSE(popup.isActive());

    Achievements::unlock("achievementSacrifice");
    frames(FRAMES_PER_SECOND / 2);
    // Still dropping in: the second is stored, but not shown.
    Achievements::unlock("achievementPrintHeart");
    EXPECT_TRUE(popup.isActive());
    EXPECT_EQ(shownTitle(), text("achievementSacrifice"));
    EXPECT_TRUE(Achievements::unlocked("achievementPrintHeart"));

    // Seven seconds, 420 frames, cover the rest of the drop, the stay and the way out. The second
    // feat must not follow in that time.
    frames(FRAMES_PER_SECOND * 7);
    EXPECT_FALSE(popup.isActive());
    // Once a run, and a stored one shows no more in the next.
    Achievements::unlock("achievementSacrifice");
    Achievements::init();
    Achievements::unlock("achievementPrintHeart");
    frames(SLIDE_FRAMES);
    EXPECT_FALSE(popup.isActive());
    // Each is listed once, in the order of unlocking, although both were unlocked twice.
    EXPECT_EQ(PlayerConfig::data.achievements,
              (std::vector<std::string>{"achievementSacrifice", "achievementPrintHeart"}));
}

TEST_F(PlayHistoryInGame, ThePopupsCloseButtonSendsItAwayAtOnce) {
    AchievementPopup& popup = *AchievementPopup::instance;
    Achievements::unlock("achievementBurger");
    // Two seconds let the popup come in before it is closed. One second must then do for it to
    // leave.
    frames(FRAMES_PER_SECOND * 2);
    popup.forceHide();
    frames(FRAMES_PER_SECOND);
    EXPECT_FALSE(popup.isActive());
    // Closing the popup by hand must not keep a later feat from showing.
    Achievements::unlock("achievementMayday");
    frames(FRAMES_PER_SECOND * 2);
    EXPECT_TRUE(popup.isActive());
}

TEST_F(PlayHistoryInGame, AFailedSaveOfStatisticsOrOptionsKeepsTheEarlierFileAndIsToldOnce) {
    // One kind of file that is saved: the key of its failure tip, its path, a change that alters
    // its content, and the save itself. Plain function pointers suffice because the lambdas
    // capture nothing.
    struct Writer {
        std::string_view tip;
        std::string (*path)();
        void (*change)();
        void (*save)();
    };
    const Writer writers[] = {
        {"stats_save_failed", GameStats::dataPath, [] { ++GameStats::data.treesGrown; }, GameStats::saveData},
        {"options_save_failed", PlayerConfig::dataPath, [] { PlayerConfig::switchOption("sound"); },
         PlayerConfig::saveData},
    };
    const Label& tip = gameInterface().centerTip.label;
    for (const Writer& writer : writers) {
        // The first save, made while there is room, provides the earlier file that the failed one
        // must leave untouched.
        writer.save();
        const std::optional<std::string> earlier = Files::read(writer.path());
        ASSERT_TRUE(earlier) << writer.tip;
        // From here on a write finds no room, until the -1 below lifts the limit.
        Files::runOutOfRoomAfter(0);
        writer.change();

        writer.save();
        EXPECT_EQ(Files::read(writer.path()), earlier) << writer.tip;
        EXPECT_EQ(tip.text(), text(writer.tip));
        // Another tip is put over the failure message, so that a second telling would be seen: the
        // next failed save must leave "gamePaused" standing.
        SelectedPowerNameTip::showNow("gamePaused", true, "center", 1);
        writer.save();
        EXPECT_EQ(tip.text(), text("gamePaused")) << writer.tip;

        Files::runOutOfRoomAfter(-1);
        writer.save();
        // The change was made while saving failed, so a file that differs now shows that it stayed
        // in memory and was written once there was room.
        EXPECT_NE(Files::read(writer.path()), earlier) << writer.tip;
    }
}

} // namespace
