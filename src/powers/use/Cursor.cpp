// What the pointer and the selected power do between two uses: the outline, the overlays, and a poke with no power.
#include "civilisation/kingdoms/KingdomManager.h"
#include "creatures/Actor.h"
#include "creatures/specials/Dragon.h"
#include "creatures/specials/UFO.h"
#include "platform/input/Input.h"
#include "powers/Brush.h"
#include "powers/GodPower.h"
#include "render/layers/PixelFlashEffects.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

constexpr int CURSOR_FLASH = 10;
constexpr float POKE_RADIUS = 10;

// Powers that draw, and those flagged for it, show the brush the player has chosen. Others show
// the fixed brush named by the power, where "-" means none and gives null, leaving just the
// pointer's own tile lit.
const BrushData* outlineOf(const GodPower& pPower) {
    const PowerActionType type = pPower.actionType;
    const bool draws =
        type == PowerActionType::Draw || type == PowerActionType::Tile || type == PowerActionType::FallingPixels;
    if (draws || pPower.highlight || pPower.showToolSizes) return &Brush::get(Config::currentBrush);
    return pPower.brush != "-" ? &Brush::get(pPower.brush) : nullptr;
}

void highlightFrom(const WorldTile& pCenter, const BrushData& pBrush) {
    for (const BrushPixelData& offset : pBrush.pos) {
        WorldTile* tile = world().GetTile(pCenter.x + offset.x, pCenter.y + offset.y);
        // Offsets that fall past the map edge have no tile and are skipped.
        if (tile) world().flashEffects->flashPixel(*tile, CURSOR_FLASH);
    }
}

bool isPowerShowKingdomInfo() {
    const GodPower* power = Interface::selectedPower();
    return power && power->showFullKingdomInfo;
}

} // namespace

// Runs on a computer or in the editor, where a pointer hovers without pressing. The pointed tile
// is flashed first, so it shows even when the power has no outline.
void MapBox::highlightCursor(const GodPower& pPower) {
    if (!Config::isComputer && !Config::isEditor) return;
    WorldTile* tile = getMouseTilePos();
    if (!tile) return;
    flashEffects->flashPixel(*tile, CURSOR_FLASH);
    if (const BrushData* outline = outlineOf(pPower)) highlightFrom(*tile, *outline);
}

void MapBox::checkEmptyClick() {
    if (!Input::wasReleased(MouseButton::Left)) return;
    const WorldTile* tile = getMouseTilePos();
    if (!tile) {
        // Forgetting the last point keeps `strokeTo` from joining the next stroke to the old one
        // with a line.
        lastClick = NO_CLICK;
        return;
    }
    // Everyone within 10 tiles is poked, not just the nearest, so one click can wake several
    // dragons.
    for (const auto& actor : creaturesList) {
        if (Toolbox::DistTile(*actor->currentTile, *tile) > POKE_RADIUS) continue;
        if (actor->stats->isDragon) {
            // The flag in the stats does not prove that the component is there, so it is tested
            // before use.
            if (Dragon* dragon = actor->getComponent<Dragon>()) dragon->clickToWakeup();
        }
        if (actor->stats->isUFO) {
            if (UFO* ufo = actor->getComponent<UFO>()) ufo->click();
        }
    }
}

void MapBox::specialPowerAction(const GodPower* pPower) {
    // The argument only has to be non-null; the test for "relations" is made on the power selected
    // in the interface.
    if (pPower && isSelectedPower("relations")) Config::selectedKingdom = kingdoms->getRandom();
}

// With nothing selected the answer is false for every id.
bool MapBox::isSelectedPower(std::string_view pPowerID) const {
    const GodPower* power = Interface::selectedPower();
    return power && power->id == pPowerID;
}

// Either the player's setting or a selected power that shows full kingdom information turns the
// zones on. City names below follow the same rule with a setting of their own.
bool MapBox::showCityZones() const {
    return Config::showCityZones || isPowerShowKingdomInfo();
}

bool MapBox::showCityNames() const {
    return Config::showCityInfo || isPowerShowKingdomInfo();
}
