/*
 * Exercises keyed record files end to end on a real file in the test host's data folder.
 * FlatBufferHelper saves, loads and deletes entries by key, while Read and Keys decode the same
 * file without its load functions, so a test sees what was really stored. States that the helper's
 * own calls do not produce, such as doubled keys or ids, are built as a RootDataT and written
 * straight to disk. The last tests cover how SaveSetting resolves and copies paths.
 */
#include "state/flat_buffer_helper.h"

#include <gtest/gtest.h>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"

namespace {

using Sandbox::RootDataT;
using Strings = std::vector<std::string>;

Sandbox::SandboxObjectDataPtr Rec(const std::string& id) {
  auto r = std::make_shared<Sandbox::SandboxObjectDataT>();
  r->ObjectId = id;
  r->Path = "Toys/Ball.prefab";
  return r;
}

class KeyedFileTest : public ::testing::Test {
 protected:
  // Relative, so FullPath puts it under the persistent data folder.
  const std::string path = "ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes";
  // Gives null when the file cannot be read.
  std::shared_ptr<RootDataT> Read() {
    SaveSetting s;
    s.path = path;
    std::optional<std::string> bytes = engine::ReadFile(s.FullPath());
    return bytes ? RootDataT::DeserializeFromBinary(*bytes) : nullptr;
  }
  // Lists the keys in file order, with "<null>" for an entry that has no key. The root is used
  // unchecked, so the file must exist before this is called.
  Strings Keys() {
    Strings keys;
    std::shared_ptr<RootDataT> root = Read();
    for (const auto& list : *root->SandboxObjectDataList) keys.push_back(list->Key.value_or("<null>"));
    return keys;
  }
  engine::testing::TestHost host;
};

TEST_F(KeyedFileTest, SavingAKeyedListLeavesItAloneAndKeepsTheForeignList) {
  FlatBufferHelper::RecordMap first{{"a_P102_0", Rec("a_P102_0")}};
  ASSERT_TRUE(FlatBufferHelper::SaveRecords("Other", first, path));
  Strings foreign{"x_P103_0"};
  ASSERT_TRUE(FlatBufferHelper::SaveForeignObjectList(&foreign, path));
  FlatBufferHelper::RecordMap second{{"b_P102_1", Rec("b_P102_1")}, {"c_P102_2", Rec("c_P102_2")}};
  ASSERT_TRUE(FlatBufferHelper::SaveRecords("ObjectSerializeDatasDict", second, path));

  // The "Other" entry is gone: a save leaves its own key as the sole entry. The foreign list sits
  // in the same file and has to survive that.
  EXPECT_EQ(Keys(), Strings{"ObjectSerializeDatasDict"});
  EXPECT_EQ(*FlatBufferHelper::LoadForeignObjectList(path), foreign);
  std::optional<FlatBufferHelper::RecordMap> loaded = FlatBufferHelper::LoadRecords("ObjectSerializeDatasDict", path);
  ASSERT_TRUE(loaded);
  Strings ids;
  for (const auto& [id, record] : *loaded) ids.push_back(id);
  EXPECT_EQ(ids, (Strings{"b_P102_1", "c_P102_2"})) << "in file order";
  EXPECT_FALSE(FlatBufferHelper::LoadRecords("Other", path)) << "a key no entry has";
}

TEST_F(KeyedFileTest, DeletingAKeyMakesAnEmptyEntryOnAMissingFileAndRemovesTheFirstOtherwise) {
  ASSERT_TRUE(FlatBufferHelper::DeleteKey("Dict", path));
  EXPECT_EQ(Keys(), Strings{"Dict"});
  // The optional is filled and holds an empty map, which differs from the empty optional given for
  // an unknown key.
  EXPECT_TRUE(FlatBufferHelper::LoadRecords("Dict", path)->empty());

  // Two entries of one key and another: only the first of the key goes.
  auto root = Read();
  // The file already holds the empty "Dict" made above, so the keys become Dict, Dict, Keep.
  // Deleting one Dict leaves Dict, Keep.
  for (const char* key : {"Dict", "Keep"}) {
    auto list = std::make_shared<Sandbox::SandboxObjectDataListT>();
    list->Key = key;
    list->SandboxObjects = Sandbox::MakeList<Sandbox::SandboxObjectDataPtr>();
    root->SandboxObjectDataList->push_back(list);
  }
  SaveSetting s;
  s.path = path;
  // Written directly, because SaveRecords takes one key and leaves one entry, so it cannot produce
  // a doubled key.
  ASSERT_TRUE(engine::WriteFileAtomic(s.FullPath(), *RootDataT::SerializeToBinary(*root)));
  ASSERT_TRUE(FlatBufferHelper::DeleteKey("Dict", path));
  EXPECT_EQ(Keys(), (Strings{"Dict", "Keep"}));
}

TEST_F(KeyedFileTest, AnEntryWithTwoRecordsOfOneIdOrAFileThatIsNotThereGivesNone) {
  EXPECT_FALSE(FlatBufferHelper::LoadRecords("Dict", path));
  EXPECT_FALSE(FlatBufferHelper::LoadForeignObjectList(path));
  auto root = std::make_shared<RootDataT>();
  auto list = std::make_shared<Sandbox::SandboxObjectDataListT>();
  list->Key = "Dict";
  // The repeated id makes the whole entry unreadable; the load does not fall back to the first of
  // the two records.
  list->SandboxObjects = Sandbox::MakeList<Sandbox::SandboxObjectDataPtr>({Rec("a_P102_0"), Rec("a_P102_0")});
  root->SandboxObjectDataList = Sandbox::MakeList<Sandbox::SandboxObjectDataListPtr>({list});
  SaveSetting s;
  s.path = path;
  ASSERT_TRUE(engine::WriteFileAtomic(s.FullPath(), *RootDataT::SerializeToBinary(*root)));
  EXPECT_FALSE(FlatBufferHelper::LoadRecords("Dict", path));
}

TEST_F(KeyedFileTest, PathsAreJoinedAsGivenAndRelativeOnesStayInTheDataFolder) {
  // No separator is added, so the folder argument must bring its own slash. The fourth argument
  // leaves no trace in the result.
  EXPECT_EQ(FlatBufferHelper::GetFilePath("ObjectSerializeDatas/", "ObjectSerializeDatas_", "P102", "any"),
            "ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes");
  SaveSetting s;
  s.path = "ObjectSerializeDatas/ObjectSerializeDatas_Global.bytes";
  EXPECT_EQ(s.FullPath(), SaveSetting::persistentDataPath() + "/" + s.path);
  s.path = "/tmp/elsewhere.bytes";
  EXPECT_EQ(s.FullPath(), "/tmp/elsewhere.bytes");
  // A leading slash or backslash counts as absolute, and so does a colon in second place. In ":a"
  // the colon comes first, so that path is relative, as is the empty one.
  for (const char* absolute : {"/a", "\\a", "C:a"}) EXPECT_TRUE(SaveSetting::IsAbsolute(absolute)) << absolute;
  for (const char* relative : {"", "a/b", ":a"}) EXPECT_FALSE(SaveSetting::IsAbsolute(relative)) << relative;

  engine::LogCapture log;
  EXPECT_FALSE(FlatBufferHelper::SaveRecords("Dict", {}, "../outside.bytes"));
  EXPECT_TRUE(log.Contains("refused path"));
}

TEST_F(KeyedFileTest, CopyingReplacesTheTargetOnlyWhenTheSourceExists) {
  SaveSetting from, to;
  from.path = "a.bytes";
  to.path = "b.bytes";
  ASSERT_TRUE(engine::WriteFileAtomic(to.FullPath(), "old"));
  SaveSetting::CopyFile(from, to);
  // ReadFile returns an optional, so a deleted target would also fail this comparison.
  EXPECT_EQ(engine::ReadFile(to.FullPath()), "old");
  ASSERT_TRUE(engine::WriteFileAtomic(from.FullPath(), "new"));
  SaveSetting::CopyFile(from, to);
  EXPECT_EQ(engine::ReadFile(to.FullPath()), "new");
}

}  // namespace
