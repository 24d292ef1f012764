// The player's feats. They are unlocked where they happen, and kept in the options file. An achievement's title is the
// text of its name, and its description that of its name followed by " Description".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

struct Achievement {
    std::string_view name;
    /// Its description reads "???" while it is locked.
    bool hidden = true;
};

namespace Achievements {

inline constexpr auto LIST = std::to_array<Achievement>({
    {.name = "achievementLavaStrike"},
    {.name = "achievementBabyTornado"},
    {.name = "achievement10000Creatures"},
    {.name = "achievementManyBombs", .hidden = false},
    {.name = "achievementMegapolis"},
    {.name = "achievementMakeWilhelmScream"},
    {.name = "achievementBurger"},
    {.name = "achievementMayday"},
    {.name = "achievementDestroyVellmora"},
    {.name = "achievementCustomWorld"},
    {.name = "achievement4RaceCities"},
    {.name = "achievementPiranhaLand"},
    {.name = "achievementPrintHeart"},
    {.name = "achievementSacrifice"},
    {.name = "achievementAntWorld"},
    {.name = "achievementFinalResolution"},
    {.name = "achievementTntAndHeat"},
    {.name = "achievementGodFingerLightning"},
});

/// An entry of the list, or its name as a literal. The compiler looks the literal up, so a misspelt name does not
/// build, and unlocking again and again from a hot loop costs next to nothing.
struct Id {
    consteval Id(const char* pName) {
        while (LIST.at(index).name != pName) ++index;
    }
    Id(const Achievement& pEntry) : index(static_cast<size_t>(&pEntry - LIST.data())) {}

    size_t index = 0;
};

/// Begins a run, in which no feat has happened yet.
void init();

/// For a name that is only known while the game runs.
const Achievement* get(std::string_view pID);

/// Acts once in a run: stores the achievement, shows it if it is new, and reports it.
void unlock(Id pID);

/// Whether the player has ever unlocked it.
bool unlocked(Id pID);

} // namespace Achievements
