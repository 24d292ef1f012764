/*
 * Paints city land zone by zone into the layer's picture. Every shown pass first compares the
 * selected power and kingdom with those of the last pass, and marks all zones dirty if either
 * changed; then the dirty zones are repainted and forgotten. In a zone, each tile gets an inside
 * or an outline colour, depending on who holds the neighbouring zones.
 */
#include "render/layers/ZoneLayer.h"

#include "assets/AssetManager.h"
#include "assets/civilisation/KingdomColors.h"
#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "powers/PowerLibrary.h"
#include "ui/Interface.h"
#include "world/MapBox.h"
#include "world/tiles/ZoneCalculator.h"

using Config::CITY_ZONE_SIZE;

namespace {

constexpr Color COLOR_SELECTED{1, 1, 1};
constexpr Color COLOR_ALLY{0, 1, 0};
constexpr Color COLOR_ENEMY{1, 0, 0};
constexpr float RELATION_INSIDE_ALPHA = 0.6f;

struct LandColors {
    Color inside;
    Color outline;
};

LandColors ownColors(const Kingdom& pKingdom) {
    return {pKingdom.kingdomColor->colorBorderInsideAlpha, pKingdom.kingdomColor->colorBorderOut};
}

LandColors relationColors(const Kingdom& pKingdom, const Kingdom& pChosen) {
    Color color = COLOR_SELECTED;
    // Every other kingdom that is not an enemy gets the ally colour, so neutral ones are green
    // too.
    if (&pKingdom != &pChosen) color = pKingdom.isEnemy(&pChosen) ? COLOR_ENEMY : COLOR_ALLY;
    return {color.withAlpha(RELATION_INSIDE_ALPHA), color};
}

} // namespace

void ZoneLayer::update(float pElapsed) {
    const bool isShown = world().showCityZones();
    setRendererEnabled(isShown);
    // This has to precede the repaint, which reads `mode` and `chosenKingdom` and would otherwise
    // paint this pass with the old ones.
    if (isShown) followSelection();
    MapLayer::update(pElapsed);
}

void ZoneLayer::clear() {
    // Drops the pointer so that it cannot outlive its kingdom. If one is still selected in the
    // relations view, the next shown pass sees a difference and marks all zones dirty.
    chosenKingdom = nullptr;
    MapLayer::clear();
}

void ZoneLayer::followSelection() {
    static const GodPower* const relations = AssetManager::powers.get("relations");
    const bool showsRelations = Interface::selectedPower() == relations;
    const ZoneDisplayMode wantedMode = showsRelations ? ZoneDisplayMode::Relations : ZoneDisplayMode::Borders;
    // Outside the relations view this is null, and `colorCityZone` relies on that to pick the
    // kingdom's own colours.
    const Kingdom* wantedKingdom = showsRelations ? Config::selectedKingdom.get() : nullptr;
    if (wantedMode != mode || wantedKingdom != chosenKingdom) world().zoneCalculator->allDirty();
    mode = wantedMode;
    chosenKingdom = wantedKingdom;
}

void ZoneLayer::UpdateDirty(float) {
    ZoneCalculator& zones = *world().zoneCalculator;
    for (const TileZone* zone : zones.dirtyZones) {
        const City* city = zone->city.get();
        // Land without a city, or whose city has no kingdom or no kingdom colour, is wiped, so
        // that a former owner's colours do not linger. `colorCityZone` may therefore use the
        // kingdom and its colour unchecked.
        if (city && city->kingdom && city->kingdom->kingdomColor) {
            colorCityZone(*zone, *city);
        } else {
            colorZone(*zone, Toolbox::clear);
        }
    }
    // This also forgets the zones that `colorCityZone` left alone for want of a chosen kingdom.
    // They are not lost: choosing one, or leaving the relations view, changes the state that
    // `followSelection` compares, and marks all zones dirty again.
    zones.forgetDirtyZones();
}

void ZoneLayer::colorZone(const TileZone& pZone, Color32 pColor) {
    for (const WorldTile* tile : pZone.tiles) setPixel(*tile, pColor);
}

void ZoneLayer::colorCityZone(const TileZone& pZone, const City& pCity) {
    // Until a kingdom is chosen, the land keeps the colours that it had.
    if (mode == ZoneDisplayMode::Relations && !chosenKingdom) return;
    const LandColors colors =
        chosenKingdom ? relationColors(*pCity.kingdom, *chosenKingdom) : ownColors(*pCity.kingdom);

    // Of two neighbouring cities in one kingdom, the right or upper one draws the shared line, on
    // its own left or lower edge. Passing true on all four sides would make that line two tiles
    // thick.
    const bool left = hasOutlineTowards(pZone.zone_left, pCity, true);
    const bool down = hasOutlineTowards(pZone.zone_down, pCity, true);
    const bool right = hasOutlineTowards(pZone.zone_right, pCity, false);
    const bool up = hasOutlineTowards(pZone.zone_up, pCity, false);
    for (const WorldTile* tile : pZone.tiles) {
        // The place within the zone, from 0 to `CITY_ZONE_SIZE` - 1. If the size were 8, a tile at
        // x 15 would have local x 7, the right edge.
        const Vec2i local = tile->pos() % CITY_ZONE_SIZE;
        const bool isOutline = (left && local.x == 0) || (right && local.x == CITY_ZONE_SIZE - 1) ||
                               (down && local.y == 0) || (up && local.y == CITY_ZONE_SIZE - 1);
        setPixel(*tile, (isOutline ? colors.outline : colors.inside).toBytes());
    }
}

/// Two kingdoms each draw their own line. Two cities of one kingdom share one, which the relations view leaves out.
bool ZoneLayer::hasOutlineTowards(const TileZone* pNeighbour, const City& pCity, bool pOwnsSharedLine) const {
    const City* other = pNeighbour ? pNeighbour->city.get() : nullptr;
    // The map's edge and unclaimed land count as foreign, so a kingdom's outline is closed there
    // as well.
    if (!other || other->kingdom != pCity.kingdom) return true;
    // Zones of the same city never have a line between them.
    return other != &pCity && pOwnsSharedLine && mode == ZoneDisplayMode::Borders;
}
