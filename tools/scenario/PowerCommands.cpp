// Using the player's powers.
#include "assets/AssetManager.h"
#include "assets/TerraformOptions.h"
#include "platform/core/Log.h"
#include "powers/Brush.h"
#include "powers/PowerLibrary.h"
#include "scenario/Tables.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

// Brush::get is asked only for its side effect: an ID that raises the error count is taken to name
// no brush. The current brush changes after that test, so a refused name leaves it as it was.
void selectBrush(const std::string& pID) {
    const auto errorsBefore = Log::errorCount();
    Brush::get(pID);
    if (Log::errorCount() != errorsBefore) throw ScriptError(fmt::format("there is no brush \"{}\"", pID));
    Config::currentBrush = pID;
}

void power(Scenario&, Arguments& pArguments) {
    const std::string& id = pArguments.word();
    const GodPower* godPower = AssetManager::powers.find(id);
    // An ID that begins with an underscore is refused with the same message as an unknown one,
    // even if the library holds it.
    if (!godPower || id.starts_with('_')) throw ScriptError(fmt::format("there is no power \"{}\"", id));
    const int x = pArguments.integer(0, MapBox::width - 1);
    const int y = pArguments.integer(0, MapBox::height - 1);

    // This has to be a copy, because selectBrush overwrites the setting. A brush named in the
    // command thus holds for this one click, and later commands find the earlier brush again.
    const std::string playersBrush = Config::currentBrush;
    if (pArguments.hasMore()) selectBrush(pArguments.word());
    // Both are reset before the click, so that it does not carry on from what an earlier press
    // left in the world.
    world().firstClick = true;
    world().firstPressedType = nullptr;
    world().Clicked({x, y}, godPower->amountPerClick, godPower);
    Config::currentBrush = playersBrush;
}

/// Lays a rectangle of one tile type, as a terrain power would, whatever the brushes offer.
void paint(Scenario&, Arguments& pArguments) {
    const std::string& id = pArguments.word();
    const TileType* type = TileType::get(id);
    if (!type) throw ScriptError(fmt::format("there is no tile type \"{}\"", id));
    const int x = pArguments.integer(0, MapBox::width - 1);
    const int y = pArguments.integer(0, MapBox::height - 1);
    // The limit depends on the corner: on a map 100 tiles wide, x = 90 allows widths from 1 to 10,
    // and the last column is then 99. No tile outside the map is asked for.
    const int width = pArguments.integer(1, MapBox::width - x);
    const int height = pArguments.integer(1, MapBox::height - y);
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            world().terraformTile2(world().GetTileSimple(column, row), *type, *TerraformPreset::destroy_no_flash);
        }
    }
}

const Table<Command> COMMANDS{{"power", "ID X Y [BRUSH]", power}, {"paint", "TILE X Y WIDTH HEIGHT", paint}};

} // namespace
