/*
 * Turns a bare picture name into its resource path and looks it up there.
 */
#include "ui/pieces/Theme.h"

#include "platform/storage/Resources.h"

const Sprite* Theme::sprite(std::string_view pName) {
    return Resources::sprite(fmt::format("ui/theme/{}", pName));
}

const Sprite* Theme::icon(std::string_view pName) {
    return Resources::sprite(fmt::format("ui/Icons/{}", pName));
}
