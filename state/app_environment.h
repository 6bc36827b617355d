#pragma once
// What the game takes from the application it runs in: the writable folder of its own data (where
// the archive root lives and whose volume the free-space probe measures) and the application's
// version text. The launcher sets both at start-up; tests set them too.

#include <string>

class AppEnvironment {
 public:
  // Without a trailing "/"; "persistent" (relative to the working folder) until set.
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // Empty until set.
  static const std::string& version();
  static void SetVersion(std::string version);
};
