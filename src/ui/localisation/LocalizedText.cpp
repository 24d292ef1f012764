/*
 * Keeps a label in step with the chosen language by remembering the revision of the texts it last
 * showed. `update` compares that number with the current one, so a change of language needs no
 * message to the labels.
 */
#include "ui/localisation/LocalizedText.h"

#include "platform/graphics/text/Utf8.h"
#include "ui/localisation/LocalizedTextManager.h"
#include "world/Globals.h"

namespace {

void replaceAll(std::string& pText, std::string_view pTag, std::string_view pValue) {
    for (size_t at = pText.find(pTag); at != std::string::npos; at = pText.find(pTag, at + pValue.size())) {
        pText.replace(at, pTag.size(), pValue);
    }
}

} // namespace

LocalizedText::LocalizedText(std::string_view pKey, const TextStyle& pStyle) : Label(pStyle) {
    setKey(pKey);
    onEnable += [this] { update(0); };
}

void LocalizedText::setKey(std::string_view pKey) {
    key = pKey;
    // Cleared here because `updateText` leaves the label alone when the key is empty.
    setText("");
    updateText();
}

void LocalizedText::update(float) {
    if (shownRevision != LocalizedTextManager::revision()) updateText();
}

void LocalizedText::updateText() {
    shownRevision = LocalizedTextManager::revision();
    setReadsFromRight(LocalizedTextManager::readsFromRight());
    // The revision stays 0 until a language is applied; the first makes it 1, and the next
    // `update` then fills the label.
    if (key.empty() || shownRevision == 0) return;
    std::string shown = LocalizedTextManager::getText(key);
    if (convertToUppercase) shown = Utf8::toUpper(shown);
    if (specialTags) {
        replaceAll(shown, "$minutes$", "30");
        replaceAll(shown, "$discord_count$", Globals::DISCORD_MEMBERS);
    }
    setText(shown);
}
