/*
 * Turns a statistic's key into text and keeps the lines that show it up to date. The front of the
 * key decides where the value comes from: the running world, the selected village or kingdom, or
 * the player's totals. Values are worked out anew on each request, with nothing kept between
 * calls. A line made here asks again when it is enabled and at intervals after that, and a window
 * can force the same for its lines at once, which finds each key in the line's name.
 */
#include "ui/windows/world/GameStatText.h"

#include "civilisation/buildings/Building.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "creatures/Actor.h"
#include "persistence/GameStats.h"
#include "platform/graphics/text/Utf8.h"
#include "platform/widgets/Label.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/Pieces.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/regions/IslandsCalculator.h"

#include <fmt/format.h>

namespace {

/// Slower while the world runs fast, so that the figures stay readable.
constexpr float REFRESH_SECONDS = 0.5f;
constexpr std::string_view NONE = "-";

// Walks the whole list on each call. Every entry is dereferenced before the test sees it, so the
// list must hold no null entries.
template <class List, class Test>
std::string countWhere(const List& pList, Test pTest) {
    return std::to_string(std::ranges::count_if(pList, [&](const auto& pEach) { return pTest(*pEach); }));
}

// A handle that leads to no actor reads as "-", so callers can pass a leader or king without
// checking first.
std::string nameOf(const Handle<Actor>& pActor) {
    const Actor* actor = pActor.get();
    return actor ? actor->data.firstName : std::string(NONE);
}

/// The first of equals in the city list wins.
template <class Measure>
GameStatText::Value largestCity(Measure pMeasure) {
    const City* best = nullptr;
    int bestValue = 0;
    for (const auto& city : world().citiesList) {
        const int value = pMeasure(*city);
        // The first city is taken whatever its value, so a world where every city measures 0 still
        // names one, with "[0]". After that only a larger value replaces it: of 4, 9 and 9 the
        // second city stays.
        if (best && value <= bestValue) continue;
        best = city.get();
        bestValue = value;
    }
    // With no cities at all the figure is left empty, so no brackets follow the question mark.
    if (!best) return {"?"};
    // Only the name is shortened. The figure travels in its own field so that it cannot be cut
    // along with it.
    return {Utf8::shortened(best->data.cityName, Theme::NAME_IN_TEXT), fmt::format("[{}]", bestValue)};
}

std::string worldValue(std::string_view pKey) {
    MapBox& map = world();
    const MapStats& stats = map.mapStats;
    // Year and month are counted from zero, so a stored year 0 and month 0 read "y:1, m:1".
    if (pKey == "world_statistics_time") return fmt::format("y:{}, m:{}", stats.year + 1, stats.month + 1);
    if (pKey == "world_statistics_population")
        return countWhere(map.creaturesList, [](const Actor& pActor) { return pActor.stats->unit; });
    // Takes exactly the creatures that the population leaves out, so the two add up to the whole
    // list. The infected are counted across both.
    if (pKey == "world_statistics_beasts")
        return countWhere(map.creaturesList, [](const Actor& pActor) { return !pActor.stats->unit; });
    if (pKey == "world_statistics_infected") return countWhere(map.creaturesList, GameStatText::isInfected);
    if (pKey == "world_statistics_houses")
        return countWhere(map.buildingsList, [](const Building& pBuilding) { return pBuilding.stats->cityBuilding; });
    if (pKey == "world_statistics_trees")
        return countWhere(map.buildingsList, [](const Building& pBuilding) {
            return pBuilding.stats->resourceType == ResourceType::Tree;
        });
    if (pKey == "world_statistics_islands") return std::to_string(map.islandsCalculator->islands.size());
    if (pKey == "world_statistics_houses_destroyed") return std::to_string(stats.housesDestroyed);
    if (pKey == "world_statistics_deaths_total") return std::to_string(stats.deaths);
    if (pKey == "world_statistics_deaths_natural") return std::to_string(stats.deaths_age);
    if (pKey == "world_statistics_deaths_hunger") return std::to_string(stats.deaths_hunger);
    if (pKey == "world_statistics_deaths_eaten") return std::to_string(stats.deaths_eaten);
    if (pKey == "world_statistics_deaths_plague") return std::to_string(stats.deaths_plague);
    if (pKey == "world_statistics_deaths_other") return std::to_string(stats.deaths_other);
    return {};
}

// The selection is looked at before the key, so without a village even an unknown village key
// gives "-" and not an empty text.
std::string villageValue(std::string_view pKey) {
    const City* city = Config::selectedCity.get();
    if (!city) return std::string(NONE);
    // A city may have no kingdom, so each use below checks the pointer first.
    const Kingdom* kingdom = city->kingdom;
    if (pKey == "village_statistics_kingdom") return kingdom ? kingdom->name : std::string();
    if (pKey == "village_statistics_leader") return nameOf(city->leader);
    if (pKey == "village_statistics_king") return kingdom ? nameOf(kingdom->king) : std::string(NONE);
    if (pKey == "village_statistics_infected") return countWhere(city->units, GameStatText::isInfected);
    if (pKey == "village_statistics_age") return std::to_string(city->data.age);
    if (pKey == "village_statistics_born") return std::to_string(city->data.born);
    if (pKey == "village_statistics_deaths") return std::to_string(city->data.deaths);
    return {};
}

std::string kingdomValue(std::string_view pKey) {
    const Kingdom* kingdom = Config::selectedKingdom.get();
    if (!kingdom) return std::string(NONE);
    if (pKey == "kingdom_statistics_king") return nameOf(kingdom->king);
    if (pKey == "kingdom_statistics_capital") {
        // The kingdom can be there while its capital is not, hence a second check.
        const City* capital = kingdom->capital.get();
        return capital ? capital->data.cityName : std::string(NONE);
    }
    if (pKey == "kingdom_statistics_infected") return countWhere(kingdom->units, GameStatText::isInfected);
    if (pKey == "kingdom_statistics_age") return std::to_string(kingdom->age);
    if (pKey == "kingdom_statistics_born") return std::to_string(kingdom->born);
    if (pKey == "kingdom_statistics_deaths") return std::to_string(kingdom->deaths);
    return {};
}

// Reads the player's totals alone and needs neither a world nor a selection.
std::string playerValue(std::string_view pKey) {
    const GameStatsData& stats = GameStats::data;
    if (pKey == "statistics_total_playtime") return GameStatText::formatTime(stats.gameTime);
    if (pKey == "statistics_trees_grown") return std::to_string(stats.treesGrown);
    if (pKey == "statistics_meteorites_launched") return std::to_string(stats.meteoritesLaunched);
    if (pKey == "statistics_pixels_exploded") return std::to_string(stats.pixelsExploded);
    if (pKey == "statistics_creatures_created") return std::to_string(stats.creaturesCreated);
    if (pKey == "statistics_creatures_died") return std::to_string(stats.creaturesDied);
    if (pKey == "statistics_bombs_dropped") return std::to_string(stats.bombsDropped);
    return {};
}

} // namespace

namespace GameStatText {

Value valueOf(std::string_view pKey) {
    // Both village records share the world prefix, so they must be tested before it. Further down
    // they would reach worldValue, which does not know them and returns an empty text.
    if (pKey == "world_statistics_most_populated_village")
        return largestCity([](const City& pCity) { return pCity.getPopulationTotal(); });
    if (pKey == "world_statistics_biggest_village")
        return largestCity([](const City& pCity) { return countOf(pCity.zones); });
    if (pKey.starts_with("world_statistics_")) return {worldValue(pKey)};
    if (pKey.starts_with("village_statistics_")) return {villageValue(pKey)};
    if (pKey.starts_with("kingdom_statistics_")) return {kingdomValue(pKey)};
    // The test looks only at the front of the key, so "world_statistics_time" does not match here
    // although it contains the same word.
    if (pKey.starts_with("statistics_")) return {playerValue(pKey)};
    return {};
}

std::string value(std::string_view pKey) {
    Value shown = valueOf(pKey);
    return shown.figure.empty() ? std::move(shown.text) : fmt::format("{} {}", shown.text, shown.figure);
}

bool isInfected(const Actor& pActor) {
    return pActor.haveTrait(Trait::infected) || pActor.haveTrait(Trait::plague);
}

std::string formatTime(double pSeconds) {
    const auto total = static_cast<long long>(static_cast<float>(pSeconds));
    // The fraction of a second is dropped and hours are not wrapped into days. For 3725.9 seconds
    // the total is 3725, which gives 1 hour, 62 % 60 = 2 minutes and 5 seconds: "1:02:05".
    return fmt::format("{}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

} // namespace GameStatText

namespace {

/// A value beside its caption. Some are the names of cities, kings and kingdoms, which are the players' to type: a text
/// too long for the room is cut short, and a figure after it keeps its place whole.
class StatValue : public Widget {
public:
    StatValue() : text(add<Label>(valueStyle())), figure(add<Label>(valueStyle())) {
        layout = {.flow = Flow::Row, .spacing = Theme::SMALL_GAP};
        maxSize.x = Theme::WINDOW_WIDTH / 2;
        text.grow = 1;
        // Stays hidden until a refresh brings a statistic that has a figure.
        figure.setActive(false);
    }

    /// The old text stays until a world is there to count.
    void refresh(const std::string& pKey) {
        if (!Config::gameLoaded || !MapBox::instance) return;
        const GameStatText::Value value = GameStatText::valueOf(pKey);
        text.setText(value.text);
        figure.setText(value.figure);
        figure.setActive(!value.figure.empty());
        // Beside a figure a name is cut at the figure's size rather than shrunk below it.
        text.style().minSize = value.figure.empty() ? Theme::VALUE.minSize : 0;
    }

private:
    // Markup is off for both labels, so a name that happens to look like a tag shows as it was
    // typed.
    static TextStyle valueStyle() {
        TextStyle style = Theme::VALUE;
        style.markup = false;
        return style;
    }

    // Members are initialised in this order, and each adds its label as it is, so the text comes
    // before the figure in the row. Swapping the two declarations would swap the labels.
    Label& text;
    Label& figure;
};

} // namespace

// The line's name and the value's place as last child are what refreshGameStatLines relies on.
// Anything added to the line after the value would hide it from that function.
Widget& gameStatLine(Widget& pParent, std::string_view pKey) {
    Widget& line = Pieces::row(pParent);
    line.name = pKey;
    // The handlers outlive this call, so they hold a string of their own and not the caller's
    // view.
    const std::string key(pKey);
    Pieces::liveText(line, [key] {
        return LocalizedTextManager::getText(key) + LocalizedTextManager::captionEnd();
    }).grow = 1;
    auto& value = line.add<StatValue>();

    value.onEnable += [&value, key] { value.refresh(key); };
    // The timeout lives inside the handler, one for each line, and starts at zero so that the
    // first update refreshes. Elapsed time is divided by the time scale: at scale 5 it must add up
    // to 2.5 seconds to use up the 0.5.
    value.onUpdate += [&value, key, timeout = 0.0f](float pElapsed) mutable {
        timeout -= pElapsed / Config::timeScale;
        if (timeout > 0) return;
        timeout = REFRESH_SECONDS;
        value.refresh(key);
    };
    return line;
}

void refreshGameStatLines(Widget& pParent) {
    for (const auto& line : pParent.children()) {
        // Calling back() on an empty list is undefined, so childless widgets are passed over
        // first.
        if (line->children().empty()) continue;
        // The cast gives null for a widget that does not end in a StatValue, so headings or
        // buttons under the same parent are left alone.
        if (auto* value = dynamic_cast<StatValue*>(line->children().back().get())) value->refresh(line->name);
    }
}
