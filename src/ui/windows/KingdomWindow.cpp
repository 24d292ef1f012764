// The window of one kingdom: its name and banner, its people, buildings, land and villages, one line for each village
// with its loyalty, the banners of its enemies and allies, and the way to its king and capital.
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "ui/Tooltip.h"
#include "ui/windows/NameInput.h"
#include "ui/windows/ObjectWindows.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "ui/windows/world/GameStatText.h"
#include "world/Config.h"

namespace {

// This holds for typing alone; a longer name from a save still shows, with a mark in the counter.
constexpr int NAME_LIMIT = 20;

// The lines for these keys are built once, in the constructor, and only refreshed afterwards. The
// figures with icons are set by fill itself.
constexpr std::string_view STATISTICS[] = {
    "kingdom_statistics_king", "kingdom_statistics_capital", "kingdom_statistics_infected",
    "kingdom_statistics_age",  "kingdom_statistics_born",    "kingdom_statistics_deaths",
};

/// Holds the window's parts; it lives in the window's tree, so it goes with it.
struct KingdomWindow : Widget {
    // Members are initialised in the order of these declarations, and later ones build on earlier
    // ones: banner goes into the row made for name, the four labels into figures, and the two
    // buttons into links. Moving a declaration could use a reference before it is bound, and would
    // also change the order of the parts on the screen.
    ScrollWindow& window;
    NameInput& name;
    Button& banner;
    Widget& figures;
    Label& population;
    Label& buildings;
    Label& territory;
    Label& cities;
    Widget& statistics;
    Widget& cityRows;
    Widget& enemies;
    Widget& allies;
    Widget& links;
    Button& kingButton;
    Button& capitalButton;
    Handle<Kingdom> shown;

    explicit KingdomWindow(ScrollWindow& pWindow)
        : window(pWindow), name(Pieces::row(pWindow.header).add<NameInput>(NAME_LIMIT)),
          banner(Pieces::button(*name.parent(), "banner", nullptr, {})),
          figures(Pieces::grid(Pieces::panel(pWindow.body))),
          population(
              ObjectWindows::numberIcon(figures, "population", "iconPopulation", "kingdom_statistics_population")),
          buildings(ObjectWindows::numberIcon(figures, "buildings", "iconBuildings", "kingdom_statistics_buildings")),
          territory(ObjectWindows::numberIcon(figures, "territory", "iconTerritory", "kingdom_statistics_territory")),
          cities(ObjectWindows::numberIcon(figures, "cities", "iconCities", "kingdom_statistics_cities")),
          statistics(Pieces::panel(pWindow.body)), cityRows(Pieces::section(pWindow.body, "kingdom_villages")),
          enemies(Pieces::grid(Pieces::section(pWindow.body, "kingdom_enemies"))),
          allies(Pieces::grid(Pieces::section(pWindow.body, "kingdom_allies"))), links(Pieces::row(pWindow.footer)),
          kingButton(ObjectWindows::linkButton(links, "button_king", [this] { clickKing(); })),
          capitalButton(ObjectWindows::linkButton(links, "button_capital", [this] { clickCapital(); })) {
        // Its parts stand in the window's header, body and footer, so this holder takes no place
        // of its own in the column.
        floating = true;
        banner.size = Vec2(Theme::ICON);
        for (const std::string_view key : STATISTICS) gameStatLine(statistics, key);
        window.onShow += [this] { fill(); };
        // While the player types, the name is written at each update; this catches what was typed
        // last. It runs once the window has slid out, when the selection may already be another
        // kingdom, so it relies on the target that setText was given.
        window.onDisable += [this] { name.writeBack(); };
    }

    // Runs at each onShow, also when the open window is shown again. Without a selected kingdom it
    // leaves the former contents as they are.
    void fill() {
        Kingdom* k = Config::selectedKingdom.get();
        if (!k) return;
        shown = *k;
        // Another kingdom may have come in by its banner while the window stayed open.
        refreshGameStatLines(statistics);
        // The handle ties the name to this kingdom and not to the selection. Once the kingdom is
        // gone the target gives null, and writing back does nothing.
        name.setText(k->name, [kingdom = Handle<Kingdom>(*k)]() -> std::string* {
            Kingdom* target = kingdom.get();
            return target ? &target->name : nullptr;
        });
        // drawBanner adds a new icon at each call, so the former one has to go first.
        banner.destroyChildren();
        ObjectWindows::drawBanner(banner, *k);
        // Buildings and land are counted by village: two villages with 12 and 7 buildings show 19.
        int buildingCount = 0;
        int zoneCount = 0;
        for (const City* city : k->cities) {
            buildingCount += static_cast<int>(city->buildings.size());
            zoneCount += static_cast<int>(city->zones.size());
        }
        population.setText(fmt::format("{}", k->units.size()));
        buildings.setText(fmt::format("{}", buildingCount));
        territory.setText(fmt::format("{}", zoneCount));
        cities.setText(fmt::format("{}", k->cities.size()));
        // Both buttons keep this state until the next fill.
        kingButton.setActive(k->king.get() != nullptr);
        capitalButton.setActive(k->capital.get() != nullptr);
        fillCities(*k);
        fillBanners(enemies, *k, k->civs_enemies);
        fillBanners(allies, *k, k->civs_allies);
    }

    /// Most populous first. The kingdom's own list keeps that order.
    void fillCities(Kingdom& k) {
        while (cityRows.children().size() > 1) cityRows.children().back()->destroy();
        // A stable sort keeps villages of equal size in their former order, so their rows do not
        // swap places from one fill to the next. Populations of 12, 30 and 12 become 30, 12, 12,
        // with the first 12 still ahead of the second.
        std::stable_sort(k.cities.begin(), k.cities.end(), [](const City* a, const City* b) {
            return a->getPopulationTotal() > b->getPopulationTotal();
        });
        for (City* city : k.cities) {
            // The row may outlast its village while the window stays open, so the handler holds a
            // handle and does nothing once the village is gone.
            const auto openCity = [c = Handle<City>(*city)] {
                if (!c) return;
                Config::selectedCity = c;
                ObjectWindows::openInstead("village");
            };
            Button& row = Pieces::listButton(cityRows, "city", ObjectWindows::whenStill(openCity));
            if (k.capital == city) Pieces::icon(row, Theme::sprite("capital"));
            Label& name = ObjectWindows::nameLabel(row, Theme::BODY);
            name.setText(city->data.cityName);
            name.grow = 1;
            ObjectWindows::nameLabel(row).setText(fmt::format("{}", city->getPopulationTotal()));
            // The leader is looked up at the click, not when the row was laid out, since he may
            // have died or been replaced by then. Without one the selection still changes, but no
            // window opens.
            const auto openLeader = [c = Handle<City>(*city)] {
                if (!c) return;
                Config::selectedCity = c;
                Config::selectedUnit = c->leader;
                if (c->leader) ObjectWindows::openInstead("creature_window");
            };
            // linkIconButton wraps the handler in whenStill itself, which the list button above
            // does not do.
            ObjectWindows::linkIconButton(row, "city_leader", Theme::icon("powers/inspect"), openLeader)
                .setActive(city->leader.get() != nullptr);
            const int loyalty = city->getRelationRating();
            // The empty key keeps numberIcon from attaching its plain tip, as the tip attached
            // below needs the village too.
            Label& rating = ObjectWindows::numberIcon(row, "loyalty", "iconDiplomacy", {});
            rating.setText(fmt::format("{}", loyalty));
            // Zero counts as disloyal: 0 is red, 1 is green.
            rating.style().color = loyalty <= 0 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255};
            // The cast holds because numberIcon puts its label directly into the button it makes.
            // A widget between the two would break it.
            Button& tip = *static_cast<Button*>(rating.parent());
            Tooltip::attach(tip, [&tip, c = Handle<City>(*city)] {
                if (!Tooltip::instance || !c) return;
                c->getRelationRating();
                // The tip takes its subject from these shared fields, so they are set before it is
                // shown.
                Tooltip::info_tip = "loyalty";
                Tooltip::info_city = c;
                Tooltip::instance->show(tip, "tip");
            });
        }
    }

    void fillBanners(Widget& pGrid, const Kingdom& k, const std::vector<Kingdom*>& pOthers) {
        pGrid.destroyChildren();
        for (Kingdom* other : pOthers) {
            // A kingdom never appears among its own enemies or allies, even if the list names it.
            if (other == &k) continue;
            Button& button = Pieces::button(pGrid, "relation_banner", nullptr, {});
            button.size = Vec2(Theme::ICON);
            ObjectWindows::drawBanner(button, *other);
            // Added after the button is made, because the handler needs the button itself to tell
            // a second click from a first.
            button.onClick += [&button, kingdom = Handle<Kingdom>(*other)] { clickBanner(button, kingdom); };
        }
        // The grid's parent is the section with its heading, so an empty list hides the heading as
        // well.
        pGrid.parent()->setActive(!pGrid.children().empty());
    }

    /// The first click explains the kingdom; a second, while that is shown, opens it here.
    static void clickBanner(Button& pButton, const Handle<Kingdom>& pKingdom) {
        if (!pKingdom || !Tooltip::instance) return;
        if (Tooltip::lastObject == &pButton) {
            // The selection must change before showSameWindow, whose onShow runs fill, and fill
            // reads it. That fill also clears the grid holding this button, so neither parameter
            // is used after it.
            Config::selectedKingdom = pKingdom;
            if (ScrollWindow* window = WindowLibrary::get("kingdom")) window->showSameWindow();
            Tooltip::hideTooltip();
            return;
        }
        Tooltip::info_kingdom = pKingdom.get();
        Tooltip::info_tip = "kingdom";
        Tooltip::instance->show(pButton, "kingdom");
    }

    void writeName() const { name.writeBack(); }

    void clickKing() {
        // The next window is filled at once, while this one's onDisable waits for the end of its
        // slide. Writing the name now lets the next window show it as typed.
        writeName();
        const Kingdom* k = Config::selectedKingdom.get();
        if (!k) return;
        Config::selectedUnit = k->king;
        ObjectWindows::openInstead("creature_window");
    }

    void clickCapital() {
        writeName();
        const Kingdom* k = Config::selectedKingdom.get();
        if (!k) return;
        // The village is chosen first, because openInstead fills the new window before it returns.
        Config::selectedCity = k->capital;
        ObjectWindows::openInstead("village");
    }
};

} // namespace

// The window's tree owns the new widget, and its constructor hooks it to the window's events. A
// second call for the same window would add a second set of parts.
void buildKingdomWindow(ScrollWindow& pWindow) {
    pWindow.add<KingdomWindow>(pWindow);
}
