// Which pictures a creature is made of, and how they are put together when it is drawn.
#include "assets/creatures/ActorJob.h"
#include "creatures/Actor.h"
#include "creatures/looks/ActorAnimationLoader.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"
#include "world/Config.h"
#include "world/DebugConfig.h"
#include "world/Toolbox.h"

#include <utility>

namespace {

// The frame at this index is held by a creature whose animation was still running as it left the
// ground.
constexpr int AIRBORNE_FRAME = 2;
constexpr float FAVORITE_MARKER_GAP = 1;

// The job is asked before the profession, so a king whose job is "warrior" is drawn from
// "unit_warrior". Gender counts only for professions without a sheet of their own.
std::string_view sheetOfRole(const Actor& pActor) {
    if (pActor.job && pActor.job->id == "warrior") return "unit_warrior";
    switch (pActor.data.profession) {
    case UnitProfession::Baby: return "unit_child";
    case UnitProfession::King: return "unit_king";
    case UnitProfession::Leader: return "unit_leader";
    case UnitProfession::Warrior: return "unit_warrior";
    default: return pActor.data.gender == ActorGender::Female ? "unit_female" : "unit_male";
    }
}

/// Empty for one who wears their own face.
std::string_view specialHeadOf(const Actor& pActor) {
    const bool burger = DebugConfig::isOn(DebugOption::BurgerHeads);
    const bool trunk = DebugConfig::isOn(DebugOption::TrunkHeads);
    // With both options on, each call tosses a coin between the two heads. With only one on, no
    // random number is drawn.
    if (burger && (!trunk || Toolbox::cosmeticRandom.value() < 0.5f)) return "head_burger";
    if (trunk) return "head_trunk";

    const bool hasHelmet = pActor.equipment && pActor.equipment->helmet.data;
    // A warrior without a helmet is not finished here: the wise trait below can still give an old
    // head.
    if (pActor.isProfession(UnitProfession::Warrior) && hasHelmet) return "head_warrior";
    if (pActor.isProfession(UnitProfession::King)) return "head_king";
    if (!pActor.haveTrait(Trait::wise)) return "";
    return pActor.data.gender == ActorGender::Male ? "head_old_male" : "head_old_female";
}

// The place is given in the body's own unscaled units, so it is scaled first and rotated after.
// With scale 0.1 and rotation 90, a place of (0, 10) becomes (0, 1) and then (-1, 0). A mirrored
// body has a negative x scale, which carries the part over to the other side.
void drawPart(SpriteBatch& pBatch, const SpriteRenderer& pBody, const Sprite* pPart, Vec2 pPlace) {
    if (!pPart) return;
    Vec2 offset = pPlace * pBody.scale;
    if (pBody.rotation != 0) {
        const float sine = std::sin(glm::radians(pBody.rotation));
        const float cosine = std::cos(glm::radians(pBody.rotation));
        offset = {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
    }
    // Copying the body keeps its scale, rotation and depth, so the part turns and mirrors with it.
    SpriteRenderer part = pBody;
    part.sprite = pPart;
    part.position += Vec3(offset, 0);
    pBatch.add(part, pBody);
}

void drawFavoriteMarker(SpriteBatch& pBatch, const SpriteRenderer& pBody) {
    // Looked up once, on the first marker drawn, and shared by every creature after that.
    static const Sprite* const star = Resources::sprite("effects/favorite");
    // A body without a picture counts as having no height, which leaves the marker just the gap
    // above its position.
    const float height = pBody.sprite ? pBody.sprite->size().y * pBody.scale.y : 0;
    pBatch.add({.sprite = star,
                .position = {pBody.position.x, pBody.position.y + height + FAVORITE_MARKER_GAP, 0},
                .scale = Vec2(Globals::DEFAULT_SCALE_UNIT),
                .sortingLayer = SortingLayer::MapOverlay});
}

} // namespace

// Only units get a path built from race and role. The others use the path in their stats, and an
// empty one makes loadTexture do nothing.
std::string Actor::texturePath() const {
    return stats->unit ? fmt::format("races/{}/{}", stats->race, sheetOfRole(*this)) : stats->texture_path;
}

void Actor::loadTexture() {
    const std::string texture = texturePath();
    if (texture.empty()) return;
    const AnimationDataUnit* animations = &ActorAnimationLoader::loadAnimationUnit(texture, *stats);
    // The frames are marked for renewal only when a different animation unit comes back, so
    // loading the same sheet again does not disturb the running animation.
    if (std::exchange(actorAnimationData, animations) != animations) _animDirty = true;
}

void Actor::updateBodyParts() {
    // A new creature's first stats come before it has a body.
    if (!actorAnimationData || Config::test) return;
    // The head is chosen afresh on each call, so for a creature that is not a unit even a change
    // of inventory may bring a different one.
    if (stats->body_separate_part_head) head = chooseHead();
    const bool isArmed = stats->body_separate_part_hands && equipment && equipment->weapon.data;
    hands = isArmed ? ActorAnimationLoader::getItem(*equipment->weapon.data) : nullptr;
}

const Sprite* Actor::chooseHead() {
    if (!stats->unit) {
        const SpriteList heads = actorAnimationData->heads;
        // Null is a valid answer: drawPart skips a part that has no picture.
        return heads.empty() ? nullptr : heads[Toolbox::cosmeticRandom.range(0, countOf(heads))];
    }
    // The face is saved, so it is the world's chance that picks it.
    if (data.head < 0 || data.head >= stats->heads) data.head = Toolbox::randomInt(0, stats->heads);
    // Asked only after the saved face is settled, so the world's random draw does not depend on
    // whether a special head hides that face.
    const std::string_view special = specialHeadOf(*this);
    if (!special.empty()) return ActorAnimationLoader::getHeadSpecial(stats->race, special);
    return ActorAnimationLoader::getHead(stats->race, data.gender == ActorGender::Male, data.head);
}

void Actor::reloadInventory() {
    updateBodyParts();
    statsDirty = true;
}

// updateAnimation does nothing for a hidden creature unless forced, so its frames may be out of
// date. The flag must be set before the call below, or that call would return early too.
void Actor::setVisible(bool pVisible) {
    _is_visible = pVisible;
    if (!pVisible) return;
    _animDirty = true;
    updateAnimation();
}

// Works in two halves: the frames are swapped only when marked dirty, then the animation is set
// running or brought to a stop. Entering or leaving water does not by itself swap the frames here.
void Actor::updateAnimation(bool pForce) {
    if (!pForce && !_is_visible) return;
    const bool swims = core._isInWater && !isInAir();
    if (actorAnimationData && _animDirty) {
        _animDirty = false;
        // A sheet without swimming frames falls back on the walking ones.
        const bool hasStrokes = swims && !actorAnimationData->swimming.frames.empty();
        const ActorAnimation& animation = hasStrokes ? actorAnimationData->swimming : actorAnimationData->walking;
        if (!animation.frames.empty()) {
            spriteAnimation.timeBetweenFrames = animation.timeBetweenFrames;
            spriteAnimation.setFrames(animation.frames);
        }
    }
    if (!core.alive || stats->specialAnimation || stats->animationAlwaysLooped) return;

    const bool walks = core.is_moving && zPosition.y == 0;
    if (walks || swims || (currentTask && currentTask->animation)) {
        spriteAnimation.isOn = true;
    } else {
        // Once the animation is off, a creature in the air gets the idle frame instead.
        const bool takesOff = zPosition.y > 0 && spriteAnimation.isOn;
        spriteAnimation.stopAt(takesOff ? AIRBORNE_FRAME : stats->animation_idle, /*pNow=*/false);
    }
}

void Actor::draw(SpriteBatch& pBatch) const {
    // Turning about, the flat picture narrows to a line and widens again as its mirror image.
    const float turn = std::cos(glm::radians(curAngle.y));
    // A copy, so that the turn and tilt last for this drawing only and do not pile up from frame
    // to frame.
    SpriteRenderer body = spriteRenderer;
    body.scale.x *= turn;
    // The tilt changes sign with the mirroring: at a turn of 180 degrees the scale factor is -1
    // and a tilt of 10 is applied as -10.
    body.rotation += turn < 0 ? -curAngle.z : curAngle.z;

    if (body.enabled) drawShadow(pBatch, currentPosition);
    drawBody(pBatch, body);
    for (const ComponentList* list : {&children_special, &children_pre_behaviour, &children_behaviour}) {
        for (const auto& component : *list) component->draw(pBatch);
    }
    if (data.favorite && core.alive) drawFavoriteMarker(pBatch, body);
}

void Actor::drawBody(SpriteBatch& pBatch, const SpriteRenderer& pBody) const {
    pBatch.add(pBody);
    const AttachedParts parts = attachedParts();
    drawPart(pBatch, pBody, parts.head.sprite, parts.head.place);
    drawPart(pBatch, pBody, parts.item.sprite, parts.item.place);
}

// A part that the current animation frame hides keeps its default value.
Actor::AttachedParts Actor::attachedParts() const {
    AttachedParts parts;
    if (spriteAnimation.visible_head) parts.head = {head, spriteAnimation.posHead};
    if (spriteAnimation.visible_item) parts.item = {hands, spriteAnimation.posItem};
    return parts;
}
