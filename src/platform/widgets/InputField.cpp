/*
 * Edits one line of text and keeps the part round the caret in view. update() turns the frame's
 * keys into changes of characters and caretIndex, and arrangeChildren() brings the label and the
 * caret in line with them. The fields share one handle, focusedField, so at most one of them reads
 * the keys. caretIndex counts characters, from 0 to characters.size(), and an edit has to keep it
 * in that range.
 */
#include "platform/widgets/InputField.h"

#include "platform/graphics/text/Utf8.h"
#include "platform/input/Input.h"

namespace {

constexpr float SIDE_MARGIN = 5;
constexpr float BLINK_SECONDS = 1;
constexpr char32_t MASK = U'•';

Handle<InputField> focusedField;

} // namespace

InputField::InputField(const Sprite* pFrame, const TextStyle& pStyle)
    : ImageView(pFrame), viewport(add()), label(viewport.add<Label>(pStyle)),
      caret(label.add<ColorView>(pStyle.color)) {
    viewport.fill(Insets::sides(SIDE_MARGIN, 0));
    viewport.clips = true;
    label.style().wrap = false;
    label.style().markup = false;
    label.pin(Anchor::LEFT);
    caret.size = {1, std::ceil(pStyle.size * TextLayout::LINE_HEIGHT)};
    caret.pin(Anchor::LEFT);
    // Copied once wrapping and markup are off, so that it measures the text as the label draws it.
    measurer.style = label.style();
    onClick += [this] { focus(); };
    onDisable += [this] { blur(); };
}

InputField* InputField::focused() {
    return focusedField.get();
}

std::string InputField::text() const {
    return Utf8::encode(characters);
}

void InputField::setText(std::string_view pText) {
    characters = Utf8::decode(pText);
    caretIndex = characters.size();
}

void InputField::focus() {
    if (isFocused()) return;
    // The other field ends its edit first, since its blur() does nothing once the handle points
    // here.
    if (InputField* other = focused()) other->blur();
    focusedField = this;
    caretIndex = characters.size();
    blinkTimer = 0;
}

void InputField::blur() {
    if (!isFocused()) return;
    // Cleared before the signal, so that a handler already finds the field without focus.
    focusedField = nullptr;
    onEndEdit();
}

void InputField::update(float pElapsed) {
    blinkTimer = std::fmod(blinkTimer + pElapsed, BLINK_SECONDS);
    if (isFocused()) readKeys();
}

void InputField::readKeys() {
    // Compared at the end, so a letter typed and erased within one frame raises no onChanged.
    const std::u32string before = characters;
    const size_t caretBefore = caretIndex;
    for (const char32_t typed : Utf8::decode(Input::typedText())) {
        const bool full = characterLimit > 0 && countOf(characters) >= characterLimit;
        if (typed >= ' ' && !full) characters.insert(caretIndex++, 1, typed);
    }
    if (Input::wasTyped(Key::Backspace) && caretIndex > 0) characters.erase(--caretIndex, 1);
    if (Input::wasTyped(Key::Delete)) characters.erase(caretIndex, 1);
    if (Input::wasTyped(Key::Left) && caretIndex > 0) --caretIndex;
    if (Input::wasTyped(Key::Right) && caretIndex < characters.size()) ++caretIndex;
    if (Input::wasTyped(Key::Home)) caretIndex = 0;
    if (Input::wasTyped(Key::End)) caretIndex = characters.size();

    if (caretIndex != caretBefore) blinkTimer = 0;
    if (characters != before) onChanged();
    // Comes after onChanged, so that listeners hear of the last change before the edit ends.
    if (Input::wasPressed(Key::Return) || Input::wasPressed(Key::Escape)) blur();
}

std::u32string InputField::shownText() const {
    return masked ? std::u32string(characters.size(), MASK) : characters;
}

void InputField::arrangeChildren() {
    const float room = std::max(frame().width - 2 * SIDE_MARGIN - caret.size.x, 0.0f);
    if (isFocused()) {
        showAroundCaret(room);
    } else {
        label.setText(Utf8::encode(shownText()));
        // What is longer is cut short, with an ellipsis.
        label.maxSize.x = room;
        // The label now holds the whole text, so the next focus has to lay it out anew.
        laidOut.reset();
    }
    caret.setActive(isFocused() && blinkTimer < BLINK_SECONDS / 2);

    const float spare = std::max(room - label.measure().x, 0.0f);
    const float centered = label.style().align == TextAlign::Center ? std::floor(spare / 2) : 0;
    // While typing, the text never starts so far right that the caret would leave the room.
    label.position.x = isFocused() ? std::min(centered, room - caret.position.x) : centered;
    ImageView::arrangeChildren();
}

/// Lays out only what is in view, whatever the length of the text: as much before the caret as fits, and what follows
/// it up to the edge.
void InputField::showAroundCaret(float pRoom) {
    std::u32string shown = shownText();
    if (laidOut && laidOut->text == shown && laidOut->caret == caretIndex && laidOut->room == pRoom) return;
    measurer.setText(Utf8::encode(shown));
    const int caretAt = static_cast<int>(caretIndex);
    const int end = countOf(shown);
    int first = 0;
    // Halves the range to find the earliest start from which the text up to the caret fits. With
    // ten characters of 10 units, a room of 35 and the caret at 8, first becomes 5, as 30 fits and
    // 40 does not. The search below then ends at 9, where the width reaches 40.
    for (int last = caretAt; first < last;) {
        const int middle = first + (last - first) / 2;
        if (measurer.widthOf(middle, caretAt) <= pRoom) {
            last = middle;
        } else {
            first = middle + 1;
        }
    }
    // Up to the character that crosses the edge, which the viewport cuts in two.
    int shownEnd = caretAt;
    for (int last = end; shownEnd < last;) {
        const int middle = shownEnd + (last - shownEnd) / 2;
        if (measurer.widthOf(first, middle) >= pRoom) {
            last = middle;
        } else {
            shownEnd = middle + 1;
        }
    }
    label.setText(Utf8::encode(std::u32string_view(shown).substr(first, shownEnd - first)));
    // Lifts the limit set without focus, which would put an ellipsis in place of the cut
    // character.
    label.maxSize.x = UNBOUNDED;
    caret.position.x = measurer.widthOf(first, caretAt);
    laidOut = LaidOut{std::move(shown), caretIndex, pRoom};
}
