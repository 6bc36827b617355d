#pragma once
// The one libzip wrapper: reads and writes whole zip archives held in memory. Every archive the
// game reads (bundles, manifests, cloud archives) goes through Read, which holds the one limit on
// how many bytes an archive may inflate to.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ZipArchive {
 public:
  // The most bytes the entries of one archive may inflate to, together. Checked against the sizes
  // the archive declares before anything is allocated, and against the bytes actually inflated.
  static constexpr uint64_t kMaxInflatedBytes = uint64_t{256} << 20;

  struct Entry {
    std::string name;  // as stored; a folder entry ends with "/"
    std::string data;
    bool IsFolder() const { return !name.empty() && name.back() == '/'; }
  };
  struct Contents {
    std::string comment;
    std::vector<Entry> entries;  // in stored order
  };

  // The comment and every entry. None when the archive is damaged, an entry does not inflate to
  // its declared size, or the entries would inflate past kMaxInflatedBytes; the error is logged
  // as "<logPrefix>reason".
  static std::optional<Contents> Read(std::string_view archive, std::string_view logPrefix);

  struct NewEntry {
    std::string_view name;
    std::string_view data;
  };
  struct WriteOptions {
    std::string_view comment = {};
    std::optional<int> deflateLevel = {};  // none: libzip's default method
    std::optional<std::time_t> modified = {};
    // Every entry stamped 1980-01-01 00:00, the first time a zip entry can hold.
    bool fixedTimeStamp = false;
  };
  // The archive of the entries in order; an empty list gives a valid empty archive. None (logged
  // with the prefix) when libzip refuses an entry or cannot finish the archive.
  static std::optional<std::string> Write(const std::vector<NewEntry>& entries, const WriteOptions& options,
                                          std::string_view logPrefix);
};
