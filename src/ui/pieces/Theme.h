// The interface's one look: honeyed wood and brass round deep blue panels. Every colour, size and picture that a window
// uses comes from here. The pictures are in resources/ui/theme.art.
#pragma once

#include "platform/graphics/text/TextBlock.h"

#include <string_view>

struct Sprite;

namespace Theme {

constexpr Color32 CREAM{0xFC, 0xF6, 0xE1, 0xFF};
constexpr Color32 GOLD{0xFC, 0xDD, 0x52, 0xFF};
constexpr Color32 MIST{0xB7, 0xC7, 0xD6, 0xFF};
constexpr Color32 INK{0x17, 0x12, 0x1F, 0xFF};
constexpr Color32 GOOD{0x43, 0xFF, 0x43, 0xFF};
constexpr Color32 BAD{0xFB, 0x2C, 0x21, 0xFF};
constexpr Color32 SHADOW{0x17, 0x12, 0x1F, 0xB0};
constexpr Color32 BACKDROP{0x17, 0x12, 0x1F, 0x90};

constexpr float GAP = 4;
constexpr float SMALL_GAP = 2;
constexpr float WINDOW_WIDTH = 252;
/// Of a text button, a field or a line of a list.
constexpr float ROW_HEIGHT = 22;
constexpr float ICON = 24;
constexpr float SMALL_ICON = 16;
constexpr float ICON_BUTTON = 30;
constexpr float LARGE_BUTTON = 38;
/// In characters: a name that a save brought may be of any length, and within a sentence or beside a number it is cut
/// short after this many.
constexpr int NAME_IN_TEXT = 48;

constexpr TextStyle BODY{.size = 8, .color = CREAM, .effect = TextEffect::Shadow, .effectColor = SHADOW};
constexpr TextStyle CENTERED{
    .size = 8, .color = CREAM, .align = TextAlign::Center, .effect = TextEffect::Shadow, .effectColor = SHADOW};
constexpr TextStyle NOTE{.size = 7, .color = MIST};
constexpr TextStyle HEADING{.size = 9, .color = GOLD, .effect = TextEffect::Shadow, .effectColor = SHADOW};
/// Numbers and names beside their captions.
constexpr TextStyle VALUE{.size = 8,
                          .minSize = 5,
                          .color = GOLD,
                          .align = TextAlign::End,
                          .wrap = false,
                          .effect = TextEffect::Shadow,
                          .effectColor = SHADOW};
constexpr TextStyle BUTTON{.size = 9,
                           .minSize = 5,
                           .color = CREAM,
                           .align = TextAlign::Center,
                           .wrap = false,
                           .effect = TextEffect::Shadow,
                           .effectColor = SHADOW};
constexpr TextStyle TITLE{.size = 11,
                          .minSize = 6,
                          .color = CREAM,
                          .align = TextAlign::Center,
                          .wrap = false,
                          .effect = TextEffect::Outline,
                          .effectColor = {0x4F, 0x14, 0x24, 0xFF}};
/// Legible over anything, the map included.
constexpr TextStyle OUTLINED{
    .size = 9, .color = CREAM, .align = TextAlign::Center, .effect = TextEffect::Outline, .effectColor = INK};

/// One of the theme's own pictures: "window", "panel", "well", "tile", "tip" and so on.
const Sprite* sprite(std::string_view pName);
/// A picture of "ui/Icons". An absent one gives nothing, and is noted as missing.
const Sprite* icon(std::string_view pName);

} // namespace Theme
