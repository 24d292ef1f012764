#include "platform/storage/Files.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAndFlush(const std::string& pPath, std::string_view pBytes) {
    std::FILE* file = std::fopen(pPath.c_str(), "wbe");
    if (!file) return lastError();
    const bool written = pBytes.empty() || std::fwrite(pBytes.data(), pBytes.size(), 1, file) == 1;
    std::error_code error;
    if (!written || std::fflush(file) != 0 || fsync(fileno(file)) != 0) error = lastError();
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

} // namespace

namespace Files {

bool exists(const std::string& pPath) {
    std::error_code error;
    return fs::exists(pPath, error);
}

std::optional<std::string> read(const std::string& pPath, size_t pMaxSize) {
    std::error_code error;
    const auto size = fs::file_size(pPath, error);
    if (error || size > pMaxSize) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(pPath, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool write(const std::string& pPath, std::string_view pBytes) {
    const std::error_code error = writeSilently(pPath, pBytes);
    if (error == failureLogged) return !error;
    failureLogged = error;
    return succeeded(error, "write", pPath);
}

std::error_code writeSilently(const std::string& pPath, std::string_view pBytes) {
    std::error_code error;
    const fs::path folder = fs::absolute(pPath, error).parent_path();
    if (!error) fs::create_directories(folder, error);
    if (error) return error;

    // Always the same name, so that the next write clears away what a crash left behind.
    const std::string temporary = pPath + ".tmp";
    error = writeAndFlush(temporary, pBytes);
    if (!error) fs::rename(temporary, pPath, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    flushFolder(folder);
    return {};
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
