#include "render/labels/MapText.h"

#include "assets/civilisation/KingdomColors.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/text/Utf8.h"
#include "platform/scene/Ease.h"
#include "platform/widgets/Canvas.h"
#include "render/labels/MapNamesManager.h"
#include "ui/pieces/Theme.h"

#include <fmt/format.h>

namespace {

/// Per second of rebuilds: full height after about 0.83 s.
constexpr float POP_UP_RATE = 0.6f;
// In the label's own units, before its scale halves them.
constexpr float TEXT_MARGIN = 20;
constexpr float MIN_WIDTH = 70;
constexpr float HEIGHT = 24;
constexpr float CROWN_GAP = 5;
constexpr Vec2 CROWN_SIZE{22, 18};
/// Kingdom colours darker than this are read off a light plate, the others off a dark one.
constexpr float DARK_TEXT = 0.4f;

/// Names are the players' to edit, so they are never read as markup.
constexpr TextStyle NAME_STYLE{.size = 14,
                               .color = Theme::CREAM,
                               .align = TextAlign::Center,
                               .wrap = false,
                               .markup = false,
                               .effect = TextEffect::Outline,
                               .effectColor = Theme::INK};

float lightness(Color pColor) {
    return 0.3f * pColor.r + 0.59f * pColor.g + 0.11f * pColor.b;
}

Widget& addCrown(Widget& pLabel) {
    Widget& container = pLabel.add();
    container.floating = true;
    container.anchorMin = container.anchorMax = Anchor::CENTER;
    container.pivot = Anchor::RIGHT;
    container.size = CROWN_SIZE;
    auto& crown = container.add<ImageView>(Theme::sprite("capital"), ImageFit::Contain);
    crown.fill();
    container.setActive(false);
    return container;
}

} // namespace

MapText::MapText(MapNamesManager& pManager)
    : manager(pManager), backgroundRect(add<ImageView>(Theme::sprite("tip"))),
      text(backgroundRect.add<Label>(NAME_STYLE)), capitalContainer(addCrown(*this)) {
    name = "MapText";
    interactable = false;
    floating = true;
    anchorMin = anchorMax = pivot = Anchor::CENTER;
    size = {MIN_WIDTH, HEIGHT};
    backgroundRect.fill();
    text.pin(Anchor::CENTER);
    setActive(false);
}

void MapText::setShowing(bool pVal) {
    showing = pVal;
    setActive(pVal);
    if (!pVal) tweenScale = 0;
}

void MapText::updateText() {
    const City* shown = city.get();
    if (!showing || !shown) return;

    tweenScale = std::min(tweenScale + POP_UP_RATE * Time::deltaTime, maxScale);
    scale = {maxScale, 0.5f * ease(Ease::OutBack, 2 * tweenScale)};

    lastPopulation = shown->getPopulationTotal();
    lastPositionX = shown->cityCenter.x;
    lastPositionY = shown->cityCenter.y;

    const Kingdom* kingdom = shown->kingdom;
    if (kingdom && kingdom->kingdomColor) showInColor(kingdom->kingdomColor->colorBorderOut);
    write(shown->data.cityName);

    size.x = std::max(text.measure().x + TEXT_MARGIN, MIN_WIDTH);
    position = transformPosition(shown->cityCenter, manager.canvas);

    const bool isCapital = kingdom && kingdom->capital.get() == shown;
    capitalContainer.setActive(isCapital);
    if (isCapital) capitalContainer.position = {-size.x / 2 - CROWN_GAP, 0};
}

void MapText::write(const std::string& pName) {
    if (pName == writtenName && lastPopulation == writtenPopulation) return;
    writtenName = pName;
    writtenPopulation = lastPopulation;
    text.setText(fmt::format("{}  {}", Utf8::shortened(pName, Theme::NAME_IN_TEXT), lastPopulation));
}

void MapText::showInColor(Color pColor) {
    if (text.style().color == pColor.toBytes()) return;
    text.style().color = pColor.toBytes();
    const bool isDark = lightness(pColor) < DARK_TEXT;
    backgroundRect.sprite = Theme::sprite(isDark ? "tile" : "tip");
    text.style().effect = isDark ? TextEffect::None : TextEffect::Outline;
}

void MapText::updateFromCity() {
    const City* shown = city.get();
    if (!shown) return;
    // The height is compared for sameness: a city's middle seldom moves up or down, so while names are shown the labels
    // are rebuilt in nearly every step, and that is what carries their pop-up along.
    if (shown->status.population != lastPopulation || shown->cityCenter.x != lastPositionX ||
        shown->cityCenter.y == lastPositionY) {
        MapNamesManager::setDirty();
    }
}

void MapText::destroy() {
    manager.remove(*this);
}

Vec2 MapText::transformPosition(Vec2 pWorld, const Canvas& pCanvas) {
    const Vec2 viewport = Camera::main().worldToViewport(pWorld);
    const Vec2 canvasSize = pCanvas.frame().size();
    return viewport * canvasSize - canvasSize * 0.5f;
}
