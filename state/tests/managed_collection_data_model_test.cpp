/*
 * Checks how a collection of keyed items goes to disk and to bytes and back. Each test gets a
 * temporary data folder and a model made ready by OnInit; items enter the in-memory collection
 * through Put and reach the folder when Save is called. Loading is checked with a second model, so
 * that nothing can be answered from the first one's memory.
 */
#include "state/managed_collection_data_model.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "state/archive_data_setting.h"

namespace fs = std::filesystem;

namespace {

struct Sticker {
  // The folder name comes from this name with an "s" added: "Sticker" gives "Stickers".
  static constexpr std::string_view kSerializeTypeName = "Sticker";
  static constexpr std::string_view kNrbfTypeName = "Sticker";
  std::string picture;
  int32_t count = 0;
  template <class V>
  void VisitFields(V& v) {
    v("picture", picture);
    v("count", count);
  }
  bool operator==(const Sticker&) const = default;
};

class StickerModel : public ManagedCollectionDataModel<Sticker> {};

class ManagedCollectionTest : public ::testing::Test {
 protected:
  // The archive root is static state, so it is reset before OnInit and again after the test;
  // otherwise one test's folder could carry over into the next.
  void SetUp() override {
    ArchiveManager::ResetRootPath();
    model.OnInit();
  }
  void TearDown() override { ArchiveManager::ResetRootPath(); }

  void Put(const std::string& key, Sticker s) {
    model.collectionSerializer.Set(key, std::make_shared<Sticker>(s));
  }

  engine::testing::TestHost host;
  // Must stay below host, because members are initialised in the order they are declared.
  fs::path folder = host.Paths().persistentDataPath;
  StickerModel model;
};

}  // namespace

TEST_F(ManagedCollectionTest, ItemsLiveInAFolderNamedAfterTheirType) {
  EXPECT_EQ(model.GetSerializeTypeName(), "Sticker");
  EXPECT_EQ(model.GetSaveFolder(), folder.string() + "/game/Stickers/");
  EXPECT_EQ(model.GetSavePath("star"), folder.string() + "/game/Stickers/star.dat");
  fs::remove_all(folder / "game");
  EXPECT_TRUE(fs::is_directory(model.GetSaveFolder())) << "created again after it was deleted";
}

TEST_F(ManagedCollectionTest, SaveWritesEachItemWholeAndLoadsBack) {
  Put("star", {"star.png", 2});
  Put("moon", {"moon.png", 1});
  ASSERT_TRUE(model.Save());
  std::vector<std::string> paths = model.filePaths();
  // Sorted so that the check does not depend on the order in which the paths are listed.
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{model.GetSavePath("moon"), model.GetSavePath("star")}));

  StickerModel other;
  other.OnInit();
  ASSERT_TRUE(other.FromBytes("star", *engine::ReadFile(model.GetSavePath("star"))));
  EXPECT_EQ(*other.collectionSerializer.Find("star")->get(), (Sticker{"star.png", 2}));
}

TEST_F(ManagedCollectionTest, SavingANameWithoutAnItemLeavesTheFolderUntouched) {
  Put("star", {"star.png", 2});
  // Saving an unknown key counts as success, although no file is written.
  EXPECT_TRUE(model.Save("moon"));
  EXPECT_TRUE(model.filePaths().empty());
  EXPECT_TRUE(model.Save("star"));
  EXPECT_EQ(model.filePaths(), std::vector<std::string>{model.GetSavePath("star")});
}

TEST_F(ManagedCollectionTest, PairsRoundTripInMapOrderAndReplaceByKey) {
  EXPECT_TRUE(model.ToBytes()->empty());
  Put("b", {"b.png", 1});
  Put("a", {"a.png", 2});
  std::optional<std::vector<KeyBytes>> pairs = model.ToBytes();
  ASSERT_TRUE(pairs);
  ASSERT_EQ(pairs->size(), 2u);
  // Pairs come in the order of insertion, not of the alphabet: "b" was put first.
  EXPECT_EQ((*pairs)[0].first, "b");
  EXPECT_EQ((*pairs)[1].first, "a");

  StickerModel other;
  other.OnInit();
  // The old "a" is replaced and "b" is added, so two items remain.
  other.collectionSerializer.Set("a", std::make_shared<Sticker>(Sticker{"old.png", 9}));
  ASSERT_TRUE(other.FromBytes(*pairs));
  EXPECT_EQ(other.collectionSerializer.size(), 2u);
  EXPECT_EQ(*other.collectionSerializer.Find("a")->get(), (Sticker{"a.png", 2}));
}

TEST_F(ManagedCollectionTest, BadBytesAndNamesOutsideTheFolderAreRefused) {
  engine::LogCapture capture;
  EXPECT_FALSE(model.FromBytes("star", "not a stream"));
  for (const char* key : {"../star", "a/b", ".."}) EXPECT_FALSE(model.FromBytes(key, "")) << key;
  EXPECT_TRUE(model.collectionSerializer.empty());
  // One error at least for the undecodable bytes and one for each of the three refused keys.
  EXPECT_GE(capture.Count(engine::LogLevel::Error), 4);
}

TEST_F(ManagedCollectionTest, ALoadOfPairsStopsAtTheFirstBadOne) {
  Put("x", {"x.png", 1});
  const std::string good = model.ToBytes()->front().second;
  StickerModel other;
  other.OnInit();
  engine::LogCapture capture;
  // Pairs are taken one by one without rollback: "first" stays loaded, "bad" ends the load and
  // "last" is not reached.
  EXPECT_FALSE(other.FromBytes(std::vector<KeyBytes>{{"first", good}, {"bad", "xx"}, {"last", good}}));
  EXPECT_TRUE(other.collectionSerializer.Contains("first"));
  EXPECT_FALSE(other.collectionSerializer.Contains("last"));
}

TEST_F(ManagedCollectionTest, HasNoTextForm) {
  Put("star", {"star.png", 2});
  EXPECT_FALSE(model.ToJson());
  // Reading text is ignored: the item put before stays the only one.
  model.FromJson("star", "{}");
  EXPECT_EQ(model.collectionSerializer.size(), 1u);
}
