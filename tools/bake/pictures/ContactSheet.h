// A picture for the artist: sprites enlarged and labelled, with their pivots and markers.
#pragma once

#include "bake/pictures/ArtLibrary.h"

Image drawContactSheet(const std::vector<const BakedSprite*>& pSprites);
