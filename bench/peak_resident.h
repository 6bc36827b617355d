#pragma once
// The process's peak resident memory, for the benchmarks' memory counters.

#include <cstdint>
#include <fstream>
#include <string>

namespace bench {

// The peak resident memory since the start or the last reset, in bytes.
inline int64_t PeakResident() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      int64_t kb = 0;
      status >> kb;
      return kb * 1024;
    }
    status.ignore(1 << 10, '\n');
  }
  return 0;
}

// Starts the peak over from the memory resident now.
inline void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
