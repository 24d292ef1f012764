/*
 * Shows the world's date and its main counts as a row of icons with numbers. The labels are made
 * once in the constructor; after that a countdown in update triggers a refresh, which counts
 * everything afresh and writes the results into the labels.
 */
#include "ui/windows/world/UiPanelInfo.h"

#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ObjectWindows.h"
#include "ui/windows/world/GameStatText.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <fmt/format.h>

namespace {

Label& addFigure(Widget& pPanel, std::string_view pName, std::string_view pIcon, std::string_view pTipKey) {
    return ObjectWindows::numberIcon(pPanel, fmt::format("info_{}", pName), pIcon, pTipKey);
}

} // namespace

UiPanelInfo::UiPanelInfo()
    : ImageView(Theme::sprite("panel")), gameTime(addFigure(*this, "time", "powers/clock", "world_statistics_time")),
      population(addFigure(*this, "population", "iconPopulation", "world_statistics_population")),
      beasts(addFigure(*this, "beasts", "iconSheep", "world_statistics_beasts")),
      infected(addFigure(*this, "infected", "iconInfected", "world_statistics_infected")),
      deaths(addFigure(*this, "deaths", "iconDeath", "world_statistics_deaths_total")),
      buildings(addFigure(*this, "buildings", "iconBuildings", "world_statistics_houses")) {
    name = "world_summary";
    layout = {.flow = Flow::Row, .spacing = Theme::GAP * 2, .padding = Insets::sides(6, 3)};
}

// One pass over the creatures serves three figures, where the statistics lines walk the list once
// for each.
UiPanelInfo::Figures UiPanelInfo::count(const MapBox& pWorld) {
    const MapStats& stats = pWorld.mapStats;
    Figures figures{.gameTime = fmt::format("y:{}, m:{}", stats.year + 1, stats.month + 1), .deaths = stats.deaths};
    for (const auto& actor : pWorld.creaturesList) {
        // Tested before the line below can skip the creature, so one that is not counted as a unit
        // still adds to the infected while adding to neither population nor beasts.
        if (GameStatText::isInfected(*actor)) ++figures.infected;
        if (!actor->stats->countAsUnit) continue;
        ++(actor->stats->unit ? figures.population : figures.beasts);
    }
    for (const auto& building : pWorld.buildingsList) {
        if (building->data.alive && building->stats->cityBuilding) ++figures.buildings;
    }
    return figures;
}

void UiPanelInfo::update(float pElapsed) {
    // Without a loaded world the countdown stands still too, and the labels keep their last text.
    if (!Config::gameLoaded || !MapBox::instance) return;
    timer -= pElapsed;
    if (timer > 0) return;
    timer = interval;
    refresh();
}

// Makes no check for a world itself; update does that before calling.
void UiPanelInfo::refresh() {
    const Figures figures = count(world());
    gameTime.setText(figures.gameTime);
    population.setText(std::to_string(figures.population));
    beasts.setText(std::to_string(figures.beasts));
    infected.setText(std::to_string(figures.infected));
    deaths.setText(std::to_string(figures.deaths));
    buildings.setText(std::to_string(figures.buildings));
}
