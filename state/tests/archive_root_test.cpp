#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/testing/test_host.h"
#include "state/archive_data_setting.h"
#include "state/archive_manager.h"
#include "state/archive_path_provider.h"

namespace fs = std::filesystem;

namespace {

class ArchiveRootTest : public ::testing::Test {
 protected:
  ArchiveRootTest() { ArchiveManager::ResetRootPath(); }
  ~ArchiveRootTest() override { ArchiveManager::ResetRootPath(); }
  std::string Data() const { return host.Paths().persistentDataPath; }
  engine::testing::TestHost host;
};

}  // namespace

TEST_F(ArchiveRootTest, ANewSettingsAssetHoldsTheDefaults) {
  const ArchiveDataSetting& s = ArchiveDataSetting::Get();
  EXPECT_EQ(s.archiveRoot, "game");
  EXPECT_EQ(s.dataType, DataType::binary);
  EXPECT_EQ(s.gameId, 0);
  EXPECT_TRUE(s.uploadUrl.empty() && s.downloadUrl.empty() && s.pw.empty() && s.iv.empty());
  EXPECT_TRUE(s.modelInfos.empty());
  EXPECT_EQ(ArchiveManager::RootPath(), Data() + "/game/");
}

TEST_F(ArchiveRootTest, TheAssetIsTheResourceOfItsNameLoadedOnce) {
  host.WriteResource("ArchiveDataSetting.json", R"({"archiveRoot": "saves", "gameId": 12, "dataType": 0})");
  ArchiveDataSetting& first = ArchiveDataSetting::Get();
  EXPECT_EQ(first.gameId, 12);
  EXPECT_EQ(first.dataType, DataType::json);
  EXPECT_EQ(&ArchiveDataSetting::Get(), &first);
  EXPECT_EQ(ArchiveManager::RootPath(), Data() + "/saves/");
  engine::Resources::UnloadAll();
  EXPECT_EQ(ArchiveDataSetting::Get().gameId, 12) << "loaded again once the cached one is gone";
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
  host.WriteResource("ArchiveDataSetting.json", R"({"archiveRoot": "../up"})");
  engine::LogCapture capture;
  EXPECT_EQ(ArchiveManager::RootPath(), Data() + "/game/");
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

TEST(DataType, NamesItsValues) {
  EXPECT_EQ(DataTypeName(DataType::json), "json");
  EXPECT_EQ(DataTypeName(DataType::binary), "binary");
  EXPECT_FALSE(DataTypeName(static_cast<DataType>(5)));
  EXPECT_EQ(ParseDataType("binary"), DataType::binary);
  EXPECT_FALSE(ParseDataType("Binary"));
}
