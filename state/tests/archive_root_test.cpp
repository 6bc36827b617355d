#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "state/app_environment.h"
#include "state/archive_data_setting.h"
#include "state/archive_manager.h"
#include "state/archive_path_provider.h"
#include "state/tests/test_folder.h"

namespace fs = std::filesystem;

namespace {

class ArchiveRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppEnvironment::SetPersistentDataPath(folder.string());
    ArchiveDataSetting::SetSource(nullptr);
    ArchiveManager::ResetRootPath();
  }
  void TearDown() override {
    ArchiveDataSetting::SetSource(nullptr);
    ArchiveManager::ResetRootPath();
  }
  fs::path folder = FreshTestFolder();
};

}  // namespace

TEST_F(ArchiveRootTest, ANewSettingsAssetHoldsTheDefaults) {
  const ArchiveDataSetting& s = ArchiveDataSetting::Get();
  EXPECT_EQ(s.archiveRoot, "game");
  EXPECT_EQ(s.dataType, DataType::binary);
  EXPECT_EQ(s.gameId, 0);
  EXPECT_TRUE(s.uploadUrl.empty() && s.downloadUrl.empty() && s.pw.empty() && s.iv.empty());
  EXPECT_EQ(ArchiveManager::RootPath(), folder.string() + "/game/");
}

TEST_F(ArchiveRootTest, TheAssetIsLoadedOnceByItsResourceName) {
  int loads = 0;
  ArchiveDataSetting::SetSource([&](std::string_view name) -> std::optional<std::string> {
    ++loads;
    if (name != "ArchiveDataSetting") return std::nullopt;
    return R"({"archiveRoot": "saves", "gameId": 12, "dataType": 0})";
  });
  EXPECT_EQ(ArchiveDataSetting::Get().gameId, 12);
  EXPECT_EQ(ArchiveDataSetting::Get().dataType, DataType::json);
  EXPECT_EQ(ArchiveManager::RootPath(), folder.string() + "/saves/");
  EXPECT_EQ(loads, 1);
}

TEST_F(ArchiveRootTest, TheRootIsFixedByItsFirstUseAndCreatedAgainWhenDeleted) {
  const std::string root = ArchiveManager::RootPath();
  EXPECT_TRUE(fs::is_directory(root));
  ArchiveDataSetting::Get().archiveRoot = "other";
  fs::remove_all(root);
  EXPECT_EQ(ArchiveManager::RootPath(), root);
  EXPECT_TRUE(fs::is_directory(root));
  ArchivePathProvider provider;
  EXPECT_EQ(provider.GetSavePath(), root);
  EXPECT_EQ(provider.GetLoadPath(), root);
}

TEST_F(ArchiveRootTest, ARootNameThatLeavesTheDataFolderIsRefused) {
  ArchiveDataSetting::SetSource(
      [](std::string_view) { return std::optional<std::string>(R"({"archiveRoot": "../up"})"); });
  engine::LogCapture capture;
  EXPECT_EQ(ArchiveManager::RootPath(), folder.string() + "/game/");
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

TEST(DataType, NamesItsValues) {
  EXPECT_EQ(DataTypeName(DataType::json), "json");
  EXPECT_EQ(DataTypeName(DataType::binary), "binary");
  EXPECT_FALSE(DataTypeName(static_cast<DataType>(5)));
  EXPECT_EQ(ParseDataType("binary"), DataType::binary);
  EXPECT_FALSE(ParseDataType("Binary"));
}
