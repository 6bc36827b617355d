#include "engine/core/memory_stats.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class FixedSource : public engine::MemorySource {
 public:
  int64_t TotalReservedMemory() const override { return 300; }
  int64_t TextureMemory() const override { return 20; }
  int64_t SystemMemorySizeMb() const override { return 4096; }
};

TEST(MemoryStats, SystemFiguresAreThoseOfTheLiveProcess) {
  int64_t before = engine::MemoryStats::TotalReservedMemory();
  ASSERT_GT(before, 0);
  EXPECT_GT(engine::MemoryStats::SystemMemorySizeMb(), 0);
  EXPECT_LT(before / (1024 * 1024), engine::MemoryStats::SystemMemorySizeMb());

  // Touching 64 MB of fresh memory shows in the resident figure.
  constexpr size_t kBytes = 64u << 20;
  auto block = std::make_unique<char[]>(kBytes);
  // Written through volatile: a block that is never read may otherwise not be allocated at all.
  volatile char* pages = block.get();
  for (size_t i = 0; i < kBytes; i += 4096) pages[i] = 1;
  EXPECT_GE(engine::MemoryStats::TotalReservedMemory() - before, static_cast<int64_t>(kBytes / 2));
}

TEST(MemoryStats, AnInstalledSourceAnswersUntilRemoved) {
  FixedSource fixed;
  engine::MemoryStats::SetSource(&fixed);
  EXPECT_EQ(engine::MemoryStats::TotalReservedMemory(), 300);
  EXPECT_EQ(engine::MemoryStats::TextureMemory(), 20);
  EXPECT_EQ(engine::MemoryStats::SystemMemorySizeMb(), 4096);
  engine::MemoryStats::SetSource(nullptr);
  EXPECT_NE(engine::MemoryStats::TotalReservedMemory(), 300);
}

}  // namespace
