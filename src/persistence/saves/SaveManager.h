// The thirty save slots: where each lives on disk, and saving, loading and deleting them. A slot is a folder holding
// "map.json", the world as compressed, Base64-encoded JSON, and "preview.png", the map with one pixel per tile.
#pragma once

#include "persistence/saves/SavedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace SaveManager {

constexpr int SLOTS = 30;
/// Stands for `Config::currentSlot` wherever a slot is asked for.
constexpr int CURRENT_SLOT = -1;

/// The data folder, with the slots' folder inside it.
std::string getMainDirPath();
std::string getSaveDirPath();
std::string getDirPath(int pSlot = CURRENT_SLOT);
std::string getPath(int pSlot = CURRENT_SLOT);
std::string getPngPath(int pSlot = CURRENT_SLOT);
bool slotExists(int pSlot = CURRENT_SLOT);

/// Writes both files of the slot. A failure leaves the slot's earlier files as they were, logs an error and tells
/// the player what the slot still holds; the world goes on either way.
bool saveSlot(int pSlot = CURRENT_SLOT);
/// The save button: on success the windows close.
void clickSaveSlot();

/// Rebuilds the world from the slot. A slot without "map.json" changes nothing. A damaged file also changes
/// nothing: the error is logged and the player told.
bool loadSlot(int pSlot = CURRENT_SLOT);
/// The load button: the current slot, behind the screen transition.
void startLoadSlot();

/// The delete button: the current slot's folder goes, and the windows close.
void deleteSave();

/// The slot's record, for its summary. Nothing for a slot that is empty or damaged.
std::optional<SavedMap> readSlot(int pSlot = CURRENT_SLOT);

// The file's text and its record. Decoding checks all that can be checked before a world is touched.
std::string encode(const SavedMap& pMap);
std::optional<SavedMap> decode(std::string_view pText);
/// The JSON within, for the same checks.
std::optional<SavedMap> decodeJson(std::string_view pJson);

/// Ends the running world and builds the one of the record, which `decode` has checked.
void loadData(const SavedMap& pData);
/// Sets every tile from the tile text, as a save of that version writes it.
void loadTiles(std::string_view pText, int pSaveVersion);

} // namespace SaveManager
