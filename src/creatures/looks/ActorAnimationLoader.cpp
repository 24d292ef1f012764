/*
 * Turns sheets of sprites into animations and keeps the results in two maps, keyed by texture
 * name. A load first looks for a finished entry; otherwise it fetches the sheet, builds the
 * animations by matching frame names, and stores them. Either way it returns a reference into the
 * map. Single weapons and heads are not kept here: their paths are put together and asked of
 * `Resources` on each call.
 */
#include "creatures/looks/ActorAnimationLoader.h"

#include "assets/creatures/ActorStats.h"
#include "creatures/items/ItemData.h"
#include "platform/graphics/Sprite.h"
#include "world/Globals.h"

#include <sstream>

namespace {

constexpr float BOAT_FRAME_SECONDS = 0.2f;

StringMap<AnimationDataUnit> units;
StringMap<AnimationDataBoat> boats;

/// The names are separated by commas. Those that the sheet lacks are left out.
ActorAnimation createAnim(SpriteList pSheet, const std::string& pNames, float pSeconds = 0.5f) {
    ActorAnimation animation{.timeBetweenFrames = pSeconds};
    std::istringstream names(pNames);
    // The frames follow the order of the names, not of the sheet, and a name given twice yields
    // its frame twice, as in "walk_0,walk_1,walk_0".
    for (std::string name; std::getline(names, name, ',');) {
        for (const Sprite* sprite : pSheet) {
            if (sprite->name == name) animation.frames.push_back(sprite);
        }
    }
    return animation;
}

AnimationDataUnit generateAnimation(SpriteList pSheet, const ActorStats& pSpecies) {
    AnimationDataUnit unit{.walking = createAnim(pSheet, pSpecies.animation_walk, pSpecies.animation_walk_speed),
                           .swimming = createAnim(pSheet, pSpecies.animation_swim, pSpecies.animation_swim_speed)};
    if (!pSpecies.texture_heads.empty()) unit.heads = Resources::sheet("actors/" + pSpecies.texture_heads);
    for (const Sprite* frame : pSheet) unit.frameData.push_back({frame, frame->marker("head"), frame->marker("item")});
    return unit;
}

/// The two frames of heading K are named "K@0" and "K@1".
AnimationDataBoat generateBoatAnimation(SpriteList pSheet) {
    AnimationDataBoat boat{.normal = createAnim(pSheet, "normal"), .broken = createAnim(pSheet, "broken")};
    for (const Sprite* frame : pSheet) {
        // The first frame stands for its pair, so a heading is not built twice.
        if (!frame->name.ends_with("@0")) continue;
        // `stoi` stops at the "@", so "90@0" gives 90. A name with no number in front makes it
        // throw.
        const int heading = std::stoi(frame->name);
        boat.dict[heading] = createAnim(pSheet, fmt::format("{0}@0,{0}@1", heading), BOAT_FRAME_SECONDS);
    }
    return boat;
}

} // namespace

const AnimationFrameData* AnimationDataUnit::dataOf(const Sprite* pFrame) const {
    for (const AnimationFrameData& data : frameData) {
        // Compares addresses, so a sprite of the same name from another sheet does not match.
        if (data.frame == pFrame) return &data;
    }
    return nullptr;
}

namespace ActorAnimationLoader {

const AnimationDataUnit& loadAnimationUnit(std::string_view pTexture, const ActorStats& pSpecies) {
    // The species is not part of the key: the first one to ask settles the frame names and speeds
    // for all that share the texture.
    if (const auto known = units.find(pTexture); known != units.end()) return known->second;
    const SpriteList sheet = Resources::sheet(fmt::format("actors/{}", pTexture));
    AnimationDataUnit& made = units[std::string(pTexture)] = generateAnimation(sheet, pSpecies);
    made.id = pTexture;
    return made;
}

const AnimationDataBoat& loadAnimationBoat(std::string_view pTexture) {
    if (const auto known = boats.find(pTexture); known != boats.end()) return known->second;
    const SpriteList sheet = Resources::sheet(fmt::format("actors/boats/{}", pTexture));
    return boats[std::string(pTexture)] = generateBoatAnimation(sheet);
}

const Sprite* getItem(const ItemData& pWeapon) {
    return Resources::sprite(fmt::format("actors/races/items/w_{}_{}", pWeapon.id, pWeapon.material));
}

const Sprite* getHead(std::string_view pRace, bool pMale, int pIndex) {
    // Race "elf", male, index 2 gives "actors/races/elf/heads_male/head_2"; with `XMAS` set, the
    // folder becomes "heads_male_santa".
    return Resources::sprite(fmt::format("actors/races/{}/heads_{}{}/head_{}", pRace, pMale ? "male" : "female",
                                         Globals::XMAS ? "_santa" : "", pIndex));
}

const Sprite* getHeadSpecial(std::string_view pRace, std::string_view pName) {
    return Resources::sprite(fmt::format("actors/races/{}/heads_special/{}", pRace, pName));
}

} // namespace ActorAnimationLoader
