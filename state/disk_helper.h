#pragma once
// The free space of the volume that holds the persistent data path, in whole MiB.

#include <cstdint>
#include <string>

class DiskHelper {
 public:
  static int32_t CheckAvailableSpace();
  // The free space of the volume of GetCheckPath (0 and an error log when it cannot be measured).
  static int32_t Check();
  // The persistent data path.
  static std::string GetCheckPath();
  // The free space of the volume holding `path`, or of its nearest existing parent folder when
  // the path does not exist yet.
  static int32_t CheckPath(const std::string& path);
  // Whole MiB, the fraction dropped; sizes past the 32-bit range read as its largest value.
  static int32_t ToMebibytes(uint64_t bytes);
};
