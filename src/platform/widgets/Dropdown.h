// A button that shows one of several texts, and unfolds a list of them all to choose from.
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

class Dropdown : public Button {
public:
    struct Look {
        const Sprite* button = nullptr;
        const Sprite* list = nullptr;
        const Sprite* option = nullptr;
        TextStyle text;
    };

    /// In the list, each option's button has its text as its name.
    Dropdown(const Look& pLook, std::vector<std::string> pOptions);

    int selectedIndex() const { return selected; }
    const std::vector<std::string>& optionTexts() const { return options; }
    const std::string& selectedText() const { return caption.text(); }
    /// Tells nobody. A text that is no option changes nothing.
    void select(std::string_view pOption);

    Signal<> onChanged;

private:
    void unfold();
    void fold();
    void addOption(Widget& pList, const std::string& pOption);

    Look look;
    std::vector<std::string> options;
    Label& caption;
    int selected = 0;
    /// Covers the canvas while the list is open, so that a click anywhere else folds it.
    Handle<Widget> cover;
};
