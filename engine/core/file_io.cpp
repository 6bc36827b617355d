/*
 * Reads and replaces whole files through POSIX calls, and checks names before they are joined to a
 * folder. Both replacing functions follow one order: flush the new file, rename it over the
 * target, then flush the folder through SyncFolder. WriteFileAtomic makes its own temporary file,
 * while CommitFile takes one already written; SweepTempFiles clears what an interrupted
 * WriteFileAtomic left. Failures come back as false or an empty optional.
 */
#include "engine/core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

// An empty file gives an empty string, not nullopt. A read error at any point drops the bytes
// already read.
std::optional<std::string> ReadFile(const fs::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // The known size is read at once; whatever the file gained meanwhile is appended after it.
  struct stat info {};
  std::string bytes;
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.resize(static_cast<size_t>(info.st_size));
  size_t got = 0;
  bool failed = false;
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    got += static_cast<size_t>(n);
  }
  // Cuts the buffer to what really came: if fstat said 10 bytes but the file ended after 6, the 4
  // unused zero bytes go.
  bytes.resize(got);
  char more[4096];
  // Also serves files whose size is reported as 0 or could not be had, since the first loop then
  // reads nothing.
  while (!failed) {
    ssize_t n = ::read(fd, more, sizeof more);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed = n < 0;
      break;
    }
    bytes.append(more, static_cast<size_t>(n));
  }
  ::close(fd);
  if (failed) return std::nullopt;
  return bytes;
}

namespace {

// Makes a finished rename last through a crash by flushing the directory entry. Best effort:
// failures are not reported. An empty path, the parent of a bare file name, means the current
// folder.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  fs::path folder = path.parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  fs::path temp = path;
  // "prefs.json" is written as "prefs.json.mftmp" beside it, since rename cannot cross file
  // systems.
  temp += std::string(kTempFileSuffix);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error(Tagged("File", "cannot create " + temp.string() + ": " + std::strerror(errno)));
    return false;
  }
  // The flush must come before the rename, or a crash could leave the target's name on incomplete
  // data.
  bool ok = WriteAllToDescriptor(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  // close stands on the left of && so that the descriptor is released even after a failed write.
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    Log::Error(Tagged("File", "cannot write " + temp.string() + ": " + std::strerror(err)));
    fs::remove(temp, ec);
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error(Tagged("File", "cannot replace " + path.string() + ": " + std::strerror(errno)));
    fs::remove(temp, ec);
    return false;
  }
  SyncFolder(folder);
  return true;
}

// Both paths must be on one file system for the rename to work. On failure `written` is left in
// place, unlike the temporary file of WriteFileAtomic.
bool CommitFile(const fs::path& written, const fs::path& target) {
  int fd = ::open(written.c_str(), O_RDONLY | O_CLOEXEC);
  bool synced = fd >= 0 && ::fsync(fd) == 0;
  int err = errno;
  if (fd >= 0) ::close(fd);
  if (!synced) {
    Log::Error(Tagged("File", "cannot flush " + written.string() + ": " + std::strerror(err)));
    return false;
  }
  if (::rename(written.c_str(), target.c_str()) != 0) {
    Log::Error(Tagged("File", "cannot replace " + target.string() + ": " + std::strerror(errno)));
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

void SweepTempFiles(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& p = it->path();
    std::string name = p.filename().string();
    // The name must be longer than the suffix, so a file called just ".mftmp" is kept.
    if (name.size() > kTempFileSuffix.size() && name.ends_with(kTempFileSuffix) && it->is_regular_file(ec)) {
      std::error_code rm;
      // A file that cannot be removed is passed over and the walk goes on.
      fs::remove(p, rm);
    }
  }
}

bool WriteAllToDescriptor(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // A short write drops only what was taken: if 60 of 100 bytes go out, the next turn offers the
    // other 40.
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

bool IsContainedRelativePath(std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return false;
  size_t start = 0;
  // `<=` lets the part after a trailing slash be checked: for "a/" the second part starts at 2, is
  // empty and is refused. "a//b" and "a/../b" fail in the same way, part by part.
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    if (!IsPlainName(relative.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}

std::optional<double> LastWriteTimeSeconds(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
}

bool SetLastWriteTimeSeconds(const std::filesystem::path& path, double unixSeconds) {
  struct timespec times[2];
  // The fraction is cut off, so 12.75 is stored as 12. The access time is set to the same value.
  times[0].tv_sec = static_cast<time_t>(unixSeconds);
  times[0].tv_nsec = 0;
  times[1] = times[0];
  return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

}  // namespace engine
