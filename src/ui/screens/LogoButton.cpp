/*
 * Builds the logo from one creature per sprite and keeps two lists: letters holds them all in
 * order, standing those not yet knocked off.
 */
#include "ui/screens/LogoButton.h"

#include "persistence/Achievements.h"
#include "platform/storage/Resources.h"
#include "ui/screens/UiCreature.h"
#include "world/Toolbox.h"

namespace {

/// The letters share their outlines.
constexpr float LETTER_SPACING = -3;
constexpr float KNOCK_SCALE = 1.2f;
constexpr float RESTORE_SCALE = 1.6f;
constexpr float SETTLE_SECONDS = 0.3f;

} // namespace

LogoButton::LogoButton() {
    name = "logo";
    layout = {.flow = Flow::Row, .spacing = LETTER_SPACING, .align = 1};
    for (const Sprite* sprite : Resources::sheet("ui/logo")) {
        auto& letter = add<UiCreature>(sprite, UiCreature::Reaction{.doFall = true, .doRotate = true});
        // Leaves the clicks to the logo as a whole.
        letter.interactable = false;
        letters.push_back(&letter);
    }
    standing = letters;
    onClick += [this] { clickLogo(); };
}

void LogoButton::clickLogo() {
    Sfx::play("explosion big");
    // A bounce still running would go on writing to the scale set next.
    tweener.kill();
    scale = Vec2(standing.empty() ? RESTORE_SCALE : KNOCK_SCALE);
    tweener = Tween::to(*this, scale, Vec2(1), {.duration = SETTLE_SECONDS, .ease = Ease::OutBack});

    // With eight letters, the ninth click comes here.
    if (standing.empty()) {
        for (UiCreature* letter : letters) letter->resetPosition();
        standing = letters;
        Achievements::unlock("achievementDestroyVellmora");
        return;
    }
    // Standing is not empty here, so there is an index to draw. The letter is clicked before the
    // erase, which invalidates the iterator.
    const auto falling = standing.begin() + Toolbox::cosmeticRandom.range(0, countOf(standing));
    (*falling)->click();
    standing.erase(falling);
}
