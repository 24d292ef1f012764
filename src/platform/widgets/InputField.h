// One line of text that the player types. A click gives it the keys; Return, Escape or a click elsewhere takes them
// away. What is typed is always drawn literally, and inside the box: a longer text is cut short with an ellipsis, and
// while it is typed in, it scrolls to keep the caret in view.
#pragma once

#include "platform/widgets/ImageView.h"
#include "platform/widgets/Label.h"

#include <optional>

class InputField : public ImageView {
public:
    InputField(const Sprite* pFrame, const TextStyle& pStyle);

    /// The field that has the keys.
    static InputField* focused();

    std::string text() const;
    /// Tells nobody, and is not held to the limit.
    void setText(std::string_view pText);

    void focus();
    void blur();
    bool isFocused() const { return focused() == this; }

    /// In characters; 0 for none.
    int characterLimit = 0;
    /// Shows a dot for each character.
    bool masked = false;
    Signal<> onChanged, onEndEdit;

protected:
    void update(float pElapsed) override;
    void arrangeChildren() override;

private:
    void readKeys();
    std::u32string shownText() const;
    void showAroundCaret(float pRoom);

    Widget& viewport;
    Label& label;
    ColorView& caret;
    /// Measures the text round the caret.
    TextBlock measurer;
    /// What the label was last given while the field had the keys.
    struct LaidOut {
        std::u32string text;
        size_t caret = 0;
        float room = 0;
    };
    std::optional<LaidOut> laidOut;
    std::u32string characters;
    size_t caretIndex = 0;
    float blinkTimer = 0;
};
