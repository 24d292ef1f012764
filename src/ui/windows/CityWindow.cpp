// The window of one village: its name and race, people and homes, land and buildings, the stock it keeps, and the
// way to its kingdom and its leader.
#include "assets/AssetManager.h"
#include "assets/ResourceAsset.h"
#include "assets/civilisation/Race.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "ui/Tooltip.h"
#include "ui/pieces/SmallWidgets.h"
#include "ui/windows/NameInput.h"
#include "ui/windows/ObjectWindows.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/world/GameStatText.h"
#include "world/Config.h"

namespace {

constexpr int NAME_LIMIT = 20;

// One line is built for each key, in this order, when the window is made; later fills only refresh
// the values.
constexpr std::string_view STATISTICS[] = {
    "village_statistics_kingdom",  "village_statistics_leader", "village_statistics_king",
    "village_statistics_infected", "village_statistics_age",    "village_statistics_born",
    "village_statistics_deaths",
};

/// Holds the window's parts; it lives in the window's tree, so it goes with it.
struct CityWindow : Widget {
    // Members are initialised in the order they are declared, and later ones build on earlier
    // ones: raceIcon goes into the row that holds name, the three numbers into figures, and the
    // two buttons into links. Moving a declaration up could use a reference before it is bound.
    ScrollWindow& window;
    NameInput& name;
    /// Its people have their say when it is clicked.
    Button& raceIcon;
    Widget& figures;
    Label& population;
    Label& territory;
    Label& buildings;
    Widget& statistics;
    Widget& stock;
    Widget& links;
    Button& kingdomButton;
    Button& leaderButton;
    // The village last filled in, which may differ from Config::selectedCity while the window is
    // closing.
    Handle<City> shown;

    explicit CityWindow(ScrollWindow& pWindow)
        : window(pWindow), name(Pieces::row(pWindow.header).add<NameInput>(NAME_LIMIT)),
          raceIcon(Pieces::button(*name.parent(), "race", nullptr, SmallWidgets::showRaceQuip)),
          figures(Pieces::grid(Pieces::panel(pWindow.body))),
          population(
              ObjectWindows::numberIcon(figures, "population", "iconPopulation", "village_statistics_population")),
          territory(ObjectWindows::numberIcon(figures, "territory", "iconTerritory", "village_statistics_territory")),
          buildings(ObjectWindows::numberIcon(figures, "buildings", "iconBuildings", "village_statistics_buildings")),
          statistics(Pieces::panel(pWindow.body)),
          stock(Pieces::grid(Pieces::section(pWindow.body, "village_resources"))), links(Pieces::row(pWindow.footer)),
          kingdomButton(ObjectWindows::linkButton(links, "button_kingdom", [] { clickKingdom(); })),
          leaderButton(ObjectWindows::linkButton(links, "button_leader", [] { clickLeader(); })) {
        floating = true;
        raceIcon.size = Vec2(Theme::SMALL_ICON);
        raceIcon.fit = ImageFit::Contain;
        for (const std::string_view key : STATISTICS) gameStatLine(statistics, key);
        window.onShow += [this] { fill(); };
        // At the end of its slide, by when another window may have chosen another village.
        window.onDisable += [this] {
            // The callback given in fill goes by its own handle and not by the selection, so the
            // name belongs to the village that was shown.
            name.writeBack();
            if (Config::selectedCity == shown) Config::selectedCity = {};
        };
    }

    // Runs each time the window shows. With nothing selected it returns early and leaves the
    // earlier contents as they were.
    void fill() {
        City* c = Config::selectedCity.get();
        if (!c) return;
        shown = *c;
        raceIcon.sprite = c->race ? Theme::icon(c->race->icon) : nullptr;
        // The callback looks the village up through a handle each time and gives null once it is
        // gone, so no pointer into it is kept while the player types.
        name.setText(c->data.cityName, [city = Handle<City>(*c)]() -> std::string* {
            City* target = city.get();
            return target ? &target->data.cityName : nullptr;
        });
        // 12 people with homes for 20 read as "12/20".
        population.setText(fmt::format("{}/{}", c->status.population, c->status.homesTotal));
        territory.setText(fmt::format("{}", c->zones.size()));
        buildings.setText(fmt::format("{}", c->buildings.size()));
        // A village may lack a kingdom or a leader, and its button then goes away rather than
        // leading nowhere.
        kingdomButton.setActive(c->kingdom != nullptr);
        leaderButton.setActive(c->leader.get() != nullptr);
        refreshGameStatLines(statistics);
        fillStock(*c);
    }

    /// Gold always, then whatever else it holds, in the library's order.
    void fillStock(const City& c) {
        // The icons are made anew at each fill; without this they would pile up with every
        // opening.
        stock.destroyChildren();
        for (const ResourceAsset* resource : AssetManager::resources.list) {
            const int amount = c.data.storage.get(resource->id);
            // With gold 0, wood 0 and stone 3, gold shows "0", wood is skipped and stone shows
            // "3".
            if (resource->id != "gold" && amount <= 0) continue;
            Button& icon = Pieces::iconButton(stock, resource->id,
                                              resource->icon.empty() ? nullptr : Theme::icon(resource->icon), {});
            // Outlined, so that it reads over the picture.
            TextStyle style = Theme::OUTLINED;
            style.size = Theme::NOTE.size;
            icon.add<Label>(style, fmt::format("{}", amount)).pin(Anchor::BOTTOM_RIGHT, {-1, 1});
            Tooltip::attach(icon, [&icon, resource] {
                if (!Tooltip::instance) return;
                // Set before show, so that the tooltip opens on this resource and not on the one
                // pointed at before.
                Tooltip::info_resource = resource;
                Tooltip::instance->show(icon, "resource");
            });
        }
    }

    static void clickKingdom() {
        const City* c = Config::selectedCity.get();
        // Checked again here, as the village may have lost its kingdom since the window was
        // filled.
        if (!c || !c->kingdom) return;
        Config::selectedKingdom = *c->kingdom;
        ObjectWindows::openInstead("kingdom");
    }

    static void clickLeader() {
        const City* c = Config::selectedCity.get();
        if (!c) return;
        // The selection comes before the opening, because the creature window fills itself from
        // Config::selectedUnit when it shows.
        Config::selectedUnit = c->leader;
        ObjectWindows::openInstead("creature_window");
    }
};

} // namespace

void buildCityWindow(ScrollWindow& pWindow) {
    pWindow.add<CityWindow>(pWindow);
}
