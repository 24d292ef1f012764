#include "platform/storage/Files.h"

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <random>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Set by tests: how many more files the disk has room for. Negative: as many as it really has.
int filesBeforeFullDisk = -1;

Files::Reading unreadable(std::error_code pError) {
    return {.status = Files::Reading::Status::Unreadable, .error = pError};
}

/// Reads to the end, which may come sooner or later than the size that the file had when it was opened.
Files::Reading readOpened(int pFile, size_t pMaxSize) {
    struct stat status {};
    if (fstat(pFile, &status) != 0) return unreadable(lastError());
    if (S_ISDIR(status.st_mode)) return unreadable(std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(status.st_mode)) return unreadable(std::make_error_code(std::errc::invalid_argument));
    const auto tooLarge = [] { return unreadable(std::make_error_code(std::errc::file_too_large)); };
    if (static_cast<uintmax_t>(status.st_size) > pMaxSize) return tooLarge();

    Files::Reading reading{.status = Files::Reading::Status::Read};
    reading.bytes.resize(static_cast<size_t>(status.st_size) + 1);
    size_t filled = 0;
    while (true) {
        if (filled == reading.bytes.size()) {
            if (filled > pMaxSize) return tooLarge();
            reading.bytes.resize(std::min(filled * 2, pMaxSize + 1));
        }
        const ssize_t count = ::read(pFile, reading.bytes.data() + filled, reading.bytes.size() - filled);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            return unreadable(lastError());
        }
        filled += static_cast<size_t>(count);
    }
    reading.bytes.resize(filled);
    return reading;
}

/// Every byte, however few the system takes at a time.
std::error_code writeAll(int pFile, std::string_view pBytes) {
    while (!pBytes.empty()) {
        const ssize_t count = ::write(pFile, pBytes.data(), pBytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            return lastError();
        }
        pBytes.remove_prefix(static_cast<size_t>(count));
    }
    return {};
}

/// Writes, flushes and closes the file, whatever happens.
std::error_code fill(int pFile, std::string_view pBytes) {
    const bool diskFull = filesBeforeFullDisk == 0;
    if (filesBeforeFullDisk > 0) --filesBeforeFullDisk;
    std::error_code error = writeAll(pFile, diskFull ? pBytes.substr(0, pBytes.size() / 2) : pBytes);
    if (!error && fsync(pFile) != 0) error = lastError();
    if (diskFull && !error) error = std::make_error_code(std::errc::no_space_on_device);
    if (close(pFile) != 0 && !error) error = lastError();
    return error;
}

constexpr std::string_view TEMPORARY_ENDING = ".tmp";
constexpr size_t RANDOM_CHARACTERS = 12;
constexpr std::string_view RANDOM_ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789";
/// A name already taken is met by chance about never; a folder full of someone's traps is met soon.
constexpr int NAME_TRIES = 64;

/// From the system's generator, so that no other program can foresee the name and put something there first.
std::string randomCharacters() {
    std::array<unsigned char, RANDOM_CHARACTERS> bytes{};
    if (getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        std::random_device device;
        for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(device());
    }
    std::string text;
    for (const unsigned char byte : bytes) text += RANDOM_ALPHABET[byte % RANDOM_ALPHABET.size()];
    return text;
}

/// "map.json.k3x9q0m2ab7c.tmp", beside "map.json".
std::string temporaryNameFor(const std::string& pPath) {
    return fmt::format("{}.{}{}", pPath, randomCharacters(), TEMPORARY_ENDING);
}

/// A new file beside `pPath`, made by this call alone: an existing name, a link included, is never opened.
std::error_code createBeside(const std::string& pPath, std::string& pTemporary, int& pFile) {
    for (int tries = 0; tries < NAME_TRIES; ++tries) {
        pTemporary = temporaryNameFor(pPath);
        pFile = open(pTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (pFile >= 0) return {};
        if (errno != EEXIST) return lastError();
    }
    return std::make_error_code(std::errc::file_exists);
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void flushFolder(const fs::path& pFolder) {
    const int folder = open(pFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

void flushFolderOf(const std::string& pPath) {
    std::error_code error;
    const fs::path folder = fs::absolute(pPath, error).parent_path();
    if (!error) flushFolder(folder);
}

/// The last failure of `write` that was logged, until a write succeeds. A full disk or a read-only folder fails every
/// write for as long as it lasts, and the log says so once.
std::error_code failureLogged;

bool succeeded(std::error_code pError, std::string_view pAction, const std::string& pPath) {
    if (pError) Log::error("Could not {} {}: {}", pAction, pPath, pError.message());
    return !pError;
}

bool noteWrite(std::error_code pError, const std::string& pPath) {
    if (pError == failureLogged) return !pError;
    failureLogged = pError;
    return succeeded(pError, "write", pPath);
}

/// A file written in full under its temporary name, or why there is none.
struct Written {
    std::error_code error;
    std::string temporary;
};

/// Makes the file's folder if need be, and writes the file under a temporary name, or leaves nothing there.
Written writeTemporary(const std::string& pPath, std::string_view pBytes) {
    if (std::error_code refused = DataFolder::refusal(pPath)) return {refused};
    std::error_code error;
    const fs::path folder = fs::absolute(pPath, error).parent_path();
    if (!error) fs::create_directories(folder, error);
    if (error) return {error};
    Written written;
    int file = -1;
    written.error = createBeside(pPath, written.temporary, file);
    if (written.error) return written;
    written.error = fill(file, pBytes);
    if (written.error) unlink(written.temporary.c_str());
    return written;
}

/// The file written by `writeTemporary` takes the place of the one before it.
std::error_code putInPlace(const std::string& pTemporary, const std::string& pPath) {
    if (rename(pTemporary.c_str(), pPath.c_str()) != 0) {
        const std::error_code error = lastError();
        unlink(pTemporary.c_str());
        return error;
    }
    return {};
}

/// A copy of the earlier file beside it, for a file system without hard links.
std::error_code copyBeside(const std::string& pPath, std::string& pCopy) {
    const int earlier = open(pPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (earlier < 0) return lastError();
    Files::Reading reading = readOpened(earlier, Files::MAX_FILE_SIZE);
    close(earlier);
    if (reading.status != Files::Reading::Status::Read) return reading.error;
    int file = -1;
    if (std::error_code error = createBeside(pPath, pCopy, file)) return error;
    const std::error_code error = fill(file, reading.bytes);
    if (error) unlink(pCopy.c_str());
    return error;
}

/// What stands at `pPath`, kept under a second name until the new file is in place: nothing when nothing is there.
/// A folder is refused at once, as no file can take its place.
std::error_code keepEarlier(const std::string& pPath, std::optional<std::string>& pKept) {
    struct stat status {};
    if (lstat(pPath.c_str(), &status) != 0) return errno == ENOENT ? std::error_code() : lastError();
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    for (int tries = 0; tries < NAME_TRIES; ++tries) {
        std::string name = temporaryNameFor(pPath);
        // A second name for the same file: the earlier one stays where it was, for readers, until it is replaced.
        if (link(pPath.c_str(), name.c_str()) == 0) {
            pKept = std::move(name);
            return {};
        }
        if (errno == EEXIST) continue;
        if (!S_ISREG(status.st_mode)) return lastError();
        std::string copy;
        if (std::error_code error = copyBeside(pPath, copy)) return error;
        pKept = std::move(copy);
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

/// Undoes a rename: the earlier file goes back, or the new one goes where there was none.
bool putBack(const std::string& pPath, const std::optional<std::string>& pKept) {
    if (pKept) return rename(pKept->c_str(), pPath.c_str()) == 0;
    return unlink(pPath.c_str()) == 0;
}

void removeAll(const std::vector<std::string>& pPaths, size_t pFrom = 0) {
    for (size_t i = pFrom; i < pPaths.size(); ++i) unlink(pPaths[i].c_str());
}

void removeKept(const std::vector<std::optional<std::string>>& pKept) {
    for (const std::optional<std::string>& kept : pKept) {
        if (kept) unlink(kept->c_str());
    }
}

bool isTemporaryEntry(const fs::directory_entry& pEntry) {
    std::error_code error;
    return pEntry.is_regular_file(error) && !pEntry.is_symlink(error) &&
           Files::isTemporaryName(pEntry.path().filename().string());
}

void removeLeftoversIn(const fs::path& pFolder, int pLevels) {
    std::error_code error;
    for (fs::directory_iterator entry(pFolder, error), end; !error && entry != end; entry.increment(error)) {
        // A link is never followed: whatever it points at is not the game's.
        if (entry->is_symlink(error)) continue;
        if (isTemporaryEntry(*entry)) {
            fs::remove(entry->path(), error);
            error.clear();
        } else if (pLevels > 0 && entry->is_directory(error)) {
            removeLeftoversIn(entry->path(), pLevels - 1);
        }
        error.clear();
    }
}

} // namespace

namespace Files {

bool exists(const std::string& pPath) {
    std::error_code error;
    return fs::exists(pPath, error);
}

Reading tryRead(const std::string& pPath, size_t pMaxSize) {
    // Not blocking, so that a pipe in the file's place cannot hold the game up.
    const int file = open(pPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        // Nothing is there, nor can be where a file stands in the place of a folder.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return unreadable(lastError());
    }
    Reading reading = readOpened(file, pMaxSize);
    close(file);
    return reading;
}

std::optional<std::string> read(const std::string& pPath, size_t pMaxSize) {
    Reading reading = tryRead(pPath, pMaxSize);
    if (reading.status != Reading::Status::Read) return std::nullopt;
    return std::move(reading.bytes);
}

bool write(const std::string& pPath, std::string_view pBytes) {
    return noteWrite(writeSilently(pPath, pBytes), pPath);
}

std::error_code writeSilently(const std::string& pPath, std::string_view pBytes) {
    const Written written = writeTemporary(pPath, pBytes);
    if (written.error) return written.error;
    if (std::error_code error = putInPlace(written.temporary, pPath)) return error;
    flushFolderOf(pPath);
    return {};
}

Together replaceTogether(const std::vector<Content>& pFiles) {
    std::vector<std::string> temporaries;
    for (const Content& file : pFiles) {
        Written written = writeTemporary(file.path, file.bytes);
        if (written.error) {
            removeAll(temporaries);
            noteWrite(written.error, file.path);
            return Together::EarlierKept;
        }
        temporaries.push_back(std::move(written.temporary));
    }
    // The last file needs no second name: when its rename fails, it is still there.
    std::vector<std::optional<std::string>> kept(pFiles.size());
    for (size_t i = 0; i + 1 < pFiles.size(); ++i) {
        if (const std::error_code error = keepEarlier(pFiles[i].path, kept[i])) {
            removeAll(temporaries);
            removeKept(kept);
            noteWrite(error, pFiles[i].path);
            return Together::EarlierKept;
        }
    }
    // Renames within a folder take no room, so a full disk cannot part the files here.
    for (size_t i = 0; i < pFiles.size(); ++i) {
        if (rename(temporaries[i].c_str(), pFiles[i].path.c_str()) == 0) continue;
        const std::error_code error = lastError();
        removeAll(temporaries, i);
        bool restored = true;
        for (size_t renamed = 0; renamed < i; ++renamed)
            restored = putBack(pFiles[renamed].path, kept[renamed]) && restored;
        removeKept(kept);
        noteWrite(error, pFiles[i].path);
        if (!restored) Log::error("The files written with {} could not all be put back as they were", pFiles[i].path);
        return restored ? Together::EarlierKept : Together::Mixed;
    }
    removeKept(kept);
    for (const Content& file : pFiles) flushFolderOf(file.path);
    failureLogged.clear();
    return Together::Written;
}

bool writeTogether(const std::vector<Content>& pFiles) {
    return replaceTogether(pFiles) == Together::Written;
}

void runOutOfRoomAfter(int pFiles) {
    filesBeforeFullDisk = pFiles;
}

bool checkFolder(const std::string& pPath) {
    return !probeFolder(pPath);
}

std::error_code probeFolder(const std::string& pPath) {
    std::error_code error = DataFolder::refusal(pPath);
    if (!error) fs::create_directories(pPath, error);
    int file = -1;
    std::string probe;
    if (!error) error = createBeside(pPath + "/.writable", probe, file);
    if (!error) {
        close(file);
        unlink(probe.c_str());
        return {};
    }
    failureLogged = error;
    const std::string where = pPath.empty() ? "" : " in " + pPath;
    Log::error("Nothing can be saved{}: {}. The game plays on without saving.", where, error.message());
    return error;
}

void removeLeftovers(const std::string& pFolder) {
    constexpr int LEVELS_BELOW = 2;
    removeLeftoversIn(pFolder, LEVELS_BELOW);
}

bool isTemporaryName(std::string_view pName) {
    constexpr size_t TAIL = 1 + RANDOM_CHARACTERS + TEMPORARY_ENDING.size();
    if (pName.size() <= TAIL || !pName.ends_with(TEMPORARY_ENDING)) return false;
    const std::string_view tail = pName.substr(pName.size() - TAIL, RANDOM_CHARACTERS + 1);
    return tail[0] == '.' && std::ranges::all_of(tail.substr(1), [](char pChar) {
               return RANDOM_ALPHABET.find(pChar) != std::string_view::npos;
           });
}

bool createFolder(const std::string& pPath) {
    std::error_code error = DataFolder::refusal(pPath);
    if (!error) fs::create_directories(pPath, error);
    return succeeded(error, "create", pPath);
}

bool remove(const std::string& pPath) {
    std::error_code error = DataFolder::refusal(pPath);
    if (!error) fs::remove_all(pPath, error);
    return succeeded(error, "delete", pPath);
}

} // namespace Files

TemporaryFolder::TemporaryFolder() : folder(fs::temp_directory_path() / "vellmora-XXXXXX") {
    if (!mkdtemp(folder.data())) throw std::system_error(lastError(), folder);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
