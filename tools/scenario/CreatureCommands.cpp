// Putting creatures into the world.
#include "scenario/Tables.h"
#include "world/MapBox.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

constexpr int MOST_AT_ONCE = 100000;

void create(const std::string& pSpecies, WorldTile* pTile) {
    if (!world().createNewUnit(pSpecies, pTile)) throw ScriptError(fmt::format("there is no species \"{}\"", pSpecies));
}

void spawn(Scenario&, Arguments& pArguments) {
    const std::string& species = pArguments.word();
    const int x = pArguments.integer(0, MapBox::width - 1);
    const int y = pArguments.integer(0, MapBox::height - 1);
    const int count = pArguments.hasMore() ? pArguments.integer(0, MOST_AT_ONCE) : 1;
    for (int i = 0; i < count; ++i) create(species, world().GetTile(x, y));
}

void populate(Scenario&, Arguments& pArguments) {
    const std::string& species = pArguments.word();
    const int count = pArguments.integer(0, MOST_AT_ONCE);

    std::vector<WorldTile*> ground;
    for (WorldTile& tile : world().tilesList) {
        if (tile.Type().ground) ground.push_back(&tile);
    }
    if (ground.empty()) throw ScriptError("the world has no ground");
    for (int i = 0; i < count; ++i) create(species, Toolbox::getRandom(ground));
}

/// The world's counts of deaths, all and by cause, as in "deaths.eaten".
ReportValue deaths(Scenario&) {
    const MapStats& counts = world().mapStats;
    return {{"all", counts.deaths},         {"age", counts.deaths_age},       {"hunger", counts.deaths_hunger},
            {"eaten", counts.deaths_eaten}, {"plague", counts.deaths_plague}, {"other", counts.deaths_other}};
}

const Table<Command> COMMANDS{
    {"spawn", "SPECIES X Y [COUNT]", spawn},
    {"populate", "SPECIES COUNT", populate},
};

const Table<ReportField> FIELDS{{"deaths", deaths, /*reported=*/false}};

} // namespace
