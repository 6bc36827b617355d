#include <gtest/gtest.h>

#include <climits>

#include "engine/testing/test_host.h"
#include "state/disk_helper.h"
#include "state/disk_utility.h"
#include "state/tests/test_folder.h"

TEST(DiskHelper, MeasuresWholeMebibytes) {
  struct Case {
    uint64_t bytes;
    int32_t mebibytes;
  };
  const Case cases[] = {
      {524'288'000, 500}, {314'572'799, 299},      {314'572'800, 300}, {0, 0},
      {1'048'575, 0},     {UINT64_MAX, INT32_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(DiskHelper::ToMebibytes(c.bytes), c.mebibytes) << c.bytes;
}

TEST(DiskHelper, MeasuresTheVolumeOfAPathNotCreatedYet) {
  const auto folder = FreshTestFolder();
  const int32_t existing = DiskHelper::CheckPath(folder.string());
  EXPECT_GT(existing, 0);
  // The volume is shared with whatever else runs; a missing folder is measured on its parent's
  // volume, which is the same one.
  EXPECT_GT(DiskHelper::CheckPath((folder / "not" / "yet").string()), 0);
}

TEST(DiskUtility, KeepsTheLastMeasure) {
  engine::testing::TestHost host;
  EXPECT_EQ(DiskHelper::GetCheckPath(), host.Paths().persistentDataPath);
  DiskUtility disk;
  EXPECT_EQ(disk.availableSpace(), -2147483647);
  const int32_t measured = disk.CheckAvailableSpace();
  EXPECT_EQ(disk.availableSpace(), measured);
  EXPECT_GT(measured, 0);
}
