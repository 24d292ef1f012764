// The editable name at the top of the creature, village and kingdom windows, with its character counter. It writes
// what is typed into the object it was filled from, and into no other: by the time a window lets go of the keys, or
// finishes sliding away, the selection may name someone else entirely.
#pragma once

#include "platform/widgets/Widget.h"

#include <functional>
#include <string>

class InputField;
class Label;

class NameInput : public Widget {
public:
    /// Where the name lives; nothing once that object is gone.
    using Target = std::function<std::string*()>;

    explicit NameInput(int pCharacterLimit);

    void setText(std::string_view pText, Target pTarget);
    /// Into the object that filled it, if that still exists.
    void writeBack() const;
    bool isTyping() const;

    InputField& inputField;
    Label& counter;

private:
    void updateCounter();

    Target target;
};
