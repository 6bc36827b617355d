/*
 * Packs byte strings into zip archives in memory with CreateZip, then reads them back either as a
 * list of named entries or as files below a destination folder. Each test works in a temporary
 * folder of its own, which the fixture empties before the test and deletes after it. The tests on
 * damaged or climbing entries also capture the log, because a call reports those there as well as
 * through its result.
 */
#include "foundation/zip_helper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

class ZipHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep test binaries running side by side out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("mossfold_zip_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

std::vector<std::string> Names(const std::vector<ZipHelper::MemoryFile>& files) {
  std::vector<std::string> names;
  for (const auto& f : files) names.push_back(f.name);
  return names;
}

TEST_F(ZipHelperTest, MemoryRoundTripKeepsOrderNamesAndBytes) {
  std::string big(100000, 'a');
  // The explicit length of 3 keeps the zero byte, where a plain literal would end after \x01. The
  // second name mixes separators and has to come back with forward slashes.
  std::vector<ZipHelper::MemoryFile> items = {
      {"R:/save/filePrefs_int.dat", std::string("\x01\x00\x02", 3)},
      {"R:/save/ObjectSerializeDatas\\P004", big},
      {"R:/save/empty.txt", ""},
  };
  std::optional<std::string> archive = ZipHelper::CreateZip("R:/save/", items);
  ASSERT_TRUE(archive);
  // 100000 equal bytes must shrink below 10000, which an archive that merely stores them could not
  // reach.
  EXPECT_LT(archive->size(), big.size() / 10);  // deflated
  std::optional<std::vector<ZipHelper::MemoryFile>> back = ZipHelper::UnzipStream(*archive);
  ASSERT_TRUE(back);
  EXPECT_EQ(Names(*back), (std::vector<std::string>{"filePrefs_int.dat", "ObjectSerializeDatas/P004", "empty.txt"}));
  EXPECT_EQ((*back)[0].data, items[0].data);
  EXPECT_EQ((*back)[1].data, big);
  EXPECT_EQ((*back)[2].data, "");
}

// The root is cut off as plain text, so what follows "C:\root" keeps its separator and the entry
// name starts with a slash.
TEST_F(ZipHelperTest, RootPathWithoutTrailingSeparatorLeavesALeadingSlash) {
  std::optional<std::string> archive = ZipHelper::CreateZip("C:\\root", {{"C:\\root\\sub\\file.txt", "x"}});
  ASSERT_TRUE(archive);
  EXPECT_EQ(ZipHelper::rootPath, "C:\\root");
  EXPECT_EQ(Names(*ZipHelper::UnzipStream(*archive)), std::vector<std::string>{"/sub/file.txt"});
}

TEST_F(ZipHelperTest, UnpacksIntoSubFoldersOfTheDestination) {
  std::optional<std::string> archive =
      ZipHelper::CreateZip("", {{"a.txt", "A"}, {"deep/er/b.txt", "B"}, {"/lead/c.txt", "C"}});
  ASSERT_TRUE(archive);
  fs::path dest = root_ / "out";
  ASSERT_TRUE(ZipHelper::UnzipStream(*archive, dest));
  EXPECT_EQ(engine::ReadFile(dest / "a.txt"), "A");
  EXPECT_EQ(engine::ReadFile(dest / "deep/er/b.txt"), "B");
  // Joining a path with "/lead/c.txt" as it stands would discard dest, so this holds only if the
  // leading slash is dropped first.
  EXPECT_EQ(engine::ReadFile(dest / "lead/c.txt"), "C");

  fs::path file = root_ / "archive.zip";
  ASSERT_TRUE(engine::WriteFileAtomic(file, *archive));
  ASSERT_TRUE(ZipHelper::UnzipFile(file, root_ / "again"));
  EXPECT_EQ(engine::ReadFile(root_ / "again/deep/er/b.txt"), "B");
}

// The second name goes down one folder and up two, so it ends one level above dest like the
// others. A skipped entry costs one warning and does not fail the call.
TEST_F(ZipHelperTest, EntriesClimbingOutOfTheDestinationAreSkipped) {
  std::optional<std::string> archive = ZipHelper::CreateZip(
      "", {{"../escaped.txt", "bad"}, {"ok/../../escaped2.txt", "bad"}, {"..\\escaped3.txt", "bad"}, {"kept.txt", "ok"}});
  ASSERT_TRUE(archive);
  fs::path dest = root_ / "dest";
  engine::LogCapture log;
  ASSERT_TRUE(ZipHelper::UnzipStream(*archive, dest));
  EXPECT_EQ(engine::ReadFile(dest / "kept.txt"), "ok");
  EXPECT_FALSE(fs::exists(root_ / "escaped.txt"));
  EXPECT_FALSE(fs::exists(root_ / "escaped2.txt"));
  EXPECT_FALSE(fs::exists(root_ / "escaped3.txt"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
  // The in-memory form hands names out unchanged; they are not used as paths there.
  EXPECT_EQ(ZipHelper::UnzipStream(*archive)->size(), 4u);
}

TEST_F(ZipHelperTest, DamagedArchivesAreLoggedErrors) {
  engine::LogCapture log;
  EXPECT_EQ(ZipHelper::UnzipStream(std::string_view("PK\x03\x04 not really a zip")), std::nullopt);
  EXPECT_FALSE(ZipHelper::UnzipStream("garbage", root_ / "x"));
  EXPECT_FALSE(ZipHelper::UnzipFile(root_ / "missing.zip", root_ / "y"));
  std::string archive = *ZipHelper::CreateZip("", {{"a.txt", std::string(5000, 'z')}});
  // XOR with a non-zero value is certain to change the byte.
  archive[archive.size() / 3] ^= 0x55;  // inside the compressed data
  EXPECT_EQ(ZipHelper::UnzipStream(archive), std::nullopt);
  // Four calls fail above. A lower bound is used because one failure may log more than one line.
  EXPECT_GE(log.Count(engine::LogLevel::Error), 4);
}

}  // namespace
