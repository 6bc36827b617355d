/*
 * Drives the static record store against real files under the test host's persistent data path,
 * with designer files served from an in-memory content map. Records usually enter either as
 * shipped designer bytes that a first lookup copies, or through SetDirty followed by
 * CheckDirtyObjectsAndWriteFile. Results are then checked twice over: through the store's own
 * lookups and caches, and by loading the written files with FlatBufferHelper. The store's caches,
 * dirty set and current scene are static, so the fixture resets them before and after each test,
 * and the accessors it installs are global too.
 */
#include "state/sandbox_object_manager_obsolete.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/text_asset.h"
#include "engine/testing/test_host.h"
#include "foundation/utilities.h"
#include "state/sandbox_extensions.h"
#include "state/tests/sandbox_object_stand_in.h"

namespace fs = std::filesystem;
using namespace Sandbox;
using Store = SandboxObjectManagerObsolete;
using Strings = std::vector<std::string>;
using RecordPtr = SandboxObjectDataPtr;

namespace {

// Builds a record whose id follows from its path, birth scene and number: "Toys/ball.prefab",
// "P102" and 0 give "Toys/ball.prefab_P102_0", the form the lookups below use.
SandboxObjectDataPtr Rec(const std::string& path, const std::string& birth, int number,
                         const std::string& current = "") {
  auto r = std::make_shared<SandboxObjectDataT>();
  r->Path = path;
  r->BirthPlace = birth;
  // Without an explicit current place the object counts as being at home, which keeps it out of
  // the foreign list. Passing "P103" for a record born in "P102" makes it an away object.
  r->CurrentPlace = current.empty() ? birth : current;
  r->Number = number;
  r->Serializable = true;
  r->CreatedType = CreatedType::New;
  r->SlotObjects = MakeList<std::string>();
  // The id is derived from the fields set above, so this has to come after them; changing Path,
  // BirthPlace or Number later would leave a stale id.
  Extensions::UpdateObjectId(r.get());
  return r;
}

// Packs the records as one list under the key the store looks for. The result is dereferenced
// unchecked, so each record must have an id, as those from Rec do: a null one makes serialization
// yield nothing.
std::string FileBytes(const std::vector<SandboxObjectDataPtr>& records) {
  RootDataT root;
  auto list = std::make_shared<SandboxObjectDataListT>();
  list->Key = Store::_objectSerializeDatasDictKey;
  list->SandboxObjects = MakeList(records);
  root.SandboxObjectDataList = MakeList<SandboxObjectDataListPtr>({list});
  return *RootDataT::SerializeToBinary(root);
}

class ObsoleteStoreTest : public ::testing::Test {
 protected:
  ObsoleteStoreTest() {
    // The game name is part of the content path of the designer files, so it has to match the
    // "Mossfold" folder used in ShipDesignerFile.
    host.WriteResource("SettingAsset.json", R"({"GameName": "Mossfold"})");
    Store::ResetForTesting();
    InstallStandIns(content);
    // InstallStandIns has just set a fresh accessor table, so the two extra accessors are added to
    // a copy of it and the whole table is set again. Setting a table with only these two would
    // lose the record and component accessors.
    SandboxObjectAccess access = SandboxObjectAccess::Get();
    access.serializable = [](SandboxObject&) { return true; };
    access.localPosition = [](SandboxObject&) { return engine::Vector2(1.0f, 2.0f); };
    SandboxObjectAccess::Set(std::move(access));
  }
  // The asset accessors hold a reference to the content member. They are cleared here, in the
  // destructor's body, because members are destroyed only after it has run.
  ~ObsoleteStoreTest() override {
    Utilities::SetAssetAccess({});
    SandboxObjectAccess::Set({});
    Store::ResetForTesting();
  }

  // Registers the bytes as a content asset at the path where the store looks for a scene's
  // designer file. Call it before the first lookup of that scene, since a miss is cached as an
  // empty map.
  void ShipDesignerFile(const std::string& scene, const std::string& bytes) {
    content["Assets/Game/Mossfold/ObjectSerializeDatas/ProjectObjectSerializeDatas_" + scene + ".bytes"] =
        engine::AssetStore::Create<engine::TextAsset>(scene, bytes);
  }
  static fs::path FileOf(const std::string& scene, bool designer = false) {
    return fs::path(engine::Application::PersistentDataPath()) / Store::RelativePath(scene, designer);
  }
  // Lists the ids stored in a scene's user file. A file that cannot be loaded gives the same empty
  // list as one without records, so an empty result alone does not prove that the file exists.
  static Strings IdsInFile(const std::string& scene) {
    std::optional<FlatBufferHelper::RecordMap> records =
        FlatBufferHelper::LoadRecords(Store::_objectSerializeDatasDictKey, Store::RelativePath(scene, false));
    Strings ids;
    if (records)
      for (const auto& [id, record] : *records) ids.push_back(id);
    return ids;
  }
  // There is one foreign list for all scenes, kept in the user file of the global id rather than
  // in the file of a birth or current scene.
  static Strings ForeignInFile() {
    return FlatBufferHelper::LoadForeignObjectList(Store::RelativePath(Store::globalDataID, false)).value_or(Strings{});
  }

  engine::testing::TestHost host;
  std::map<std::string, engine::Object*> content;
};

}  // namespace

TEST_F(ObsoleteStoreTest, FilesLieUnderThePersistentDataPathWithTheirKeyedList) {
  EXPECT_EQ(Store::RelativePath("P102", false), "ObjectSerializeDatas/ObjectSerializeDatas_P102.bytes");
  EXPECT_EQ(Store::RelativePath("P102", true), "ObjectSerializeDatas/ProjectObjectSerializeDatas_P102.bytes");
  EXPECT_EQ(Store::RelativePath("Global", false), "ObjectSerializeDatas/ObjectSerializeDatas_Global.bytes");
}

// The first lookup of a scene without a user file brings the content's designer file over the
// designer copy and the user file once; user and designer records are separate objects.
TEST_F(ObsoleteStoreTest, TheFirstLookupBringsTheDesignerFileAndReadsTheUserRecords) {
  ShipDesignerFile("P102", FileBytes({Rec("Toys/ball.prefab", "P102", 0)}));
  // Only the designer file was shipped, so finding a user record here depends on the copy made
  // during this lookup; the two files checked next are its result.
  RecordPtr user = Store::DownloadData("Toys/ball.prefab_P102_0", false);
  ASSERT_NE(user, nullptr);
  EXPECT_TRUE(fs::exists(FileOf("P102")));
  EXPECT_TRUE(fs::exists(FileOf("P102", true)));
  RecordPtr designer = Store::DownloadData("Toys/ball.prefab_P102_0", true);
  ASSERT_NE(designer, nullptr);
  EXPECT_NE(designer, user);
  // Compares pointers, not contents: a second read of the file would produce an equal record at
  // another address.
  EXPECT_EQ(Store::DownloadData("Toys/ball.prefab_P102_0", false), user) << "from the file cache";
  EXPECT_EQ(Store::DownloadData("Toys/kite.prefab_P102_0", false), nullptr);
  EXPECT_EQ(Store::DownloadData("Toys/ball.prefab_P103_0", false), nullptr) << "a scene without any file";
  EXPECT_TRUE(Store::_cachedSerializeDatasDict().contains(Store::RelativePath("P103", false)))
      << "cached as an empty map";
}

// Dirty records go into the user file of their birth scene, the whole cached map; an object away
// from its birth scene is listed in the one foreign list until it comes home, or is destroyed.
TEST_F(ObsoleteStoreTest, DirtyRecordsAreWrittenByBirthSceneAndAwayObjectsInTheForeignList) {
  SandboxObjectDataPtr ball = Rec("Toys/ball.prefab", "P102", 0);
  // Born in P102 but standing in P103, the kite must show up in both places: its record in P102's
  // file and its id in the foreign list.
  SandboxObjectDataPtr kite = Rec("Toys/kite.prefab", "P102", 0, "P103");
  SandboxObjectDataPtr cup = Rec("Toys/cup.prefab", "P104", 3);
  for (const auto& r : {ball, kite, cup}) Store::SetDirty(r);
  ASSERT_EQ(Store::_dirtyObjectSerializeDatas().size(), 3u);
  ASSERT_TRUE(Store::CheckDirtyObjectsAndWriteFile(false));
  EXPECT_TRUE(Store::_dirtyObjectSerializeDatas().empty());
  EXPECT_EQ(IdsInFile("P102"), (Strings{"Toys/ball.prefab_P102_0", "Toys/kite.prefab_P102_0"}));
  EXPECT_EQ(IdsInFile("P104"), Strings{"Toys/cup.prefab_P104_3"});
  EXPECT_EQ(ForeignInFile(), Strings{"Toys/kite.prefab_P102_0"});

  // The store was handed these same shared records, but a changed place reaches the files only
  // after the record is marked dirty again. Here the kite returns to its birth scene while the cup
  // leaves P104 for P101, so the foreign list has to drop one id and gain another in a single
  // write.
  kite->CurrentPlace = "P102";
  cup->CurrentPlace = "P101";
  Store::SetDirty(kite);
  Store::SetDirty(cup);
  ASSERT_TRUE(Store::CheckDirtyObjectsAndWriteFile(false));
  EXPECT_EQ(ForeignInFile(), Strings{"Toys/cup.prefab_P104_3"}) << "the kite came home";

  // The cup is still away at P101, so only its destruction can take it off the foreign list.
  cup->IsDestroyed = true;
  Store::SetDirty(cup);
  // The deletion already shows in lookups once the record is set dirty, before the write below
  // brings it to the file.
  EXPECT_EQ(Store::DownloadData("Toys/cup.prefab_P104_3", false), nullptr) << "a destroyed record is deleted";
  ASSERT_TRUE(Store::CheckDirtyObjectsAndWriteFile(false));
  EXPECT_TRUE(ForeignInFile().empty());
  EXPECT_EQ(IdsInFile("P104"), Strings{});
  // Looks through the whole folder, so a temporary file left by the writing of any scene or of the
  // foreign list would be caught.
  for (const auto& entry : fs::directory_iterator(FileOf("P102").parent_path()))
    EXPECT_EQ(entry.path().string().find(engine::kTempFileSuffix), std::string::npos) << "no temporary left";
}

TEST_F(ObsoleteStoreTest, AnIdWithOneUnderscoreLivesInTheSceneBeforeIt) {
  // Built by hand, because Rec derives ids with path, scene and number. In "P102_ball" the scene
  // is the part before the single underscore, whereas in "Toys/ball.prefab_P102_0" it stands
  // between the last two.
  auto record = std::make_shared<SandboxObjectDataT>();
  record->ObjectId = "P102_ball";
  ASSERT_TRUE(FlatBufferHelper::SaveRecords(Store::_objectSerializeDatasDictKey, {{"P102_ball", record}},
                                            Store::RelativePath("P102", false)));
  ASSERT_NE(Store::DownloadData("P102_ball", false), nullptr);
  Store::DeleteObjectSerializeData("P102_ball");
  EXPECT_EQ(Store::DownloadData("P102_ball", false), nullptr);
  // No records are passed, yet the file loses the deleted one: what gets written is the cached
  // map, from which the id was removed above.
  ASSERT_TRUE(Store::WriteObjectSerializeDatasFile("P102", {}));
  EXPECT_TRUE(IdsInFile("P102").empty());
}

// Scene ids come from object ids and records: one that names no scene names no file.
TEST_F(ObsoleteStoreTest, ASceneIdThatNamesNoSceneReadsAndWritesNothing) {
  engine::LogCapture log;
  // The scene part of this id is "..", which is refused as a scene name, so the lookup ends in
  // null like any other miss.
  EXPECT_EQ(Store::DownloadData("Toys/ball.prefab_.._0", false), nullptr);
  EXPECT_FALSE(Store::LoadSceneObjectSerializeDatas("../P102", false));
  EXPECT_TRUE(log.Contains("加载初始场景数据失败:../P102"));
  // The birth place becomes the scene id of the file to write. Refusing it makes the whole write
  // report false.
  Store::SetDirty(Rec("Toys/ball.prefab", "../Escape", 0));
  EXPECT_FALSE(Store::CheckDirtyObjectsAndWriteFile(false));
  EXPECT_TRUE(log.Contains("refused scene id '../Escape'"));
  EXPECT_FALSE(fs::exists(fs::path(engine::Application::PersistentDataPath()) / "ObjectSerializeDatas_Escape.bytes"));
}

TEST_F(ObsoleteStoreTest, DollsAndPetsAreTheRecordsOfTheirFilesByVariety) {
  // The variety can be set after Rec has built the id, since it is no part of it.
  auto with = [](const std::string& path, const std::string& scene, int n, const std::string& variety) {
    SandboxObjectDataPtr r = Rec(path, scene, n);
    r->Variety = variety;
    return r;
  };
  // The part of the variety before a colon decides: "Adult:Mum" and plain "Adult" are dolls, "Hat"
  // is not. The mum comes before the dad in the expected result as in the file, so the order is
  // not alphabetical.
  ShipDesignerFile("Human", FileBytes({with("Npc/mum.prefab", "Human", 0, "Adult:Mum"),
                                       with("Npc/hat.prefab", "Human", 0, "Hat"),
                                       with("Npc/dad.prefab", "Human", 0, "Adult")}));
  // "Pet:Cat" and "Animal" count as pets. "Petbowl" merely starts with "Pet" and is left out, so a
  // bare prefix comparison would break this test.
  ShipDesignerFile("Pet", FileBytes({with("Pet/cat.prefab", "Pet", 0, "Pet:Cat"), with("Pet/cow.prefab", "Pet", 0, "Animal"),
                                     with("Pet/bowl.prefab", "Pet", 0, "Petbowl")}));
  Strings dolls, pets;
  for (const auto& r : Store::LoadHumanSerializeDatas()) dolls.push_back(*r->ObjectId);
  for (const auto& r : Store::LoadPetSerializeDatas()) pets.push_back(*r->ObjectId);
  EXPECT_EQ(dolls, (Strings{"Npc/mum.prefab_Human_0", "Npc/dad.prefab_Human_0"}));
  EXPECT_EQ(pets, (Strings{"Pet/cat.prefab_Pet_0", "Pet/cow.prefab_Pet_0"}));
}

TEST_F(ObsoleteStoreTest, ResettingEmptiesBothFoldersAndEveryCacheButKeepsTheFolders) {
  // The ball is away from home, so the write involves both a scene file and the foreign list,
  // giving the reset something to remove in each.
  Store::SetDirty(Rec("Toys/ball.prefab", "P102", 0, "P103"));
  ASSERT_TRUE(Store::CheckDirtyObjectsAndWriteFile(false));
  const fs::path sandbox = fs::path(engine::Application::PersistentDataPath()) / "Sandbox";
  fs::create_directories(sandbox / "Photos");
  engine::WriteFileAtomic(sandbox / "Photos/a.png", "png");
  Store::currentScene() = PageNumber::P102;
  // Stays unwritten on purpose: without it the dirty set would already be empty before the reset,
  // and the check on it would prove nothing.
  Store::SetDirty(Rec("Toys/kite.prefab", "P102", 0));

  Store::ResetAllData();
  // is_empty throws for a path that does not exist, so these two checks also fail if the reset
  // removes the folders themselves.
  EXPECT_TRUE(fs::is_empty(FileOf("P102").parent_path()));
  EXPECT_TRUE(fs::is_empty(sandbox));
  EXPECT_TRUE(Store::_cachedSerializeDatasDict().empty());
  EXPECT_TRUE(Store::_cachedForeignObjectListDict().empty());
  EXPECT_TRUE(Store::_dirtyObjectSerializeDatas().empty());
  // The current scene is the one piece of state here that outlives the reset.
  EXPECT_EQ(Store::currentScene(), PageNumber::P102);
}

// The record operations are the current store's, but where the older one differed: recording an
// object's place leaves LastPlace alone, and a failure of the object's own restore is not caught.
TEST_F(ObsoleteStoreTest, RecordOperationsDifferWhereTheOlderStoreDid) {
  auto* ball = engine::GameObject::Create("ball")->AddComponent<SandboxObject>();
  ball->record = Rec("Toys/ball.prefab", "P102", 0, "P103");
  // A third scene, different from both the old place P103 and the new one P102, so any write to
  // LastPlace would be visible.
  ball->record->LastPlace = "P104";
  Store::currentScene() = PageNumber::P102;
  Store::UpdateObjectBelongData(*ball, false, false);
  EXPECT_EQ(ball->record->CurrentPlace, "P102");
  EXPECT_EQ(ball->record->LastPlace, "P104") << "left alone";
  // The value comes from the localPosition accessor that the fixture installed.
  EXPECT_EQ(ball->record->LocalPosition, (Vec2T{1.0f, 2.0f}));

  RootDataModel current;
  // Puts the ball back in P103 so that the current store makes the same move to P102; LastPlace
  // then changes from P104 to P103.
  ball->record->CurrentPlace = "P103";
  current.currentScene = PageNumber::P102;
  current.UpdateObjectBelongData(*ball, false, false);
  EXPECT_EQ(ball->record->LastPlace, "P103") << "the current store records where it came from";

  engine::GameObject* templ = engine::ObjectTemplate::Create("Ball");
  templ->AddComponent<SandboxObject>();
  // The restore finds the object's template through the record's Path, so the content key must
  // equal it.
  content["Toys/ball.prefab"] = templ;
  SandboxObjectAccess access = SandboxObjectAccess::Get();
  // Copies the stored record into the new object's own one; the id check on the restored object
  // further down relies on this.
  access.updateSerializeInfo = [](SandboxObject& o, SandboxObjectDataT& r) { Extensions::CopyFrom(*o.record, r, true); };
  access.placeAt = [](SandboxObject&, engine::Vector2, bool) {};
  access.deserialize = [](SandboxObject&) { throw std::runtime_error("a broken entry"); };
  SandboxObjectAccess::Set(access);
  // Number 1 gives the id ending in "_1", distinct from the ball above. Setting the record dirty
  // is enough for the restore to find it; no file is written.
  Store::SetDirty(Rec("Toys/ball.prefab", "P102", 1));
  Store::RestoredIds restored;
  EXPECT_THROW(Store::DeserializeObjectAndBehaviourFromChildToParent("Toys/ball.prefab_P102_1", restored),
               std::runtime_error);

  // The table was set without being moved from, so it can be changed here, but the change takes
  // effect only when it is set again.
  access.deserialize = [](SandboxObject&) {};
  SandboxObjectAccess::Set(access);
  // Starts with a new set so that nothing from the failed attempt carries over. The second call
  // below passes this same set again and therefore restores nothing.
  Store::RestoredIds again;
  engine::Ref<SandboxObject> made = Store::DeserializeObjectAndBehaviourFromChildToParent("Toys/ball.prefab_P102_1", again);
  ASSERT_TRUE(made) << "the restored object is handed back";
  EXPECT_EQ(made->record->ObjectId, "Toys/ball.prefab_P102_1");
  EXPECT_FALSE(Store::DeserializeObjectAndBehaviourFromChildToParent("Toys/ball.prefab_P102_1", again))
      << "none when nothing was restored";
}
