// The folder that holds the player's options, statistics, saved worlds and logs: $XDG_DATA_HOME/vellmora, or
// ~/.local/share/vellmora. One running copy of the game holds it at a time, by a lock on a file inside; every write
// that `Files` makes under the folder first asks that this run holds it, so a copy that does not hold it writes nothing
// there, whichever part of the game tries.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace DataFolder {

/// Why this run cannot write in the folder, besides what the file system itself refuses.
enum class Refusal {
    /// Another running copy holds the folder. It stays so for the whole run, so that the first copy's files stay its
    /// own, even once it has quit.
    HeldElsewhere = 1,
    /// Neither the environment nor the user database names a home folder: there is nowhere to keep anything.
    NoHomeFolder,
};
std::error_code make_error_code(Refusal pRefusal);

/// Without a closing slash. Empty when there is no home folder, and nothing is kept. The folder is made when it is
/// first held.
const std::string& path();

/// The path of something inside: `path("saves/save7")`.
std::string path(std::string_view pName);

/// The folder that the environment names, or else the user database's home folder: never one relative to where the game
/// was started. Empty when nothing names a home. What `path` is, unless it was set.
std::string forThisUser();

/// For tests and the scenario driver, before anything is loaded. Lets go of the folder held before.
void setPath(std::string pPath);

/// Makes the folder and takes its lock, once for the run, and clears away what a crash left half written. Nothing when
/// the folder is held, else why it cannot be. A failure other than another copy's hold is tried again at the next
/// call, as a folder that could not be made may be later.
std::error_code hold();

/// Nothing when this run may write at `pPath`: a path outside the folder, or inside one that it holds. Otherwise why
/// not.
std::error_code refusal(const std::string& pPath);

} // namespace DataFolder

template <>
struct std::is_error_code_enum<DataFolder::Refusal> : std::true_type {};
