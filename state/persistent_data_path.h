#pragma once
// The writable folder of the application's own data, where the archive root lives and whose
// volume the free-space probe measures. The launcher sets it at start-up; tests point it at a
// temporary folder.

#include <string>

class PersistentDataPath {
 public:
  // The folder, without a trailing "/"; "persistent" (relative to the working folder) until set.
  static const std::string& Get();
  static void Set(std::string path);
};
