// The player's own settings and achievements, kept in one enciphered file that belongs to no world.
#pragma once

#include "persistence/PlayerOptionData.h"

#include <string>
#include <string_view>
#include <vector>

enum class OptionType { Bool, String, Int };

struct PlayerConfigData {
    std::vector<PlayerOptionData> list;
    /// In the order in which they were unlocked.
    std::vector<std::string> achievements;
    int saveVersion = 1;
    /// The last rating request that the player answered.
    int lastRateID = 0;
    bool tutorialFinished = false;

    /// Adds every default option that the list lacks.
    void initData();

    /// An option that is already listed keeps its values.
    PlayerOptionData& add(PlayerOptionData pData);
    PlayerOptionData* get(std::string_view pKey);

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("list", list);
        pFields("achievements", achievements);
        pFields("saveVersion", saveVersion);
        pFields("lastRateID", lastRateID);
        pFields("tutorialFinished", tutorialFinished);
    }
};

namespace PlayerConfig {

/// Whoever changes this calls `saveData`.
inline PlayerConfigData data;

/// Copies of the options that are asked for in every frame, kept in step with `data`.
struct Switches {
    bool sound = true;
    bool soundAmbient = true;
    bool fire = true;
    bool smoke = true;
};
inline Switches switches;

/// Runs `create`, the first time only.
void init();

/// Loads the file. One that is absent is replaced by the defaults, and so is one that is damaged, once it is kept aside
/// (`DamagedFile`). One that is there but cannot be read, or that may only be enciphered with a device identifier which
/// cannot be read, leaves the defaults in play, and is not written during the run.
void create();

/// On failure an error is logged, and the earlier file stays.
void saveData();

/// The file is there but could not be read, and the log has said so.
bool isFileUnreadable();

std::string dataPath();

bool optionEnabled(std::string_view pName, OptionType pType = OptionType::Bool);

/// Flips an option and applies the settings. The caller saves.
void switchOption(std::string_view pName, OptionType pType = OptionType::Bool);

/// Applies the options that act at once: shadows, tooltips, orientation, vertical sync, vignette and bloom.
void checkSettings();

/// The game's code for the system's language.
std::string detectLanguage();

/// Stores the achievement, and answers whether it is new.
bool unlockAchievement(std::string_view pName);
bool isAchievementUnlocked(std::string_view pName);

/// Tells the analytics service something about the player. Phones only.
void setUserProperty(std::string_view pName, std::string_view pValue);

} // namespace PlayerConfig
