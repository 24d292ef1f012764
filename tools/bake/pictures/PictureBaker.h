// Bakes the art and text sources: atlas pages, pictures, texts and the index that the game finds them by.
#pragma once

#include <filesystem>

/// Throws SourceError for a faulty source, before anything is written.
void bakePictures(const std::filesystem::path& pSourceFolder, const std::filesystem::path& pOutputFolder,
                  const std::filesystem::path& pContactSheetFolder);
