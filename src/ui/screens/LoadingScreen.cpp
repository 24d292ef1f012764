/*
 * Lays out what the startup and transition screens share: the logo above, a column of captions at
 * the bottom and a turning sheep in the corner. The progress group is a column of its own inside
 * the captions, so a derived screen can hide the sentence and the bar together and keep the tip.
 */
#include "ui/screens/LoadingScreen.h"

#include "platform/storage/Resources.h"
#include "ui/pieces/Pieces.h"
#include "ui/screens/LogoButton.h"
#include "world/Globals.h"
#include "world/Toolbox.h"

namespace {

constexpr float CAPTIONS_WIDTH = 240;
constexpr float WIDTH_FOR_LARGE_LOGO = 420;
constexpr Color32 BAR_COLOR{0x80, 0xC2, 0x47, 0xFF};

constexpr float SHEEP_DEGREES_PER_SECOND = 20;

} // namespace

LoadingScreen::LoadingScreen()
    : ImageView(Resources::sprite("ui/title/landscape"), ImageFit::Cover), logo(add<LogoButton>()),
      captions(Pieces::column(*this)), progressGroup(Pieces::column(captions)),
      sentence(Pieces::text(progressGroup, "", Theme::OUTLINED)), bar(Pieces::bar(progressGroup, BAR_COLOR)),
      tipText(Pieces::text(captions, "", Theme::OUTLINED)) {
    fill();
    blocksPointer = true;
    // A click would otherwise knock letters off the logo.
    logo.interactable = false;
    logo.anchorMin = logo.anchorMax = {0.5f, 0.82f};
    // Checked in every update, so the logo follows a change of the window's size.
    onUpdate += [this](float) { logo.scale = Vec2(frame().width >= WIDTH_FOR_LARGE_LOGO ? 2 : 1); };
    captions.pin(Anchor::BOTTOM, {0, Theme::SMALL_GAP});
    captions.size.x = CAPTIONS_WIDTH;
    tipText.style().size = Theme::BODY.size;
    tipText.style().color = Theme::GOLD;
    // Room for three lines, whatever the length of the tip.
    tipText.size.y = 3 * Theme::BODY.size * TextLayout::LINE_HEIGHT;
    addSheep();
}

void LoadingScreen::addSheep() {
    auto& sheep = add<ImageView>(Theme::icon("powers/sheep"));
    // It turns about its middle, and so stays clear of the corner at every angle.
    const float fromCorner = Theme::GAP + sheep.measure().x;
    sheep.pin(Anchor::BOTTOM_RIGHT, {-fromCorner, fromCorner});
    sheep.pivot = Anchor::CENTER;
    sheep.onUpdate += [&sheep](float pElapsed) {
        // A full turn takes 18 seconds.
        sheepAngle += SHEEP_DEGREES_PER_SECOND * pElapsed;
        sheep.rotation = sheepAngle;
    };
}

void LoadingScreen::setupTip() {
    // The number is padded to three digits: 7 gives the key "tip007".
    tipText.setKey(fmt::format("tip{:03}", Toolbox::cosmeticRandom.range(0, Globals::TIPS_AMOUNT + 1)));
}

// Copies the finished texts instead of drawing new ones, so the same sentence and tip stay in
// view. The bar is left to the caller.
void LoadingScreen::copyLookOf(const LoadingScreen& pOther) {
    logo.position = pOther.logo.position;
    logo.scale = pOther.logo.scale;
    sentence.setText(pOther.sentence.text());
    tipText.setText(pOther.tipText.text());
}
