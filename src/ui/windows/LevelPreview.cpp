/*
 * Chooses between a saved picture, the living world's texture and a blank icon each time the
 * preview is enabled, and keeps whatever the shown sprite points into.
 */
#include "ui/windows/LevelPreview.h"

#include "persistence/saves/SaveManager.h"
#include "render/layers/MapLayer.h"
#include "ui/pieces/Pieces.h"
#include "world/Config.h"
#include "world/MapBox.h"

namespace {

const Sprite* blankSlot() {
    return Theme::icon("iconSaves");
}

} // namespace

LevelPreview::LevelPreview(int pSlotID) : ImageView(blankSlot(), ImageFit::Contain), slotID(pSlotID) {
    name = "preview";
    onEnable += [this] { reloadImage(); };
}

void LevelPreview::reloadImage() {
    if (!Config::gameLoaded) return;
    std::unique_ptr<Toolbox::FileSprite> picture;
    const Sprite* shown = nullptr;
    if (slotID != SaveManager::CURRENT_SLOT || SaveManager::slotExists()) {
        // A damaged or missing file gives nothing, and the slot shows blank.
        picture = Toolbox::LoadSprite(SaveManager::getPngPath(slotID));
        if (picture) shown = &picture->sprite;
    } else if (MapBox::instance && world().worldLayer) {
        // Kept in a member because the view holds only a pointer to it.
        liveWorld = Sprite::covering(world().worldLayer->texture());
        shown = &liveWorld;
    }
    sprite = shown ? shown : blankSlot();
    fit = shown ? ImageFit::Cover : ImageFit::Contain;
    // Last, since this frees the former picture, which sprite pointed to until just now.
    loaded = std::move(picture);
}
