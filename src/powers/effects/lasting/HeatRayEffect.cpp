/*
 * Grows and shrinks a beam through one number, rayScaleY. play renews the request, and step moves
 * the beam, counts the request down and stops once the beam is gone. touchedGround, which isReady
 * reports, is set when the beam reaches full length and cleared as soon as it starts to draw back.
 */
#include "powers/effects/lasting/HeatRayEffect.h"

#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"

namespace {

constexpr float FULL_LENGTH = 2000;
constexpr float GROW_PER_SECOND = 7000;
constexpr float SHRINK_PER_SECOND = 4000;
constexpr int LINGER_STEPS = 4;
constexpr int THICK_FROM_SIZE = 10;
constexpr float THIN_WIDTH = 0.4f;
constexpr float FRAME_SECONDS = 0.05f;
/// In tiles: the art's pixel, and how high the beam reaches when it stands on the ground.
constexpr float PIXEL_SIZE = 0.5f;
constexpr float SKY_HEIGHT = 200;
constexpr float BEAM_ART_PIXELS = 64;
constexpr int FRAMES_EACH = 4;

} // namespace

HeatRayEffect::HeatRayEffect() {
    const SpriteList frames = Resources::sheet("effects/heatRay");
    if (countOf(frames) >= 2 * FRAMES_EACH) {
        ray.frames = frames.subspan(0, FRAMES_EACH);
        heat.frames = frames.subspan(FRAMES_EACH, FRAMES_EACH);
    }
    rayRenderer = {.sortingLayer = SortingLayer::Effects, .sortingOrder = 1};
    heatRenderer = {.sortingLayer = SortingLayer::Effects};
    for (SpriteAnimation* animation : {&ray, &heat}) {
        animation->timeBetweenFrames = FRAME_SECONDS;
        animation->create();
        animation->forceUpdateFrame();
    }
    rayRenderer.scale = {1, 0};
}

void HeatRayEffect::play(Vec2 pPos, int pSize) {
    rayWidth = pSize < THICK_FROM_SIZE ? THIN_WIDTH : 1;
    rayRenderer.position = heatRenderer.position = {pPos.x, pPos.y, 0};
    ticksActive = LINGER_STEPS;
    active = shown = true;
}

void HeatRayEffect::step(float pElapsed) {
    if (!shown) return;
    update(pElapsed);
    ray.update(pElapsed, false);
    heat.update(pElapsed, false);
    // Counted in steps, not seconds: after the last play the count falls from 4 to 0 in four
    // steps, the fifth clears active, and the beam draws back from the sixth.
    if (ticksActive <= 0) {
        active = false;
    } else {
        --ticksActive;
    }
}

void HeatRayEffect::update(float pElapsed) {
    rayRenderer.position.z = heatRenderer.position.z = rayRenderer.position.y;
    if (active) {
        if (rayScaleY < FULL_LENGTH) {
            // Growing from nothing takes 2000 / 7000, about 0.29 seconds; drawing back from full
            // length takes 0.5.
            rayScaleY += GROW_PER_SECOND * pElapsed;
            if (rayScaleY >= FULL_LENGTH) {
                rayScaleY = FULL_LENGTH;
                touchedGround = true;
            }
        }
    } else {
        touchedGround = false;
        if (rayScaleY > 0) rayScaleY -= SHRINK_PER_SECOND * pElapsed;
        if (rayScaleY <= 0) {
            rayScaleY = 0;
            shown = false;
        }
    }
    // At full length this is 200 / (64 * 0.5) = 6.25. draw halves it to 3.125, and the 64 art
    // pixels then span 200 tiles.
    const float length = rayScaleY / FULL_LENGTH * SKY_HEIGHT / (BEAM_ART_PIXELS * PIXEL_SIZE);
    rayRenderer.scale = {rayWidth, length};
    heatRenderer.enabled = touchedGround;
}

void HeatRayEffect::draw(SpriteBatch& pBatch) const {
    if (!shown) return;
    for (const SpriteRenderer* part : {&heatRenderer, &rayRenderer}) {
        if (!part->enabled || !part->sprite) continue;
        SpriteRenderer picture = *part;
        picture.scale *= PIXEL_SIZE;
        pBatch.add(picture);
    }
}

void HeatRayEffect::clear() {
    rayScaleY = 0;
    // The renderers keep their old values, but draw skips them while shown is false, and play and
    // update set them anew.
    active = touchedGround = shown = false;
    ticksActive = 0;
}
