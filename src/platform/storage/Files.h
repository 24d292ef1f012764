// Whole files and folders. A file is written under a temporary name, flushed and renamed, so that a failure or a crash
// leaves the earlier one as it was. Each temporary file is made new, beside the file it replaces, under a name that no
// other write uses: whatever stands at some name, a link to another file above all, is never written through.
// Nothing is written, made or deleted in the data folder unless this run holds it (`DataFolder::refusal`).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Files {

constexpr size_t MAX_FILE_SIZE = size_t{256} << 20;

/// A file's bytes, or why there are none. A file that is there but cannot be read is not a damaged one: it may well
/// hold the player's own data, behind a permission or a failing disk.
struct Reading {
    enum class Status { Read, Absent, Unreadable };
    Status status = Status::Absent;
    std::string bytes;
    /// Why a file that is there could not be read.
    std::error_code error;
};

bool exists(const std::string& pPath);

/// Unreadable is also what is no plain file, and a file larger than `pMaxSize`.
Reading tryRead(const std::string& pPath, size_t pMaxSize = MAX_FILE_SIZE);

/// Nothing for a file that is absent, unreadable or too large.
std::optional<std::string> read(const std::string& pPath, size_t pMaxSize = MAX_FILE_SIZE);

/// Makes the file's folder if need be. A failure is logged as an error, here and below; one that repeats the last
/// failure of a write, with no success in between, is not logged again.
bool write(const std::string& pPath, std::string_view pBytes);

/// The same as `write`, but logs nothing.
std::error_code writeSilently(const std::string& pPath, std::string_view pBytes);

/// One of the files that `writeTogether` writes.
struct Content {
    std::string path;
    std::string_view bytes;
};

/// What `replaceTogether` left.
enum class Together {
    Written,
    /// Every file as it was before, and those that were absent still absent.
    EarlierKept,
    /// Some of the new files are in place and the earlier ones could not be put back.
    Mixed,
};

/// Writes the files as one, and logs as `write` does: each goes under its temporary name first, and none is renamed
/// before all of them are written and flushed. The earlier files are kept under other names until all of the new ones
/// are in place, so that a failed rename puts back those renamed before it. No failure leaves a temporary file behind.
Together replaceTogether(const std::vector<Content>& pFiles);
/// Whether `replaceTogether` wrote them all.
bool writeTogether(const std::vector<Content>& pFiles);

/// For tests, a disk that fills up: once pFiles more files have been written, each write after them stops part way
/// with "No space left on device". A negative count gives the room back.
void runOutOfRoomAfter(int pFiles);

/// Whether files can be written in the folder, which is made if need be. If not, the log says so, and the failures of
/// `write` that follow for the same reason are not logged again.
bool checkFolder(const std::string& pPath);
/// The same, with why not.
std::error_code probeFolder(const std::string& pPath);

/// Deletes the temporary files that a crash or a power cut left, in the folder and in the folders within it, two
/// levels down. Only for a folder that no other process writes in.
void removeLeftovers(const std::string& pFolder);
/// Whether the name is one that a temporary file of ours would have.
bool isTemporaryName(std::string_view pName);

bool createFolder(const std::string& pPath);

/// Deletes a file, or a folder with all that it holds. What is already absent counts as deleted.
bool remove(const std::string& pPath);

} // namespace Files

/// A new, empty folder that is deleted with its owner.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return folder; }

private:
    std::string folder;
};
