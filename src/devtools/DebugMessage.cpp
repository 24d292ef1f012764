/*
 * Keeps one floating text per object and feeds it line by line. DebugMessage::log looks the object
 * up in the list, makes a text on the canvas if there is none, and hands it the line; update then
 * moves and fades each text until it is spent. The list holds plain pointers to texts made by the
 * canvas, so a text is destroyed and dropped from the list together.
 */
#include "devtools/DebugMessage.h"

#include "platform/system/Device.h"
#include "ui/pieces/Theme.h"
#include "world/objects/BaseMapObject.h"

namespace {

constexpr TextStyle FLOATING{.size = 6,
                             .color = Theme::CREAM,
                             .align = TextAlign::Center,
                             .wrap = false,
                             .effect = TextEffect::Outline,
                             .effectColor = Theme::INK};
/// Lines beyond this push out the oldest.
constexpr size_t MAX_LINES = 21;
/// Below this a text counts as gone, and its next line starts afresh.
constexpr float FADED_ALPHA = 0.3f;
// Rates per unit of frame time: the width grows from 0.2 to 1 in 0.4 units, and a text left alone
// fades out in about 3.3, having risen by about 1.7.
constexpr float GROW_RATE = 2;
constexpr float RISE_RATE = 0.5f;
constexpr float FADE_RATE = 0.3f;
constexpr float START_WIDTH = 0.2f;

} // namespace

DebugMessageFly::DebugMessageFly() : WorldText(FLOATING) {
    name = "DebugMessageFly";
    scale.x = START_WIDTH;
    pivot = Anchor::BOTTOM;
}

void DebugMessageFly::addString(std::string_view pLine) {
    if (alpha < FADED_ALPHA) {
        listString.clear();
    } else if (listString.size() >= MAX_LINES) {
        listString.erase(listString.begin());
    }
    listString.emplace_back(pLine);
    // The text returns to its object with each new line. If the object is gone, it stays where it
    // had drifted.
    if (const BaseMapObject* origin = originTransform.get()) {
        worldPosition = {origin->currentPosition.x, origin->currentPosition.y};
    }
    std::string lines;
    for (const std::string& line : listString) lines += line + "\n";
    setText(lines);
    // Renews the older lines too, as the whole text shares one alpha.
    alpha = 1;
}

bool DebugMessageFly::step(float pElapsed) {
    scale.x = std::min(1.0f, scale.x + GROW_RATE * pElapsed);
    worldPosition.y += RISE_RATE * pElapsed;
    alpha -= FADE_RATE * pElapsed;
    return alpha > 0;
}

DebugMessage::~DebugMessage() {
    // A newer instance may have taken the place already and must not be unset.
    if (instance == this) instance = nullptr;
}

void DebugMessage::log(BaseMapObject& pOrigin, std::string_view pText, std::string_view pDetail) {
    if (!Device::isDevelopmentBuild() || !log_enabled || !instance) return;
    DebugMessageFly* fly = instance->getOldMessage(pOrigin);
    if (!fly) {
        fly = &instance->texts.canvas.add<DebugMessageFly>();
        fly->floating = true;
        fly->originTransform = pOrigin;
        instance->list.push_back(fly);
    }
    fly->addString(fmt::format("{}{}", pText, pDetail));
}

DebugMessageFly* DebugMessage::getOldMessage(const BaseMapObject& pOrigin) const {
    for (DebugMessageFly* fly : list) {
        // Texts whose object is gone cannot match, as pOrigin is a real object.
        if (fly->originTransform.get() == &pOrigin) return fly;
    }
    return nullptr;
}

void DebugMessage::update(float pElapsed) {
    // By index: a faded text leaves the list at once.
    for (size_t i = 0; i < list.size();) {
        if (list[i]->step(pElapsed)) {
            ++i;
            continue;
        }
        // Destroyed through the list's pointer, so this must come before the erase. The index
        // stays, because the next text moves into this place.
        list[i]->destroy();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void DebugMessage::clear() {
    for (DebugMessageFly* fly : list) fly->destroy();
    list.clear();
}
