// The civilisations of the world, the most populous first: each with its banner, race, people, villages, buildings and
// land, and the way to its window, its king and its capital.
#include "assets/civilisation/KingdomColors.h"
#include "assets/civilisation/Race.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "civilisation/kingdoms/KingdomManager.h"
#include "ui/windows/ObjectWindows.h"
#include "ui/windows/ScrollWindow.h"
#include "ui/windows/WindowLibrary.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <utility>

namespace {

/// In the kingdom's colour, which may be as dark as the panel.
constexpr TextStyle NAME_STYLE{.size = Theme::BODY.size, .effect = TextEffect::Outline, .effectColor = Theme::INK};

/// Holds the window's parts; it lives in the window's tree, so it goes with it.
struct KingdomListWindow : Widget {
    ScrollWindow& window;
    Widget& rows;
    /// Once the kingdom window has been opened from here, each of its closings lays the rows out anew.
    bool followsKingdomWindow = false;

    explicit KingdomListWindow(ScrollWindow& pWindow)
        : window(pWindow), rows(Pieces::column(pWindow.body, Theme::SMALL_GAP)) {
        floating = true;
        window.onShow += [this] { showList(); };
    }

    /// The sort is of the world's own list, which keeps the new order.
    void showList() {
        rows.destroyChildren();
        if (!Config::gameLoaded || !MapBox::instance) return;
        std::vector<Kingdom*>& kingdoms = world().kingdoms->list;
        std::stable_sort(kingdoms.begin(), kingdoms.end(),
                         [](const Kingdom* a, const Kingdom* b) { return a->units.size() > b->units.size(); });
        for (Kingdom* kingdom : kingdoms) {
            if (kingdom->isCiv()) showElement(*kingdom);
        }
        if (rows.children().empty()) Pieces::text(rows, "kingdom_list_empty", Theme::CENTERED);
    }

    void showElement(Kingdom& k) {
        const Handle<Kingdom> kingdom(k);
        Button& row = Pieces::listButton(rows, "kingdom_element", [this, kingdom] { clickKingdomElement(kingdom); });
        Button& banner = Pieces::button(row, "banner", nullptr, {});
        banner.size = Vec2(Theme::ICON);
        banner.interactable = false;
        ObjectWindows::drawBanner(banner, k);

        Widget& about = Pieces::column(row, Theme::SMALL_GAP);
        about.grow = 1;
        Widget& title = Pieces::row(about, Theme::SMALL_GAP);
        title.layout.justify = 0;
        if (k.race) Pieces::icon(title, Theme::icon(k.race->icon));
        Label& name = ObjectWindows::nameLabel(title, NAME_STYLE);
        name.setText(k.name);
        name.grow = 1;
        if (k.kingdomColor) name.style().color = k.kingdomColor->colorBorderOut.toBytes();

        int houses = 0;
        int zones = 0;
        for (const City* city : k.cities) {
            houses += countOf(city->buildings);
            zones += countOf(city->zones);
        }
        Widget& figures = Pieces::row(about, Theme::GAP);
        figures.layout.justify = 0;
        const auto figure = [&figures](std::string_view pName, std::string_view pIcon, int pValue) {
            ObjectWindows::numberIcon(figures, pName, pIcon, fmt::format("kingdom_statistics_{}", pName))
                .setText(fmt::format("{}", pValue));
        };
        figure("population", "iconPopulation", countOf(k.units));
        figure("cities", "iconCities", countOf(k.cities));
        figure("buildings", "iconBuildings", houses);
        figure("territory", "iconTerritory", zones);

        ObjectWindows::linkIconButton(row, "kingdom_king", Theme::sprite("capital"), [kingdom] {
            clickKing(kingdom);
        }).setActive(k.king.get() != nullptr);
        ObjectWindows::linkIconButton(row, "kingdom_capital", Theme::icon("iconCities"), [kingdom] {
            clickCapital(kingdom);
        }).setActive(k.capital.get() != nullptr);
    }

    void clickKingdomElement(const Handle<Kingdom>& pKingdom) {
        if (ScrollWindow::animationActive() || !pKingdom) return;
        ScrollWindow* kingdomWindow = WindowLibrary::get("kingdom");
        if (!kingdomWindow) return;
        Config::selectedKingdom = pKingdom;
        // After the kingdom window's own closing step, which writes its name back.
        if (!std::exchange(followsKingdomWindow, true)) {
            kingdomWindow->onDisable += [list = Handle<Widget>(*this)] {
                if (list) static_cast<KingdomListWindow&>(*list).showList();
            };
        }
        kingdomWindow->clickShow();
    }

    static void clickKing(const Handle<Kingdom>& pKingdom) {
        if (!pKingdom) return;
        Config::selectedKingdom = pKingdom;
        Config::selectedUnit = pKingdom->king;
        if (pKingdom->king) ObjectWindows::openInstead("creature_window");
    }

    static void clickCapital(const Handle<Kingdom>& pKingdom) {
        if (!pKingdom) return;
        Config::selectedKingdom = pKingdom;
        Config::selectedCity = pKingdom->capital;
        if (pKingdom->capital) ObjectWindows::openInstead("village");
    }
};

} // namespace

void buildKingdomListWindow(ScrollWindow& pWindow) {
    pWindow.add<KingdomListWindow>(pWindow);
}
