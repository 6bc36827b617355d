/*
 * Asks the file system for the space left around the persistent data path and reduces it to whole
 * MiB. A folder not yet created is measured through its nearest existing parent.
 */
#include "state/disk_helper.h"

#include <sys/statvfs.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/log.h"

int32_t DiskHelper::CheckAvailableSpace() { return Check(); }

int32_t DiskHelper::Check() { return CheckPath(GetCheckPath()); }

std::string DiskHelper::GetCheckPath() { return engine::Application::PersistentDataPath(); }

int32_t DiskHelper::CheckPath(const std::string& path) {
  std::error_code ec;
  // Made absolute so that climbing parent by parent can end at the root; a relative "saves" would
  // run out at "".
  std::filesystem::path probe = std::filesystem::absolute(path, ec);
  if (ec) probe = path;
  for (;;) {
    struct statvfs stats {};
    if (::statvfs(probe.c_str(), &stats) == 0)
      return ToMebibytes(static_cast<uint64_t>(stats.f_bavail) * static_cast<uint64_t>(stats.f_frsize));
    // Only a missing path moves the probe up. Another error ends the search, as does the root,
    // which is its own parent.
    if (errno != ENOENT || probe == probe.parent_path()) {
      engine::Log::Error(
          engine::Tagged("DiskHelper", "cannot measure " + probe.string() + ": " + std::strerror(errno)));
      return 0;
    }
    probe = probe.parent_path();
  }
}

int32_t DiskHelper::ToMebibytes(uint64_t bytes) {
  // 1,572,864 bytes give 1.
  const uint64_t mebibytes = bytes / 1'048'576;
  return mebibytes > static_cast<uint64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(mebibytes);
}
