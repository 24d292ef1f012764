// What the player has done in all worlds together.
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/world/GameStatText.h"

void buildStatisticsWindow(ScrollWindow& pWindow) {
    Widget& lines = Pieces::section(pWindow.body, "statistics_player");
    for (const std::string_view key :
         {"statistics_total_playtime", "statistics_trees_grown", "statistics_meteorites_launched",
          "statistics_pixels_exploded", "statistics_creatures_created", "statistics_creatures_died",
          "statistics_bombs_dropped"}) {
        gameStatLine(lines, key);
    }
}
