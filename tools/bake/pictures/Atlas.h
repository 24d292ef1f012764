// Packs sprites onto as few pages as they need, so that the renderer can draw them in long batches.
#pragma once

#include "bake/pictures/ArtLibrary.h"

struct Atlas {
    struct Place {
        int page = 0;
        RectInt area;
    };

    std::vector<Image> pages;
    /// One for each sprite, in the order given. Sprites with the same pixels share a place.
    std::vector<Place> places;
};

/// The world's sprites go first, so that they share a page; those under "ui" fill what is left.
Atlas packAtlas(const std::vector<const BakedSprite*>& pSprites);
