/*
 * Answers memory queries from the installed source, or from a built-in system source when none is
 * installed. The system source reads the kernel's page counts and gives 0 when a count cannot be
 * read.
 */
#include "engine/core/memory_stats.h"

#include <unistd.h>

#include <fstream>

namespace engine {

namespace {

// Returns the pointer by reference, so SetSource can assign through it.
const MemorySource*& Installed() {
  static const MemorySource* source = nullptr;
  return source;
}

const MemorySource& Source() {
  static const SystemMemorySource system;
  const MemorySource* installed = Installed();
  return installed ? *installed : system;
}

int64_t PageSize() {
  long size = sysconf(_SC_PAGESIZE);
  // sysconf gives -1 on failure; 4096 then stands in.
  return size > 0 ? size : 4096;
}

}  // namespace

int64_t SystemMemorySource::TotalReservedMemory() const {
  // statm: total program size, then the resident set, both in pages.
  std::ifstream statm("/proc/self/statm");
  int64_t totalPages = 0;
  int64_t residentPages = 0;
  if (!(statm >> totalPages >> residentPages)) return 0;
  return residentPages * PageSize();
}

int64_t SystemMemorySource::SystemMemorySizeMb() const {
  long pages = sysconf(_SC_PHYS_PAGES);
  if (pages <= 0) return 0;
  // Widened before multiplying, and divided last to keep precision: 2097152 pages of 4096 bytes
  // give 8192.
  return static_cast<int64_t>(pages) * PageSize() / (1024 * 1024);
}

void MemoryStats::SetSource(const MemorySource* source) { Installed() = source; }

int64_t MemoryStats::TotalReservedMemory() { return Source().TotalReservedMemory(); }
int64_t MemoryStats::TextureMemory() { return Source().TextureMemory(); }
int64_t MemoryStats::SystemMemorySizeMb() { return Source().SystemMemorySizeMb(); }

}  // namespace engine
