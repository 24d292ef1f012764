#include "platform/storage/Files.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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

std::error_code writeAndFlush(const std::string& pPath, std::string_view pBytes) {
    std::FILE* file = std::fopen(pPath.c_str(), "wbe");
    if (!file) return lastError();
    const bool diskFull = filesBeforeFullDisk == 0;
    if (filesBeforeFullDisk > 0) --filesBeforeFullDisk;
    const std::string_view fits = diskFull ? pBytes.substr(0, pBytes.size() / 2) : pBytes;
    const bool written = fits.empty() || std::fwrite(fits.data(), fits.size(), 1, file) == 1;
    std::error_code error;
    if (!written || std::fflush(file) != 0 || fsync(fileno(file)) != 0) error = lastError();
    if (diskFull && !error) error = std::make_error_code(std::errc::no_space_on_device);
    if (std::fclose(file) != 0 && !error) error = lastError();
    return error;
}

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void flushFolder(const fs::path& pFolder) {
    const int folder = open(pFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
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

/// Always the same name, so that the next write clears away what a crash left behind.
std::string temporaryFor(const std::string& pPath) {
    return pPath + ".tmp";
}

/// Makes the file's folder if need be, and writes the file under its temporary name, or leaves nothing there.
std::error_code writeTemporary(const std::string& pPath, std::string_view pBytes) {
    std::error_code error;
    const fs::path folder = fs::absolute(pPath, error).parent_path();
    if (!error) fs::create_directories(folder, error);
    if (error) return error;
    error = writeAndFlush(temporaryFor(pPath), pBytes);
    if (error) unlink(temporaryFor(pPath).c_str());
    return error;
}

/// The file written by `writeTemporary` takes the place of the one before it.
std::error_code putInPlace(const std::string& pPath) {
    std::error_code error;
    fs::rename(temporaryFor(pPath), pPath, error);
    if (error) {
        unlink(temporaryFor(pPath).c_str());
        return error;
    }
    flushFolder(fs::absolute(pPath, error).parent_path());
    return {};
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
    std::error_code error = writeTemporary(pPath, pBytes);
    if (!error) error = putInPlace(pPath);
    return error;
}

bool writeTogether(const std::vector<Content>& pFiles) {
    for (size_t i = 0; i < pFiles.size(); ++i) {
        const std::error_code error = writeTemporary(pFiles[i].path, pFiles[i].bytes);
        if (!error) continue;
        for (size_t written = 0; written < i; ++written) unlink(temporaryFor(pFiles[written].path).c_str());
        return noteWrite(error, pFiles[i].path);
    }
    // Renames within a folder take no room, so a full disk cannot part the files here.
    for (size_t i = 0; i < pFiles.size(); ++i) {
        const std::error_code error = putInPlace(pFiles[i].path);
        if (!error) continue;
        for (size_t left = i + 1; left < pFiles.size(); ++left) unlink(temporaryFor(pFiles[left].path).c_str());
        return noteWrite(error, pFiles[i].path);
    }
    failureLogged.clear();
    return true;
}

void runOutOfRoomAfter(int pFiles) {
    filesBeforeFullDisk = pFiles;
}

bool checkFolder(const std::string& pPath) {
    const std::string probe = pPath + "/.writable";
    const std::error_code error = writeSilently(probe, "");
    if (error) {
        failureLogged = error;
        Log::error("Nothing can be saved in {}: {}. The game plays on without saving.", pPath, error.message());
        return false;
    }
    unlink(probe.c_str());
    return true;
}

bool createFolder(const std::string& pPath) {
    std::error_code error;
    fs::create_directories(pPath, error);
    return succeeded(error, "create", pPath);
}

bool remove(const std::string& pPath) {
    std::error_code error;
    fs::remove_all(pPath, error);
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
