// Turns the recipes of sounds and the scores of music into WAV files (docs/art.md).
#pragma once

#include <filesystem>

/// Bakes every `.sound` file below the source folder into `sounds/` and `music/` of the output folder. The same
/// sources give the same bytes. Throws `SourceError`.
void bakeSounds(const std::filesystem::path& pSourceFolder, const std::filesystem::path& pOutputFolder);
