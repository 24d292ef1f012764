// The player's own world: how rough the land is, how many odd shapes it has, how much of it is sea, and how large.
#include "ui/Interface.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/Pieces.h"
#include "ui/windows/ScrollWindow.h"
#include "world/Config.h"
#include "world/ListExtensions.h"
#include "world/MapBox.h"

#include <span>

namespace {

constexpr int PERLIN_SCALES[] = {5, 6, 7, 8, 10, 12, 14, 16, 18, 20, 30};
constexpr int RANDOM_SHAPES[] = {0, 5, 10, 15, 20, 25, 40, 50, 70, 100};
constexpr int WATER_LEVELS[] = {0, 10, 15, 20, 25, 40, 50, 70, 100};
constexpr std::string_view MAP_SIZES[] = {"tiny", "small", "standard", "large", "huge", "gigantic"};
/// Every list starts at its second value, but the sizes start at "standard".
constexpr int START_INDEX = 1;
constexpr int START_SIZE_INDEX = 2;
/// Sizes past this one are slow on many machines.
constexpr int LAST_COMFORTABLE_SIZE = 2;

int wrap(int pIndex, int pCount) {
    return (pIndex % pCount + pCount) % pCount;
}

/// The index lives as long as the window, so the choice stays while the window is closed.
void addNumberStepper(Widget& pParent, std::string_view pKey, std::span<const int> pValues, int& pSetting) {
    auto index = std::make_shared<int>(START_INDEX);
    pSetting = pValues[START_INDEX];
    Pieces::stepper(
        pParent, pKey, [&pSetting] { return std::to_string(pSetting); },
        [index, pValues, &pSetting](int pStep) {
            *index = wrap(*index + pStep, countOf(pValues));
            pSetting = pValues[*index];
        });
}

/// A world of another kind puts the size back to the default, and this shows and steps from what is set now.
int sizeIndex() {
    const auto found = std::ranges::find(MAP_SIZES, Config::customMapSize);
    return found == std::end(MAP_SIZES) ? START_SIZE_INDEX : static_cast<int>(found - std::begin(MAP_SIZES));
}

void addSizeStepper(Widget& pParent) {
    Config::customMapSize = MAP_SIZES[START_SIZE_INDEX];
    Pieces::stepper(
        pParent, "custom_map_size",
        [] { return LocalizedTextManager::getText(fmt::format("map_size_{}", Config::customMapSize)); },
        [](int pStep) {
            Config::customMapSize = MAP_SIZES[wrap(sizeIndex() + pStep, static_cast<int>(std::size(MAP_SIZES)))];
        });

    LocalizedText& warning = Pieces::text(pParent, "custom_map_size_warning", Theme::CENTERED);
    warning.name = "custom_map_size_warning";
    warning.onUpdate += [&warning](float) { warning.alpha = sizeIndex() > LAST_COMFORTABLE_SIZE ? 1 : 0; };
}

} // namespace

void buildCustomWorldWindow(ScrollWindow& pWindow) {
    Widget& settings = Pieces::section(pWindow.body, "custom_world_settings");
    addNumberStepper(settings, "custom_perlin_scale", PERLIN_SCALES, Config::customPerlinScale);
    addNumberStepper(settings, "custom_random_shapes", RANDOM_SHAPES, Config::customRandomShapes);
    addNumberStepper(settings, "custom_water_level", WATER_LEVELS, Config::customWaterLevel);
    addSizeStepper(settings);
    Pieces::textButton(
        pWindow.footer, "custom_world_generate", [] { world().clickGenerateNewMap("custom"); }, Pieces::Tone::Green);
}
