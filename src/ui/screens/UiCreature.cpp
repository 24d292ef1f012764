/*
 * Answers a click on a picture with sounds, a jump and a spin, or sends it off the screen. Each
 * click first settles which body moves, the picture itself or a copy on the overlay, and then runs
 * the jump and the spin on that body. Once gone, the picture keeps its place unseen and later
 * clicks do no more than unlock the achievement, until a reset brings it back.
 */
#include "ui/screens/UiCreature.h"

#include "persistence/Achievements.h"
#include "platform/scene/Tween.h"
#include "ui/GameInterface.h"
#include "world/Toolbox.h"

namespace {

constexpr float JUMP_SCALE = 1.2f;
constexpr float JUMP_SECONDS = 0.3f;
constexpr float LEAVING_SECONDS = 0.6f;
constexpr float FALL_DRIFT = 4;
constexpr float FLIGHT_DRIFT = 200;

} // namespace

UiCreature::UiCreature(const Sprite* pSprite, const Reaction& pReaction) : ImageView(pSprite), reaction(pReaction) {
    onClick += [this] { click(); };
}

void UiCreature::click() {
    if (reaction.achievement) Achievements::unlock(*reaction.achievement);
    if (dropped) return;
    if (reaction.doPlayPunch) Sfx::play("punch");
    if (reaction.doSfx != SoundId()) Sfx::play(reaction.doSfx);

    // Settled before the jump and the spin, so that both move the copy when there is one.
    ImageView& body = reaction.doFall || reaction.doFly ? takeOff() : *this;
    if (reaction.doScale) {
        jump.kill();
        body.scale = Vec2(JUMP_SCALE);
        jump = Tween::to(body, body.scale, Vec2(1), {.duration = JUMP_SECONDS, .ease = Ease::OutBack});
    }
    if (reaction.doRotate) spin(body);
}

ImageView& UiCreature::takeOff() {
    Widget& overlay = gameInterface().overlay;
    auto& body = overlay.add<ImageView>(sprite);
    body.anchorMin = body.anchorMax = Anchor::BOTTOM_LEFT;
    body.position = overlay.placement().toLocal(screenRect().center());
    body.size = frame().size();
    leaving = body;
    dropped = true;
    alpha = 0;

    // Flying wins if both flags are set.
    const bool flies = reaction.doFly;
    const float drift = (flies ? FLIGHT_DRIFT : FALL_DRIFT) * Toolbox::cosmeticRandom.range(-1.0f, 1.0f);
    // Ends a full height past the edge: with a copy 40 high and an overlay 600 high, at 640 or at
    // -40.
    const Vec2 target{body.position.x + drift, flies ? overlay.frame().height + body.size.y : -body.size.y};
    const auto arrive = [&body, flies] {
        if (!flies) Sfx::play("fallingSand");
        body.destroy();
    };
    Tween::to(body, body.position, target, {.duration = LEAVING_SECONDS, .ease = Ease::InQuad, .onComplete = arrive});
    return body;
}

void UiCreature::spin(Widget& pBody) const {
    const float side = Toolbox::cosmeticRandom.value() > 0.5f ? 1 : -1;
    const float angle = side * Toolbox::cosmeticRandom.range(90.0f, 180.0f);
    Tween::to(pBody, pBody.rotation, angle, {.duration = 1, .ease = Ease::OutCubic});
}

void UiCreature::resetPosition() {
    if (leaving) leaving->destroy();
    // A jump or spin still running would overwrite the values set below.
    Tween::killAll(*this);
    dropped = false;
    alpha = 1;
    rotation = 0;
    scale = Vec2(1);
}
