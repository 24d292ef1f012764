/*
 * Couples a text field to a string owned elsewhere, reached through a target that is asked anew at
 * each write. setText fills both, typing writes back at every update, and the owner calls
 * writeBack once more when it closes.
 */
#include "ui/windows/NameInput.h"

#include "platform/graphics/text/Utf8.h"
#include "platform/widgets/InputField.h"
#include "ui/pieces/Pieces.h"

NameInput::NameInput(int pCharacterLimit)
    : inputField(Pieces::inputField(*this, "name", pCharacterLimit)), counter(add<Label>(Theme::NOTE)) {
    layout = {.flow = Flow::Row, .spacing = Theme::GAP, .justify = 0.5f};
    grow = 1;
    inputField.grow = 1;
    inputField.onChanged += [this] { updateCounter(); };
    // The name changes on the map as the player types.
    onUpdate += [this](float) {
        // Without focus nothing is written, so a name changed elsewhere is not overwritten by the
        // field.
        if (isTyping()) writeBack();
    };
    updateCounter();
}

void NameInput::setText(std::string_view pText, Target pTarget) {
    target = std::move(pTarget);
    inputField.setText(pText);
    updateCounter();
}

void NameInput::writeBack() const {
    if (!target) return;
    if (std::string* name = target()) *name = inputField.text();
}

bool NameInput::isTyping() const {
    return inputField.isFocused();
}

void NameInput::updateCounter() {
    const auto limit = static_cast<size_t>(inputField.characterLimit);
    const auto count = static_cast<size_t>(Utf8::length(inputField.text()));
    // A save may bring a name of any length, which typing only makes shorter.
    const bool over = count > limit;
    // With a limit of 20, a name of 23 characters reads "20+ / 20", one of 7 "7 / 20".
    counter.setText(fmt::format("{}{} / {}", std::min(count, limit), over ? "+" : "", limit));
    counter.style().color = over ? Theme::BAD : Theme::NOTE.color;
}
