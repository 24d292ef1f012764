// Sorts the sheet of building sprites into graphics. "tree#2" is one of the looks of "tree"; "volcano#@2" is a frame of
// the animation of "volcano".
#pragma once

#include <string_view>
#include <vector>

struct Sprite;

struct BuildingAnimationData {
    std::vector<const Sprite*> frames;
    /// The frames are played in turn. Otherwise a building keeps one of them.
    bool animated = false;
};

namespace BuildingAnimationLoader {

void loadBuildings();

/// An id that the sheet lacks is noted as missing, and gives a graphic without frames.
const BuildingAnimationData& getAnim(std::string_view pID);

/// By its full name, as saves hold it for plants and houses that have come alive. May find nothing.
const Sprite* getSprite(std::string_view pName);

} // namespace BuildingAnimationLoader
