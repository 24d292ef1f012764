/*
 * Makes one label for each zone on the first update with the switch on, then rewrites all the
 * texts at every update. Labels and zones are matched by index alone, so `clear` has to run before
 * the zone grid is replaced.
 */
#include "devtools/ZonesInfo.h"

#include "ui/pieces/Theme.h"
#include "world/Config.h"
#include "world/MapBox.h"
#include "world/tiles/TileZone.h"
#include "world/tiles/WorldTile.h"
#include "world/tiles/ZoneCalculator.h"

namespace {

constexpr TextStyle LABEL{.size = 5,
                          .color = Theme::CREAM,
                          .align = TextAlign::Center,
                          .wrap = false,
                          .effect = TextEffect::Outline,
                          .effectColor = Theme::INK};

} // namespace

void ZonesInfo::update() {
    // Switched off, the labels stay in being with their last text, and `draw` merely leaves them
    // out.
    if (!Config::showZonesInfo) return;
    if (!initiated) makeLabels();
    const std::vector<TileZone*>& zones = world().zoneCalculator->zones;
    for (size_t i = 0; i < zones.size(); ++i) {
        const TileZone& zone = *zones[i];
        labels[i]->setText(fmt::format("fires: {}\nwater: {} | ground: {}\nfire: {}", zone.tilesOnFire,
                                       zone.tilesWithWater, zone.tilesWithGround, zone.tilesOnFire));
    }
}

void ZonesInfo::draw() {
    if (Config::showZonesInfo) texts.draw();
}

void ZonesInfo::clear() {
    // The canvas holds the labels and this list only points at them, so each is destroyed before
    // its pointer is dropped. The next update with the switch on makes new ones.
    for (WorldText* label : labels) label->destroy();
    labels.clear();
    initiated = false;
}

void ZonesInfo::makeLabels() {
    initiated = true;
    for (const TileZone* zone : world().zoneCalculator->zones) {
        WorldText& label = texts.add(LABEL);
        label.name = "ZoneInfo";
        // Over the middle of the zone, which is a tile's width off its centre tile.
        label.worldPosition = Vec2{static_cast<float>(zone->centerTile->x), static_cast<float>(zone->centerTile->y)};
        labels.push_back(&label);
    }
}
