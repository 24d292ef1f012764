// A picture of a save slot: its map as it was saved, or for the current slot while it is empty the living world, or
// else a blank slot. It looks again each time it is shown, so a slot saved or deleted a moment ago shows as it is now.
#pragma once

#include "platform/widgets/ImageView.h"
#include "world/Toolbox.h"

#include <memory>

class LevelPreview : public ImageView {
public:
    /// `SaveManager::CURRENT_SLOT` stands for whichever slot is current when it is shown.
    explicit LevelPreview(int pSlotID);

    void reloadImage();

    const int slotID;

private:
    /// Ours alone, so that a reload frees the picture before it.
    std::unique_ptr<Toolbox::FileSprite> loaded;
    Sprite liveWorld;
};
