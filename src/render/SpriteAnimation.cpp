/*
 * Counts down the current frame's time, steps the index by one when it has run out, and gives the
 * renderer a sprite if it differs from the last one shown. An update settles the dirty flag first,
 * then a stop, then the pause, and counts time only when none of them applies.
 */
#include "render/SpriteAnimation.h"

bool SpriteAnimation::update(float pElapsed, bool pWorldPaused) {
    if (dirty) {
        dirty = false;
        forceUpdateFrame();
        return false;
    }
    if (!isOn) {
        if (stopFrameTrigger) updateFrame();
        stopFrameTrigger = false;
        return false;
    }
    if (pWorldPaused && !ignorePause) return false;
    // The step waits for the update after the time has run out, and the overshoot is dropped: 0.1
    // with updates of 0.04 goes to 0.06, 0.02 and -0.02, and the fourth update steps.
    if (nextFrameTime > 0) {
        nextFrameTime -= pElapsed;
        return false;
    }
    nextFrameTime = timeBetweenFrames;
    return stepFrame();
}

bool SpriteAnimation::stepFrame() {
    const bool forward = playType == AnimPlayType::Forward;
    int next = currentFrameIndex + (forward ? 1 : -1);
    if (forward ? next >= countOf(frames) : next < 0) {
        if (returnToPool) return true;
        // Without a loop the index stays on the last valid frame, and each later step ends here
        // again.
        if (!looped) return false;
        next = forward ? 0 : countOf(frames) - 1;
    }
    currentFrameIndex = next;
    updateFrame();
    return false;
}

void SpriteAnimation::setFrames(SpriteList pFrames) {
    if (pFrames.data() == frames.data() && pFrames.size() == frames.size()) return;
    frames = pFrames;
    if (!hasFrame(currentFrameIndex)) currentFrameIndex = 0;
    updateFrame();
}

void SpriteAnimation::stopAt(int pFrame, bool pNow) {
    isOn = false;
    if (!hasFrame(pFrame)) return;
    currentFrameIndex = pFrame;
    if (pNow) {
        updateFrame();
    } else {
        stopFrameTrigger = true;
    }
}

void SpriteAnimation::resetAnim() {
    currentFrameIndex = 0;
    nextFrameTime = timeBetweenFrames;
    updateFrame();
}

void SpriteAnimation::updateFrame() {
    if (hasFrame(currentFrameIndex) && frames[currentFrameIndex] != currentSpriteGraphic) showFrame();
}

void SpriteAnimation::forceUpdateFrame() {
    if (hasFrame(currentFrameIndex)) showFrame();
}

void SpriteAnimation::showFrame() {
    currentSpriteGraphic = frames[currentFrameIndex];
    spriteRenderer->sprite = currentSpriteGraphic;
}
