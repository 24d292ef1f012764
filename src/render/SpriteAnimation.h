// Shows the frames of a sprite list one after another. It never steps itself: its owner does, on the owner's clock.
#pragma once

#include "platform/graphics/SpriteRenderer.h"
#include "platform/storage/Resources.h"

enum class AnimPlayType { Forward, Backward };

class SpriteAnimation {
public:
    explicit SpriteAnimation(SpriteRenderer& pRenderer) : spriteRenderer(&pRenderer) {}
    virtual ~SpriteAnimation() = default;
    SpriteAnimation(const SpriteAnimation&) = default;
    SpriteAnimation& operator=(const SpriteAnimation&) = default;

    /// Gives the first frame its full time. The owner calls it once, when it is made.
    void create() { nextFrameTime = timeBetweenFrames; }

    /// True when the pass of a `returnToPool` animation has ended: the owner then kills its effect.
    bool update(float pElapsed, bool pWorldPaused);

    /// Keeps the frame index where the new list is long enough.
    void setFrames(SpriteList pFrames);
    void stopAnimations() { isOn = false; }
    /// Shows that frame at once, or with the next update. Given a frame that the list lacks, it only stops.
    void stopAt(int pFrame = 0, bool pNow = true);
    void resetAnim();

    bool isFirstFrame() const { return currentFrameIndex == 0; }
    bool isLastFrame() const { return currentFrameIndex >= countOf(frames) - 1; }
    const Sprite* getCurrentGraphics() const { return currentSpriteGraphic; }

    /// Shows the current frame, unless it was the last one shown.
    virtual void updateFrame();
    /// Shows the current frame, even if something else has changed the renderer's sprite since.
    virtual void forceUpdateFrame();

    SpriteList frames;
    SpriteRenderer* spriteRenderer;
    const Sprite* currentSpriteGraphic = nullptr;
    float timeBetweenFrames = 0.1f;
    float nextFrameTime = 0;
    int currentFrameIndex = 0;
    AnimPlayType playType = AnimPlayType::Forward;
    bool ignorePause = true;
    bool isOn = true;
    bool looped = true;
    /// Ends after one pass, whatever `looped` says.
    bool returnToPool = false;
    /// The next update shows the current frame anew, and counts no time.
    bool dirty = false;

protected:
    bool hasFrame(int pIndex) const { return pIndex >= 0 && pIndex < countOf(frames); }
    /// Hands the current frame to the renderer.
    void showFrame();

private:
    bool stepFrame();

    bool stopFrameTrigger = false;
};
