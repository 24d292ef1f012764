// The creatures' sheets, sorted into animations. Each is read when first asked for, and kept for the whole run.
#pragma once

#include "platform/core/Math.h"
#include "platform/storage/Resources.h"

#include <map>

struct ActorStats;
struct ItemData;

struct ActorAnimation {
    std::vector<const Sprite*> frames;
    float timeBetweenFrames = 0.5f;
};

/// Where one frame carries the head and the held item, in pixels from its pivot. Without a place, a part is hidden.
struct AnimationFrameData {
    const Sprite* frame = nullptr;
    std::optional<Vec2> posHead;
    std::optional<Vec2> posItem;
};

struct AnimationDataUnit {
    /// The sheet that it was made from.
    std::string id;
    ActorAnimation walking;
    ActorAnimation swimming;
    /// To choose from, for a species of no civilised race.
    SpriteList heads;
    std::vector<AnimationFrameData> frameData;

    /// Nothing for a sprite of another sheet.
    const AnimationFrameData* dataOf(const Sprite* pFrame) const;
};

struct AnimationDataBoat {
    /// By heading.
    std::map<int, ActorAnimation> dict;
    ActorAnimation normal;
    ActorAnimation broken;
};

namespace ActorAnimationLoader {

/// `pTexture` is a sheet under "actors/". Species that share one share their animations too.
const AnimationDataUnit& loadAnimationUnit(std::string_view pTexture, const ActorStats& pSpecies);
/// `pTexture` is a sheet under "actors/boats/".
const AnimationDataBoat& loadAnimationBoat(std::string_view pTexture);

/// A weapon, as it is held.
const Sprite* getItem(const ItemData& pWeapon);
const Sprite* getHead(std::string_view pRace, bool pMale, int pIndex);
const Sprite* getHeadSpecial(std::string_view pRace, std::string_view pName);

} // namespace ActorAnimationLoader
