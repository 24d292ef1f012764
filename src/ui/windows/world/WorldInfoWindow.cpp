// The present world: its name, a summary, and its figures.
#include "platform/widgets/InputField.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/world/GameStatText.h"
#include "world/MapBox.h"

namespace {

constexpr int NAME_LIMIT = 20;

constexpr std::string_view WORLD_STATISTICS[] = {
    "world_statistics_time",
    "world_statistics_population",
    "world_statistics_beasts",
    "world_statistics_infected",
    "world_statistics_houses",
    "world_statistics_trees",
    "world_statistics_islands",
    "world_statistics_houses_destroyed",
    "world_statistics_most_populated_village",
    "world_statistics_biggest_village",
};

constexpr std::string_view DEATH_STATISTICS[] = {
    "world_statistics_deaths_total", "world_statistics_deaths_natural", "world_statistics_deaths_hunger",
    "world_statistics_deaths_eaten", "world_statistics_deaths_plague",  "world_statistics_deaths_other",
};

/// The name goes only to the world that it was read from: a new world may have come in the meantime.
void addNameField(ScrollWindow& pWindow) {
    InputField& field = Pieces::inputField(pWindow.header, "world_name", NAME_LIMIT);
    // Shared by both handlers, since it must outlive this function. It holds the count of worlds
    // made when the field was last filled, and -1 until then.
    auto filledFrom = std::make_shared<int>(-1);
    const auto commit = [&field, filledFrom] {
        // Say the field was filled at a count of 3 and `clearWorld` has since raised it to 4: the
        // counts differ, so the old name is dropped and the new world keeps its own.
        if (MapBox::instance && world().worldsMade == *filledFrom) world().mapStats.name = field.text();
    };
    pWindow.onShow += [&field, filledFrom] {
        if (!MapBox::instance) return;
        *filledFrom = world().worldsMade;
        field.setText(world().mapStats.name);
    };
    // Both events write the field's whole text, so committing twice does no harm.
    field.onChanged += commit;
    pWindow.onHide += commit;
}

} // namespace

void buildWorldInfoWindow(ScrollWindow& pWindow) {
    addNameField(pWindow);
    // From here on `world` is this section and hides the function `world()`.
    Widget& world = Pieces::section(pWindow.body, "world_statistics");
    // The lines are added in the order of the array, so reordering the keys reorders the window.
    for (const std::string_view key : WORLD_STATISTICS) gameStatLine(world, key);
    Widget& deaths = Pieces::section(pWindow.body, "world_statistics_deaths");
    for (const std::string_view key : DEATH_STATISTICS) gameStatLine(deaths, key);
}
