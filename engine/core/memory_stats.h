#pragma once
// The process's memory figures as the game reads them: what the engine has reserved, what its
// textures take and how much memory the device has. A platform source supplies them (on Linux
// from /proc/self/statm and the page count); tests install their own.

#include <cstdint>

namespace engine {

class MemorySource {
 public:
  virtual ~MemorySource() = default;
  // Bytes the process holds from the system.
  virtual int64_t TotalReservedMemory() const = 0;
  // Bytes of texture memory kept outside the reserved figure.
  virtual int64_t TextureMemory() const = 0;
  // The device's memory size in megabytes.
  virtual int64_t SystemMemorySizeMb() const = 0;
};

// The figures of the running process. The reserved figure is the resident set; textures uploaded
// to a GPU driver that lives in the process are part of it, so they count as 0 here.
class SystemMemorySource : public MemorySource {
 public:
  int64_t TotalReservedMemory() const override;
  int64_t TextureMemory() const override { return 0; }
  int64_t SystemMemorySizeMb() const override;
};

class MemoryStats {
 public:
  // The source every figure reads; the system's until another is installed. The engine does not
  // own an installed source; pass nullptr to go back to the system's.
  static void SetSource(const MemorySource* source);

  static int64_t TotalReservedMemory();
  static int64_t TextureMemory();
  static int64_t SystemMemorySizeMb();
};

}  // namespace engine
