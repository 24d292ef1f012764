/*
 * Drives two animated parts, ray and base, from a request that must be renewed every frame: playOn
 * sets isOn, and step uses it up. While requests come, each part plays its spawn frames forward
 * and then changes to its idle loop; without one it plays the spawn frames backward. Within a
 * frame playOn has to come before step, or the request counts for the next step instead.
 */
#include "powers/effects/lasting/EffectDivineLight.h"

#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"
#include "world/tiles/WorldTile.h"

namespace {

constexpr int SPAWN_FRAMES = 6;
constexpr int IDLE_FRAMES = 4;
constexpr float FRAME_SECONDS = 0.05f;
constexpr float PIXEL_SIZE = 0.5f;

} // namespace

EffectDivineLight::EffectDivineLight() {
    const SpriteList frames = Resources::sheet("effects/divineLight");
    int first = 0;
    for (Part* part : {&ray, &base}) {
        // Both parts share one sheet of 20 frames: ray takes 0 to 5 and 6 to 9, base takes 10 to
        // 15 and 16 to 19. From a shorter sheet neither part gets frames.
        if (countOf(frames) >= 2 * (SPAWN_FRAMES + IDLE_FRAMES)) {
            part->spawn.frames = frames.subspan(first, SPAWN_FRAMES);
            part->idle.frames = frames.subspan(first + SPAWN_FRAMES, IDLE_FRAMES);
        }
        first += SPAWN_FRAMES + IDLE_FRAMES;
        part->spawnRenderer = {.sortingLayer = SortingLayer::Effects, .sortingOrder = 1};
        part->idleRenderer = part->spawnRenderer;
        part->idleRenderer.enabled = false;
        for (SpriteAnimation* animation : {&part->spawn, &part->idle}) {
            animation->timeBetweenFrames = FRAME_SECONDS;
            animation->create();
            animation->forceUpdateFrame();
        }
        part->spawn.looped = false;
    }
    ray.spawnRenderer.enabled = true;
    base.spawnRenderer.enabled = false;
}

void EffectDivineLight::playOn(const WorldTile& pTile) {
    for (Part* part : {&ray, &base}) {
        part->spawnRenderer.position = part->idleRenderer.position = {pTile.x + 0.5f, pTile.y, pTile.y};
    }
    isOn = shown = true;
}

void EffectDivineLight::step(float pElapsed) {
    if (!shown) return;
    ray.step(pElapsed, isOn);
    base.step(pElapsed, isOn);
    // Both parts must be back at their first frame before the light is hidden, or one would vanish
    // on its way up.
    if (!isOn && ray.spawn.isFirstFrame() && base.spawn.isFirstFrame()) shown = false;
    isOn = false;
}

void EffectDivineLight::Part::step(float pElapsed, bool pOn) {
    spawn.playType = pOn ? AnimPlayType::Forward : AnimPlayType::Backward;
    if (pOn) {
        const bool down = spawn.isLastFrame();
        spawnRenderer.enabled = !down;
        idleRenderer.enabled = down;
    } else {
        // The spawn animation is not advanced while the idle one shows, so it still stands at its
        // last frame and the way back starts from there.
        idleRenderer.enabled = false;
        spawnRenderer.enabled = !spawn.isFirstFrame();
    }
    if (spawnRenderer.enabled) spawn.update(pElapsed, false);
    if (idleRenderer.enabled) idle.update(pElapsed, false);
}

void EffectDivineLight::draw(SpriteBatch& pBatch) const {
    if (!shown) return;
    for (const Part* part : {&ray, &base}) {
        for (const SpriteRenderer* renderer : {&part->spawnRenderer, &part->idleRenderer}) {
            if (!renderer->enabled || !renderer->sprite) continue;
            // Scaled in a copy, since scaling the renderer itself would shrink it further with
            // every draw.
            SpriteRenderer picture = *renderer;
            picture.scale *= PIXEL_SIZE;
            pBatch.add(picture);
        }
    }
}

void EffectDivineLight::clear() {
    isOn = shown = false;
    for (Part* part : {&ray, &base}) {
        part->spawn.resetAnim();
        part->spawnRenderer.enabled = part == &ray;
        part->idleRenderer.enabled = false;
    }
}
