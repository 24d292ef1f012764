#include "ui/pieces/Theme.h"

#include "platform/storage/Resources.h"

const Sprite* Theme::sprite(std::string_view pName) {
    return Resources::sprite(fmt::format("ui/theme/{}", pName));
}

const Sprite* Theme::icon(std::string_view pName) {
    const std::string path = fmt::format("ui/Icons/{}", pName);
    // TODO(ui/Icons): once the icons are drawn, ask Resources::sprite outright, so that an absent one counts as missing
    return Resources::exists(path) ? Resources::sprite(path) : sprite("unknown");
}
