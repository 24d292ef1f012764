#include "platform/storage/DataFolder.h"

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace DataFolder {
namespace {

/// Held, never written: the lock is on the open file, and goes with the process, however it ends.
constexpr const char* LOCK_NAME = ".lock";
/// The user database's entries are short; this only bounds the growth of the buffer for a broken one.
constexpr size_t MAX_USER_ENTRY_BYTES = size_t{1} << 20;

class RefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "data folder"; }

    std::string message(int pValue) const override {
        switch (static_cast<Refusal>(pValue)) {
        case Refusal::HeldElsewhere: return "another copy of the game is using this folder";
        case Refusal::NoHomeFolder: return "there is no home folder to keep files in";
        }
        return "refused";
    }
};

/// A home folder that does not exist, such as the "/nonexistent" of system users, is none: the game does not make it.
std::optional<std::string> homeFromUserDatabase() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 4096);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        if (buffer.size() >= MAX_USER_ENTRY_BYTES) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    if (!found || !entry.pw_dir || entry.pw_dir[0] != '/') return std::nullopt;
    struct stat status {};
    if (stat(entry.pw_dir, &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    return std::string(entry.pw_dir);
}

/// Absolute and without "." or "..", so that paths can be compared by their parts.
fs::path comparable(const std::string& pPath) {
    std::error_code error;
    fs::path path = fs::absolute(pPath, error);
    if (error) path = pPath;
    path = path.lexically_normal();
    if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    return path;
}

struct Folder {
    std::string path;
    fs::path comparablePath;
    /// The open lock file while the folder is held.
    int lock = -1;
    /// A refusal that lasts for the run.
    std::error_code lasting;

    explicit Folder(std::string pPath) : path(std::move(pPath)), comparablePath(comparable(path)) {}

    void letGo() {
        if (lock >= 0) close(lock);
        lock = -1;
    }
};

Folder& folder() {
    static Folder chosen(forThisUser());
    return chosen;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// The lock file, opened for reading where the folder takes no new files: a lock is taken on a file read too. Where
/// there is none to read either, the reason is the folder's.
int openLockFile(const std::string& pFolder) {
    const std::string lockPath = fmt::format("{}/{}", pFolder, LOCK_NAME);
    const int file = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (file >= 0 || (errno != EACCES && errno != EROFS)) return file;
    const int folderRefusal = errno;
    const int readOnly = open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (readOnly < 0 && errno == ENOENT) errno = folderRefusal;
    return readOnly;
}

} // namespace

std::error_code make_error_code(Refusal pRefusal) {
    static const RefusalCategory category;
    return {static_cast<int>(pRefusal), category};
}

// Only absolute folders: a relative one would put the player's files wherever the game happened to be started.
std::string forThisUser() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/vellmora", dataHome);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fmt::format("{}/.local/share/vellmora", home);
    if (const std::optional<std::string> known = homeFromUserDatabase()) {
        return fmt::format("{}/.local/share/vellmora", *known);
    }
    return {};
}

const std::string& path() {
    return folder().path;
}

std::string path(std::string_view pName) {
    return fmt::format("{}/{}", folder().path, pName);
}

void setPath(std::string pPath) {
    folder().letGo();
    folder() = Folder(std::move(pPath));
}

std::error_code hold() {
    Folder& chosen = folder();
    if (chosen.lock >= 0) return {};
    if (chosen.path.empty()) return Refusal::NoHomeFolder;
    if (chosen.lasting) return chosen.lasting;

    std::error_code error;
    fs::create_directories(chosen.path, error);
    if (error) return error;
    const int file = openLockFile(chosen.path);
    if (file < 0) return lastError();
    int locked = 0;
    do {
        locked = flock(file, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK) {
        close(file);
        chosen.lasting = Refusal::HeldElsewhere;
        return chosen.lasting;
    }
    // Some network file systems take no locks. Two copies there cannot tell of each other, and saving matters more.
    if (locked != 0) Log::warning("The folder {} cannot be locked: {}", chosen.path, lastError().message());
    chosen.lock = file;
    Files::removeLeftovers(chosen.path);
    return {};
}

std::error_code refusal(const std::string& pPath) {
    const Folder& chosen = folder();
    if (chosen.path.empty()) return Refusal::NoHomeFolder;
    const fs::path path = comparable(pPath);
    const auto inside =
        std::mismatch(chosen.comparablePath.begin(), chosen.comparablePath.end(), path.begin(), path.end());
    if (inside.first != chosen.comparablePath.end()) return {};
    return hold();
}

} // namespace DataFolder
