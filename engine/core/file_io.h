#pragma once
// Whole-file reads and crash-safe whole-file writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The suffix of the temporary files WriteFileAtomic leaves behind when the process dies mid-write.
inline constexpr std::string_view kTempFileSuffix = ".mftmp";

// Reads the whole file; none when it does not exist or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a temporary file in the same folder, fsyncs it, renames it over `path` and fsyncs the
// folder, creating missing parent folders first. A crash leaves either the old file or the new
// one, never half of one. Returns false (and logs) when any step fails; the old file then stays.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

// Moves a finished file over `target` durably: the file's bytes are flushed to the disk first, the
// rename replaces any old target in one step (there is never a moment without a file), and the
// folder is flushed after. False (and logged) when a step fails; the old target then stays.
bool CommitFile(const std::filesystem::path& written, const std::filesystem::path& target);

// Writes every byte to an open file descriptor, going on after interrupted and short writes.
// False (errno set) when a write fails.
bool WriteAllToDescriptor(int fd, std::string_view bytes);

// Removes the temporary files of interrupted writes below `folder` (recursively).
void SweepTempFiles(const std::filesystem::path& folder);

// True when `name` is a plain file or folder name: not empty, not "." or "..", and without
// separators or NUL, so that joining it to a folder stays inside that folder.
bool IsPlainName(std::string_view name);

// True when `relative` is a relative path of plain names separated by '/', staying inside the
// folder it is joined to.
bool IsContainedRelativePath(std::string_view relative);

// The file's last write time as seconds since the Unix epoch; none when it does not exist.
std::optional<double> LastWriteTimeSeconds(const std::filesystem::path& path);
// Sets the file's last write time (seconds since the Unix epoch); false when it cannot be set.
bool SetLastWriteTimeSeconds(const std::filesystem::path& path, double unixSeconds);

}  // namespace engine
