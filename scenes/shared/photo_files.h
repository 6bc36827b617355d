#pragma once
// The photo toys' picture files: one PNG a photo in a writable folder, named by a key, the local
// date and time of the shot in ticks of 100 ns since the start of the year 1. Two shots within
// one tick (or under a stopped clock) get two keys: a key already on disk, or handed out and not
// yet written, grows by one tick. A picture is written atomically; a failed save reports so and
// leaves no file behind.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace engine {
class Behaviour;
class Texture2D;
}  // namespace engine

class PhotoFiles {
 public:
  // The ticks of 1970-01-01 00:00:00.
  static constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;

  // The local date and time now (the engine's wall clock in the device's time zone) in ticks.
  static int64_t LocalTicksNow();
  // The writable folder of that name, ending in "/"; empty when it cannot be had.
  static std::string FolderPath(const std::string& folder);
  // "<folder>/<key>.png" with a single "/" between them.
  static std::string FilePath(const std::string& folderPath, const std::string& key);
  // A key no file of the folder has and no running save holds, from `ticks` up.
  static std::string FreeKey(const std::string& folderPath, int64_t ticks);

  // Writes the picture as a new photo of the folder. `key` receives the photo's key once the file
  // is written, and stays empty (logged) when there is no picture or folder or the write failed.
  static engine::Routine Save(engine::Behaviour& host, engine::Texture2D* picture, std::string folderPath,
                              std::shared_ptr<std::string> key);
};
