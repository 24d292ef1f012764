// What the player has done in all worlds together.
#include "persistence/Achievements.h"
#include "ui/pieces/Pieces.h"
#include "ui/screens/UiCreature.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/world/GameStatText.h"

namespace {

/// Two little ones sit on the window for the curious: one falls off with a cry, the other spins like a flipped patty.
void addUiCreatures(ScrollWindow& pWindow) {
    Widget& row = Pieces::row(pWindow.header);
    row.layout.justify = 0.5f;
    auto& human =
        row.add<UiCreature>(Theme::icon("iconHumans"),
                            UiCreature::Reaction{.doFall = true,
                                                 .doRotate = true,
                                                 .doSfx = "spawnHuman",
                                                 .achievement = Achievements::get("achievementMakeWilhelmScream")});
    human.name = "ui_creature_human";
    auto& burger = row.add<UiCreature>(Theme::icon("iconResFood"),
                                       UiCreature::Reaction{.doRotate = true,
                                                            .doPlayPunch = true,
                                                            .achievement = Achievements::get("achievementBurger")});
    burger.name = "ui_creature_burger";
    // A creature that has fallen off comes back when the window is opened again.
    pWindow.onShow += [&human, &burger] {
        for (UiCreature* each : {&human, &burger}) {
            if (each->dropped) each->resetPosition();
        }
    };
}

} // namespace

void buildStatisticsWindow(ScrollWindow& pWindow) {
    addUiCreatures(pWindow);
    Widget& lines = Pieces::section(pWindow.body, "statistics_player");
    for (const std::string_view key :
         {"statistics_total_playtime", "statistics_trees_grown", "statistics_meteorites_launched",
          "statistics_pixels_exploded", "statistics_creatures_created", "statistics_creatures_died",
          "statistics_bombs_dropped"}) {
        gameStatLine(lines, key);
    }
}
