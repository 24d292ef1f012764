// A label that shows the text of a key, and follows the player's language: its direction too, unlike the labels of
// numbers and names.
#pragma once

#include "platform/widgets/Label.h"

class LocalizedText : public Label {
public:
    /// An empty key shows nothing, and leaves the label to `setText`, for texts that the code looks up itself.
    LocalizedText(std::string_view pKey, const TextStyle& pStyle);

    void setKey(std::string_view pKey);
    /// Looks the text up anew: call it after changing either flag.
    void updateText();

    bool convertToUppercase = false;
    /// Fills in "$minutes$" and "$discord_count$".
    bool specialTags = false;

protected:
    void update(float pElapsed) override;

private:
    std::string key;
    int shownRevision = 0;
};
