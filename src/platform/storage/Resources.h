// The baked resources, by path (docs/art.md). What is loaded stays at its address for the whole run. Lookups hash
// their path, so anything used every step is looked up once and kept.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Image;
struct Sprite;

/// Sprites in a fixed order: a sheet, or the frames of an animation.
using SpriteList = std::span<const Sprite* const>;

namespace Resources {

/// A sprite's path is that of its sheet, a slash and its name: "ui/Icons/iconSheep".
const Sprite* sprite(std::string_view pPath);

/// The sprites of a sheet, in the order of their source.
SpriteList sheet(std::string_view pPath);

/// A picture that is read and never drawn: a mask or a map template.
const Image* image(std::string_view pPath);

/// The pictures of a folder, in the order of their source.
std::span<const Image* const> images(std::string_view pFolder);

/// A text file, named without its extension: "locales/en".
std::optional<std::string> text(std::string_view pPath);

/// The file that holds a sound or a piece of music.
std::optional<std::string> soundFile(std::string_view pPath);

/// Whether anything is baked under this path. Asking does not count as missing it.
bool exists(std::string_view pPath);

/// Every lookup above that finds nothing is noted, once; so can anything else that the game needed and lacked.
void noteMissing(std::string_view pName);
const std::vector<std::string>& missing();

} // namespace Resources
