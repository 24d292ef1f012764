// One line of text that the player types. A click gives it the keys; Return, Escape or a click elsewhere takes them
// away. What is typed is always drawn literally.
#pragma once

#include "platform/widgets/ImageView.h"
#include "platform/widgets/Label.h"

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

    Widget& viewport;
    Label& label;
    ColorView& caret;
    /// Measures the text before the caret.
    TextBlock beforeCaret;
    std::u32string characters;
    size_t caretIndex = 0;
    float blinkTimer = 0;
};
