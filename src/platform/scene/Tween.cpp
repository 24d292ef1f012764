/*
 * Runs callbacks over time. Each tween is a `State` in one shared list, and the `Tween` handed
 * back only refers to it. `shake` and `type` wrap their setters in a callback and pass it to
 * `run`, which adds the state. `updateAll` ages the running states, and one that reaches its end,
 * or is completed early, goes through `finish`.
 */
#include "platform/scene/Tween.h"

#include "platform/scene/TaskList.h"

#include <numbers>

struct Tween::State : OwnedTask {
    TweenOptions options;
    std::function<void(float)> apply;
    float age = 0;

    void advance(float pElapsed) {
        age += pElapsed;
        // Negative during the delay, when nothing is applied. With a delay of 0.5 and a duration
        // of 2, an age of 1 gives 0.5, a progress of 0.25.
        const float time = age - options.delay;
        // Also catches a duration of 0, which the division below must not meet.
        if (time >= options.duration) {
            finish();
        } else if (time >= 0) {
            apply(ease(options.ease, time / options.duration));
        }
    }

    void finish() {
        // Marked first, so that a callback that calls `complete` on this tween does not enter
        // `finish` again.
        markDestroyed();
        apply(1);
        // Asked after `apply`, which may have destroyed the owner.
        if (owner && options.onComplete) options.onComplete();
    }
};

namespace {

/// Swings a second. The axes differ, so that a shake wanders instead of running along one line.
constexpr Vec2 SHAKE_FREQUENCY{5, 6.7f};

TaskList<Tween::State> tweens;

/// Where each character of the text ends, in bytes. Tags take no time to type: they go with the character after them.
std::vector<size_t> characterEnds(const std::string& pText) {
    // "a<b>é" gives 1 and 6: the tag's three bytes count towards the two-byte "é". A "<" that is
    // never closed is an ordinary character.
    std::vector<size_t> ends;
    size_t at = 0;
    while (at < pText.size()) {
        const size_t tagEnd = pText[at] == '<' ? pText.find('>', at) : std::string::npos;
        if (tagEnd != std::string::npos) {
            at = tagEnd + 1;
            continue;
        }
        ++at;
        while (at < pText.size() && (pText[at] & 0xC0) == 0x80) ++at;
        ends.push_back(at);
    }
    return ends;
}

} // namespace

Tween Tween::run(const Tracked& pOwner, TweenOptions pOptions, std::function<void(float)> pApply) {
    State& state = tweens.add(pOwner);
    state.options = std::move(pOptions);
    state.apply = std::move(pApply);
    Tween tween;
    tween.state = state;
    return tween;
}

Tween Tween::shake(const Tracked& pOwner, Vec2 pStrength, std::function<void(Vec2)> pSet, TweenOptions pOptions,
                   bool pFadeOut) {
    // In radians: half a second at 5 swings a second is 2.5 swings, about 15.7.
    const Vec2 wholeAngle = SHAKE_FREQUENCY * pOptions.duration * 2.0f * std::numbers::pi_v<float>;
    // Any other ease would make the swings uneven in speed.
    pOptions.ease = Ease::Linear;
    return run(pOwner, std::move(pOptions), [=, set = std::move(pSet)](float pProgress) {
        // The sine need not be zero at the end, so the last offset is set outright.
        if (pProgress >= 1) return set(Vec2(0));
        set(glm::sin(wholeAngle * pProgress) * pStrength * (pFadeOut ? 1 - pProgress : 1));
    });
}

Tween Tween::type(const Tracked& pOwner, std::string pText, std::function<void(const std::string&)> pSet,
                  TweenOptions pOptions) {
    auto ends = characterEnds(pText);
    return run(pOwner, std::move(pOptions),
               [text = std::move(pText), ends = std::move(ends), set = std::move(pSet)](float pEased) {
                   // With 10 characters, 0.35 shows 3. The clamp keeps an ease that overshoots
                   // within `ends`.
                   const auto typed = static_cast<size_t>(clamp01(pEased) * static_cast<float>(ends.size()));
                   // The whole text, as a tag after the last character has no entry in `ends`.
                   if (typed == ends.size()) return set(text);
                   set(text.substr(0, typed == 0 ? 0 : ends[typed - 1]));
               });
}

bool Tween::isRunning() const {
    return state && state->isRunning();
}

void Tween::kill() {
    if (state) state->markDestroyed();
}

void Tween::complete() {
    if (isRunning()) state->finish();
}

void Tween::killAll(const Tracked& pOwner) {
    tweens.endAllOf(pOwner);
}

void Tween::updateAll(float pElapsed) {
    tweens.stepAll([pElapsed](State& pState) { pState.advance(pElapsed); });
}
