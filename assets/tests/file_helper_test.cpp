/*
 * Runs FileHelper on real files in the system's temporary folder, covering reading, sizes,
 * checksums, path text, deletion and copying. Each test works in its own folder, cleared at the
 * start and removed at the end. A missing file is checked through the returned value, and for
 * reads also through the captured log.
 */
#include "assets/file_helper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;
using AssetBundleBrowser::FileHelper;

TEST(FileHelper, ReadsFilesAndAddressesAndLogsMissingOnes) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("mossfold_filehelper_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // The folder a does not exist yet, so the write has to create it.
  ASSERT_TRUE(FileHelper::WriteTextToFile((dir / "a" / "settingasset.json").string(), "{\"x\":1}"));
  EXPECT_EQ(FileHelper::ReadFileAllText((dir / "a" / "settingasset.json").string()), "{\"x\":1}");
  EXPECT_EQ(FileHelper::ReadFileAllText("file://" + (dir / "a" / "settingasset.json").string()), "{\"x\":1}");
  engine::LogCapture capture;
  EXPECT_EQ(FileHelper::ReadFileAllText((dir / "none.json").string()), "");
  EXPECT_TRUE(capture.Contains("File not exist at: " + (dir / "none.json").string()));
  EXPECT_EQ(FileHelper::GetFileSize((dir / "a" / "settingasset.json").string()), 7);
  // The one file, 7 bytes long, lies a level down, so the total must include subfolders.
  EXPECT_EQ(FileHelper::GetAllFileSize(dir.string()), 7);
  EXPECT_EQ(FileHelper::GetFileCrc((dir / "a" / "settingasset.json").string()), 0x3BEB595Cu);
  EXPECT_EQ(FileHelper::CreateFileName("p/", 7, ".png", 3), "p/007.png");
  EXPECT_EQ(FileHelper::GetPathWithoutExtension("a/b/c.png"), "a/b/c");
  FileHelper::DeleteAllChild(dir.string());
  // The children go but the folder itself stays.
  EXPECT_TRUE(fs::is_empty(dir));
  fs::remove_all(dir);
}

TEST(FileHelper, CopyFileCreatesTheFolderAndOverwritesOnlyWhenAsked) {
  fs::path dir = fs::temp_directory_path() / ("mossfold_filehelper_copy_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "src.bin", "new"));
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "old" / "dest.bin", "old"));
  engine::LogCapture capture;
  const std::string src = (dir / "src.bin").string();
  EXPECT_TRUE(FileHelper::CopyFile(src, (dir / "made" / "here" / "dest.bin").string(), false));
  EXPECT_EQ(engine::ReadFile(dir / "made" / "here" / "dest.bin"), "new");
  // A refused overwrite reports false and leaves the old content whole.
  EXPECT_FALSE(FileHelper::CopyFile(src, (dir / "old" / "dest.bin").string(), false));
  EXPECT_EQ(engine::ReadFile(dir / "old" / "dest.bin"), "old");
  EXPECT_TRUE(FileHelper::CopyFile(src, (dir / "old" / "dest.bin").string(), true));
  EXPECT_EQ(engine::ReadFile(dir / "old" / "dest.bin"), "new");
  EXPECT_FALSE(FileHelper::CopyFile((dir / "none").string(), (dir / "x").string(), true));
  EXPECT_FALSE(fs::exists(dir / "x"));
  fs::remove_all(dir);
}
