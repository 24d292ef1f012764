/*
 * Leads the player through a fixed list of pages, each a sentence that types itself out, with an
 * optional frame around a button of the interface and an optional picture. startTutorial resets
 * the state and nextPage sets up one page after another until endTutorial saves that the player is
 * done. In between, update takes each page through three phases: typing, waiting, and listening
 * for a release of the mouse. A player who has finished before gets no waits and may cut the
 * typing short.
 */
#include "ui/screens/Tutorial.h"

#include "persistence/PlayerConfig.h"
#include "platform/input/Input.h"
#include "platform/storage/Resources.h"
#include "ui/GameInterface.h"
#include "ui/localisation/LocalizedText.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "ui/pieces/Theme.h"
#include "ui/powerbar/PowerButtonSelector.h"
#include "world/Config.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Both pulse colours are translucent, so the framed button stays visible beneath. The pulse starts
// at WHITE, which is a light blue.
const Color RED = Color(Color32{0xFF, 0x37, 0x00, 0xFF}).withAlpha(0.4f);
const Color WHITE = Color(Color32{0x4A, 0xA5, 0xFF, 0xFF}).withAlpha(0.4f);
const Color YELLOW{Color32{0xFE, 0xFE, 0x00, 0xFF}};

/// A sentence takes a second for every 25 characters, so a short one shows at once.
constexpr int CHARACTERS_PER_SECOND = 25;
/// Each way, between the two colours.
constexpr float PULSE_SECONDS = 1;
// Added to the whole width and height, so the frame stands out by 5 on each side.
constexpr float FRAME_MARGIN = 10;
constexpr float BOX_GROW_SECONDS = 0.3f;
constexpr float TEXT_SETTLE_SECONDS = 0.3f;
constexpr float TEXT_START_SCALE = 1.1f;
constexpr float PICTURE_SETTLE_SECONDS = 0.5f;
constexpr float PICTURE_START_SCALE = 1.4f;
constexpr float PROMPT_SECONDS = 1;
constexpr float PROMPT_START_SCALE = 0.9f;
constexpr float BEAR_SHAKE_DEGREES = 90;
constexpr float BEAR_SHAKES_PER_SECOND = 10;
/// The widest the sentence runs, on a screen with room for it.
constexpr float TEXT_WIDTH = 300;
constexpr float TEXT_Y = -20;
/// Between the bear and the sentence, and between the bear and the edge of the screen.
constexpr float BEAR_GAP = 6;

// clang-format off
const Tutorial::Page PAGES[] = {
    {.text = "tut_page1", .wait = 1},
    {.text = "tut_page2", .wait = 0.3f},
    {.text = "tut_page3_mobile", .mobileOnly = true, .picture = "icon_finger", .wait = 1},
    {.text = "tut_page3_pc", .pcOnly = true, .wait = 1},
    {.text = "tut_page4"},
    {.text = "tut_page5", .framed = "open_saves", .picture = "icon_saveBox", .wait = 1.5f},
    {.text = "tut_page6", .framed = "open_new_world", .picture = "icon_customWorld", .wait = 1.5f},
    {.text = "tut_page7", .framed = "open_world_laws", .picture = "icon_worldLaws"},
    {.text = "tut_page8", .framed = "tab_drawing"},
    {.text = "tut_page9", .icon = "brush"},
    {.text = "tut_page10", .framed = "tab_kingdoms", .picture = "icon_ivilizations"},
    {.text = "tut_page11", .framed = "tab_creatures", .picture = "icon_dragon"},
    {.text = "tut_page12", .framed = "tab_nature", .picture = "icon_tornado"},
    {.text = "tut_page13", .framed = "tab_bombs", .picture = "icon_nuke"},
    {.text = "tut_page14", .framed = "tab_other", .picture = "icon_greyGoo"},
    {.text = "tut_page15", .picture = "icon_ufo"},
    {.text = "tut_page17", .picture = "icon_heart", .wait = 0.5f},
};
// clang-format on

const Sprite* tutorialSprite(std::string_view pName) {
    return Resources::sprite(fmt::format("ui/tutorial/{}", pName));
}

/// The first so many characters of a text in UTF-8.
std::string firstCharacters(const std::string& pText, size_t pCount) {
    // A byte of the form 10xxxxxx continues a character and any other starts one. The loop stops
    // at the start of the character after the last wanted one, so none is cut in half. For "né!",
    // four bytes long, a count of 2 ends at byte 3 and gives "né". A count beyond the end gives
    // the whole text.
    size_t end = 0;
    for (size_t taken = 0; end < pText.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(pText[end]) & 0xC0) != 0x80;
        if (starts && taken++ == pCount) break;
    }
    return pText.substr(0, end);
}

size_t characterCount(const std::string& pText) {
    return std::ranges::count_if(pText, [](char pByte) { return (static_cast<unsigned char>(pByte) & 0xC0) != 0x80; });
}

// Turns true only in endTutorial, so it stays false throughout a player's first run.
bool tutorialFinishedBefore() {
    return PlayerConfig::data.tutorialFinished;
}

} // namespace

Tutorial::Tutorial()
    : backdrop(add<ColorView>(Theme::BACKDROP)),
      attentionBox(add<ImageView>(tutorialSprite("attentionBox"), ImageFit::Tile)),
      picture(add<ImageView>(tutorialSprite("icon_default"))), brushSize(add<ImageView>(tutorialSprite("brushSize"))),
      bear(add<ImageView>(tutorialSprite("bear"))), text(add<Label>(Theme::OUTLINED)),
      pressAnywhere(add<LocalizedText>("tut_press_anywhere", Theme::OUTLINED)) {
    name = "tutorial";
    fill();
    blocksPointer = true;
    backdrop.fill();
    picture.pin(Anchor::CENTER, {0, 40});
    brushSize.pin(Anchor::CENTER, {0, 40});
    bear.name = "tutorialBear";
    text.name = "tutorialText";
    text.pin(Anchor::CENTER, {0, TEXT_Y});
    // Half-typed sentences are drawn too, and without markup they can be cut after any character.
    text.style().markup = false;
    pressAnywhere.pin(Anchor::CENTER, {0, -70});
    setActive(false);
}

// While a sentence is being typed, this is only the part typed so far.
const std::string& Tutorial::shownText() const {
    return text.text();
}

void Tutorial::startTutorial() {
    setActive(true);
    bringToFront();
    // nextPage counts up before it reads a page, so this leads to page 0.
    curPage = -1;
    gameInterface().powerBar.unselectAll();
    // Opens the main page of the bar, where the window buttons framed by the early pages stand.
    gameInterface().powerBar.unselectTabs();
    attentionBox.setActive(false);
    fitToScreen();
    nextPage();
}

void Tutorial::nextPage() {
    const Page* page = nullptr;
    // Skips the pages meant for the other kind of device: on a desktop, index 2 is passed over and
    // index 3 shows instead. Running past the last page ends the tutorial.
    while (!page) {
        if (++curPage >= std::ssize(PAGES)) return endTutorial();
        pressAnywhere.updateText();
        const Page& candidate = PAGES[curPage];
        if ((candidate.mobileOnly && !Config::isMobile) || (candidate.pcOnly && Config::isMobile)) continue;
        page = &candidate;
    }
    frame(page->framed);
    picture.sprite = tutorialSprite(page->picture);
    picture.setActive(false);
    brushSize.setActive(false);
    typeSentence(page->text);
    waitTimer = tutorialFinishedBefore() ? 0 : page->wait;
    // The prompt goes away only if this page makes the player wait. Otherwise it stays on from the
    // page before, even while the sentence is typed.
    if (!tutorialFinishedBefore() && page->wait > 0) pressAnywhere.setActive(false);
    bear.rotation = 0;
    showPicture(*page);
}

void Tutorial::frame(std::string_view pName) {
    // When nothing on the canvas has this name, the page goes on without a frame.
    Widget* element = pName.empty() ? nullptr : gameInterface().canvas.find(pName);
    attentionBox.setActive(element != nullptr);
    if (!element) return;
    const Rect rect = element->screenRect();
    // The centre is converted from screen coordinates to this widget's own, in which the box is
    // placed. The size comes from the element's frame instead. Both are measured once, when the
    // page opens.
    attentionBox.pin(Anchor::BOTTOM_LEFT, placement().toLocal(rect.center()));
    attentionBox.pivot = Anchor::CENTER;
    attentionBox.size = element->frame().size() + Vec2(FRAME_MARGIN);
    attentionBox.scale = {0.5f, 0.5f};
    boxTween = Tween::to(*this, attentionBox.scale, {1, 1}, {.duration = BOX_GROW_SECONDS, .ease = Ease::OutBack});
    attentionBox.color = WHITE;
    // Time 0 gives WHITE in pulseFrame, so the pulse starts on the colour just set.
    pulseTime = 0;
}

void Tutorial::typeSentence(std::string_view pKey) {
    text.scale = Vec2(TEXT_START_SCALE);
    text.setText("");
    sentence = LocalizedTextManager::getText(pKey);
    // Whole seconds: a sentence shorter than a second's worth shows at once.
    const int wholeSeconds = static_cast<int>(characterCount(sentence)) / CHARACTERS_PER_SECOND;
    // The division drops the remainder: 60 characters take 2 seconds, 24 take none. In the second
    // case the whole sentence is set below and update never divides by zero seconds.
    typeSeconds = static_cast<float>(wholeSeconds);
    typeTime = 0;
    if (!isTyping()) text.setText(sentence);
    textTween = Tween::to(*this, text.scale, {1, 1}, {.duration = TEXT_SETTLE_SECONDS, .ease = Ease::InBack});
}

void Tutorial::showPicture(const Page& pPage) {
    // The page's icon decides which widget shows, while its picture only names the sprite. With
    // any other icon both stay hidden, as nextPage has left them.
    ImageView* shown = pPage.icon == "default" ? &picture : pPage.icon == "brush" ? &brushSize : nullptr;
    if (!shown) return;
    shown->setActive(true);
    shown->scale = Vec2(PICTURE_START_SCALE);
    pictureTween = Tween::to(*this, shown->scale, {1, 1}, {.duration = PICTURE_SETTLE_SECONDS, .ease = Ease::InBack});
}

// Serves both the natural end and a player's shortcut. Moving the time to the end is what takes
// update on to the waiting phase.
void Tutorial::finishTyping() {
    typeTime = typeSeconds;
    text.setText(sentence);
    bear.rotation = 0;
}

/// The bear stands to the left of the sentence, which narrows on an upright screen so that both stay in sight.
void Tutorial::fitToScreen() {
    const float bearWidth = bear.measure().x;
    // Widget::frame has to be named in full, because this class has a frame of its own that hides
    // it. The bear's room is taken off on both sides, which keeps the sentence centred. With a
    // bear 40 wide on a screen of 400, the sentence gets 296 and the bear's centre lies at -174,
    // so its left edge is 6 from the screen's.
    const float room = Widget::frame().width - 2 * (bearWidth + 2 * BEAR_GAP);
    text.size.x = std::clamp(room, 0.0f, TEXT_WIDTH);
    bear.pin(Anchor::CENTER, {-text.size.x / 2 - BEAR_GAP - bearWidth / 2, TEXT_Y});
}

void Tutorial::update(float pElapsed) {
    // Repeated in each frame, so the layout follows a change of the screen's size.
    fitToScreen();
    pulseFrame(pElapsed);
    // A release during the waiting phase, or during a new player's typing, is dropped and not kept
    // for later, since both branches return before nextPage.
    const bool released = Input::wasReleased(MouseButton::Left);
    if (isTyping()) {
        typeTime += pElapsed;
        // With 50 characters over 2 seconds, half a second gives a share of 0.25 and 12
        // characters, as the fraction is cut off. The cap keeps a long frame from overshooting.
        const float share = std::min(typeTime / typeSeconds, 1.0f);
        text.setText(
            firstCharacters(sentence, static_cast<size_t>(share * static_cast<float>(characterCount(sentence)))));
        // The bear shakes as it talks, and calms down towards the end of the sentence.
        bear.rotation = BEAR_SHAKE_DEGREES * (1 - share) *
                        std::sin(typeTime * BEAR_SHAKES_PER_SECOND * 2 * std::numbers::pi_v<float>);
        if (!isTyping()) finishTyping();
        // Only a returning player may hurry the sentence along.
        if (tutorialFinishedBefore() && released) finishTyping();
        return;
    }
    // Starts to run down only after the sentence is complete.
    if (waitTimer > 0) {
        waitTimer -= pElapsed;
        return;
    }
    if (!pressAnywhere.isActive()) showPrompt();
    // A release counts from the first frame of the prompt on, without waiting for it to fade in.
    if (released) nextPage();
}

void Tutorial::showPrompt() {
    pressAnywhere.setActive(true);
    pressAnywhere.scale = Vec2(PROMPT_START_SCALE);
    pressAnywhere.style().color = YELLOW.withAlpha(0).toBytes();
    promptTween = Tween::to(*this, pressAnywhere.scale, {1, 1}, {.duration = PROMPT_SECONDS, .ease = Ease::OutBack});
    // The fade runs on the widget's alpha, while the text colour itself ends up opaque.
    pressAnywhere.alpha = 0;
    Tween::to(*this, pressAnywhere.alpha, 1.0f, {.duration = PROMPT_SECONDS});
    pressAnywhere.style().color = YELLOW.toBytes();
}

/// The frame swings from one colour to the other and back, a second each way.
void Tutorial::pulseFrame(float pElapsed) {
    if (!attentionBox.isActive()) return;
    pulseTime += pElapsed;
    // The phase runs from 0 to 2 and the second half is mirrored: at 0.25 seconds the colour is a
    // quarter of the way to RED, at 1.75 it is there again on the way back, and at 2 it starts
    // over.
    const float phase = std::fmod(pulseTime, 2 * PULSE_SECONDS) / PULSE_SECONDS;
    const float towardsRed = phase < 1 ? phase : 2 - phase;
    attentionBox.color = WHITE + (RED - WHITE) * towardsRed;
}

void Tutorial::endTutorial() {
    setActive(false);
    // Saved at once, so a later run skips the waits. Leaving before the last page does not come
    // through here, and the player still counts as new.
    PlayerConfig::data.tutorialFinished = true;
    PlayerConfig::saveData();
}
