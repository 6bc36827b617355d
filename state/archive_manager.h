#pragma once
// The archive system: owns the archive root, the one folder under which the game keeps its own
// files.

#include <string>

class ArchiveManager {
 public:
  // The persistent data path + "/" + the settings' archiveRoot + "/", fixed by its first use for
  // the whole run; the folder is created (with its parents) on every use when it is missing.
  static const std::string& RootPath();
  // Forgets the root so the next use computes it again from the settings (a new run, in tests).
  static void ResetRootPath();
};
