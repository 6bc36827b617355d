/*
 * Checks the model that holds the saved sandbox objects of each scene, from files on disk to live
 * objects. A lookup by id takes the scene from the id, loads that scene's file into a cache (on a
 * first visit after copying it from the content) and files its records in a map. Lists, maps and
 * file cache share the same record objects, so a change made through one is what the next save
 * writes. Other tests follow holder chains between records, and find, number and rebuild live
 * objects. Tests write files into the save folder directly and read them back from there, to keep
 * the caches out of the comparison.
 */
#include "state/root_data_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>

#include "engine/core/asset_store.h"
#include "engine/core/behaviour.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/text_asset.h"
#include "engine/testing/test_host.h"
#include "foundation/utilities.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_save_format.h"
#include "state/save_failures.h"

#include "state/tests/sandbox_object_stand_in.h"

namespace fs = std::filesystem;
using namespace Sandbox;

namespace {

// Builds a record with an id made of path, scene and number: "Toys/ball.prefab", "P102", 0 gives
// "Toys/ball.prefab_P102_0". UpdateObjectId therefore comes after these fields are set. An empty
// variety or holder leaves its field null, which differs from an empty string or an empty slot.
SandboxObjectDataPtr Rec(const std::string& path, const std::string& scene, int number,
                         const std::string& variety = "", const std::string& holder = "") {
  auto r = std::make_shared<SandboxObjectDataT>();
  r->Path = path;
  r->BirthPlace = scene;
  r->CurrentPlace = scene;
  r->Number = number;
  if (!variety.empty()) r->Variety = variety;
  if (!holder.empty())
    r->BelongSlotInfo = std::make_shared<SandboxSlotDataT>(SandboxSlotDataT{holder, "Hand", {}, 1});
  // An empty list rather than null, so that tests can push held ids straight into it.
  r->SlotObjects = MakeList<std::string>();
  Extensions::UpdateObjectId(r.get());
  return r;
}

// Encodes a scene file with a single record list, which is why tests read it back with at(0). Each
// record must have an id, because the encoded result is dereferenced unchecked.
std::string SceneBytes(std::vector<SandboxObjectDataPtr> records, std::vector<std::string> foreign = {}) {
  RootDataT root;
  auto list = std::make_shared<SandboxObjectDataListT>();
  list->SandboxObjects = MakeList(std::move(records));
  root.SandboxObjectDataList = MakeList<SandboxObjectDataListPtr>({list});
  root.ForeignObjectList = MakeList(std::move(foreign));
  return *RootDataT::SerializeToBinary(root);
}

std::vector<std::string> Ids(const std::vector<SandboxObjectDataPtr>& records) {
  std::vector<std::string> ids;
  // A missing id shows up as text in a failed comparison instead of throwing.
  for (const auto& r : records) ids.push_back(r->ObjectId.value_or("<null>"));
  return ids;
}

class RootDataModelTest : public ::testing::Test {
 protected:
  RootDataModelTest() {
    // Order matters: the game name is part of the designer files' content path, and the archive
    // root is reset before OnInit so that the model starts from this host's folder.
    host.WriteResource("SettingAsset.json", R"({"GameName": "Mossfold"})");
    ArchiveManager::ResetRootPath();
    model.OnInit();
    InstallStandIns(content);
  }
  // The access hooks are process-wide and were set up with this fixture's content map, so they are
  // cleared before the map goes away.
  ~RootDataModelTest() override {
    Utilities::SetAssetAccess({});
    SandboxObjectAccess::Set({});
    ArchiveManager::ResetRootPath();
  }

  // The designer file of a scene in the content.
  void ShipDesignerFile(const std::string& scene, const std::string& bytes) {
    content[model.GetDesignerContentPath(scene)] =
        engine::AssetStore::Create<engine::TextAsset>(scene, bytes);
  }
  // Writes past the model: a scene that is already cached does not notice the new file.
  void PutSaveFile(const std::string& fileName, const std::string& bytes) {
    ASSERT_TRUE(engine::WriteFileAtomic(model.GetSavePath(fileName), bytes));
  }
  std::string User(const std::string& scene) { return model.GetFileName(model.userDataPrefix, scene); }
  std::string Designer(const std::string& scene) {
    return model.GetFileName(model.designerDataPrefix, scene);
  }
  bool OnDisk(const std::string& fileName) { return fs::exists(model.GetSavePath(fileName)); }
  // A visited scene: its designer copy and user file both in the save folder.
  void Visited(const std::string& scene, const std::string& userBytes) {
    // The designer copy is the mark of a visited scene; without it the model would try to copy the
    // content over the user file.
    PutSaveFile(Designer(scene), SceneBytes({}));
    PutSaveFile(User(scene), userBytes);
  }
  // Decodes what is on disk, not what is cached. The file must exist and decode, since neither
  // step is checked.
  RootDataT ReadBack(const std::string& fileName) {
    RootDataPtr root = RootDataT::DeserializeFromBinary(*engine::ReadFile(model.GetSavePath(fileName)));
    return std::move(*root);
  }

  engine::testing::TestHost host;
  RootDataModel model;
  std::map<std::string, engine::Object*> content;
};

}  // namespace

TEST(SceneIdTest, TheBirthSceneIsBetweenTheLastTwoUnderscores) {
  struct Case {
    const char* objId;
    const char* scene;
  };
  // The scene is cut out by position alone: "a_b_c_d" gives "c", and with a single underscore the
  // part before it is returned, so "ball_P102" gives "ball". The result need not be a scene, which
  // is why IsSceneId has to judge it before it names a file.
  for (const Case& c : {Case{"Toys/big_ball_Human_0", "Human"}, Case{"Toys/ball.prefab_P102_12", "P102"},
                        Case{"a_b_c_d", "c"}, Case{"ball_P102", "ball"}, Case{"ball", ""},
                        Case{"_P102_0", "P102"}, Case{"", ""}})
    EXPECT_EQ(RootDataModel::GetSceneIdFromObjId(c.objId), c.scene) << c.objId;
}

TEST(SceneIdTest, OnlyPageNamesAndTheTwoFileIdsNameFiles) {
  for (const char* ok : {"P102", "P000", "Human", "Pet"}) EXPECT_TRUE(RootDataModel::IsSceneId(ok)) << ok;
  // "None" is a page number but has no file, and "P999" looks like a page but is none. The entries
  // with slashes would lead to other paths if they were joined to the folder.
  for (const char* bad : {"", "None", "P999", "../P102", "P102/..", "p102", "Human "})
    EXPECT_FALSE(RootDataModel::IsSceneId(bad)) << bad;
}

TEST_F(RootDataModelTest, FilesLieInTheSaveFolderUnderTheArchiveRoot) {
  EXPECT_EQ(User("P102"), "ObjectSerializeDatas_P102.bytes");
  EXPECT_EQ(Designer("P102"), "ProjectObjectSerializeDatas_P102.bytes");
  EXPECT_EQ(model.GetSaveFolder(), ArchiveManager::RootPath() + "ObjectSerializeDatas/");
  EXPECT_EQ(model.GetDesignerContentPath("P102"),
            "Assets/Game/Mossfold/ObjectSerializeDatas/ProjectObjectSerializeDatas_P102.bytes");
  EXPECT_EQ(model.GetSerializeTypeName(), "RootDataT");
  fs::remove_all(model.GetSaveFolder());
  EXPECT_TRUE(fs::is_directory(model.GetSaveFolder())) << "made again on request";
}

TEST_F(RootDataModelTest, TheFirstVisitCopiesTheDesignerFileOverBothFilesThenReadsTheUserFile) {
  ShipDesignerFile("P102", SceneBytes({Rec("Toys/ball.prefab", "P102", 0, "Ball")}));
  engine::LogCapture log;
  // The lookup alone sets off the copy; nothing has loaded the scene before.
  SandboxObjectDataPtr ball = model.GetSandboxObjectDataById("Toys/ball.prefab_P102_0", false);
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->Variety, "Ball");
  EXPECT_TRUE(log.Contains("拷贝物品序列化数据成功"));
  EXPECT_EQ(engine::ReadFile(model.GetSavePath(Designer("P102"))),
            engine::ReadFile(model.GetSavePath(User("P102"))));

  // Once the designer copy exists the content is never copied again.
  ShipDesignerFile("P102", SceneBytes({}));
  // Removes the files and caches of the scene, so the next lookup copies whatever the content
  // holds then.
  model.ResetAllData();
  ShipDesignerFile("P102", SceneBytes({Rec("Toys/ball.prefab", "P102", 0, "NewBall")}));
  EXPECT_EQ(model.GetSandboxObjectDataById("Toys/ball.prefab_P102_0", false)->Variety, "NewBall")
      << "after a reset the scene is visited anew";
  ShipDesignerFile("P102", SceneBytes({}));
  // A second model has empty caches and must go to disk. The content is empty by now, so finding
  // the ball proves that it came from the saved files.
  RootDataModel nextRun;
  nextRun.OnInit();
  EXPECT_NE(nextRun.GetSandboxObjectDataById("Toys/ball.prefab_P102_0", false), nullptr);
}

TEST_F(RootDataModelTest, TheUserFileNeverFallsBackToTheDesignerCopy) {
  ShipDesignerFile("P102", SceneBytes({Rec("Toys/ball.prefab", "P102", 0)}));
  // Only the designer copy exists: the scene counts as visited, yet there is no user file to read.
  // The flag picks one source, and a miss in one is not looked up in the other.
  PutSaveFile(Designer("P102"), SceneBytes({Rec("Toys/ball.prefab", "P102", 0)}));
  EXPECT_EQ(model.GetSceneObjectDataList("P102", false), nullptr);
  EXPECT_FALSE(OnDisk(User("P102"))) << "a visited scene is not copied again";
  EXPECT_NE(model.GetSceneObjectDataList("P102", true), nullptr);
  EXPECT_EQ(model.GetSandboxObjectDataById("Toys/ball.prefab_P102_0", false), nullptr);
  EXPECT_NE(model.GetSandboxObjectDataById("Toys/ball.prefab_P102_0", true), nullptr);
}

TEST_F(RootDataModelTest, ACopyCutOffBeforeTheDesignerCopyIsDoneAgain) {
  // What a copy interrupted between its two writes leaves: the user file, no designer copy.
  std::string shipped = SceneBytes({Rec("Toys/ball.prefab", "P102", 0, "Ball")});
  ShipDesignerFile("P102", shipped);
  PutSaveFile(User("P102"), shipped);
  ASSERT_NE(model.GetSandboxObjectDataById("Toys/ball.prefab_P102_0", false), nullptr);
  // The designer copy is the last of the two writes, so its presence means that the user file was
  // written too.
  EXPECT_EQ(engine::ReadFile(model.GetSavePath(Designer("P102"))), shipped);
}

TEST_F(RootDataModelTest, AScenePlannedWithoutADesignerFileWarnsAtEveryReadAndHasNoFile) {
  engine::LogCapture log;
  EXPECT_EQ(model.GetSceneObjectDataList("P103", false), nullptr);
  EXPECT_EQ(model.GetSceneObjectDataList("P103", false), nullptr);
  // One warning for each of the two reads: the failure is not remembered, and the second read
  // tries the copy again.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("拷贝物品序列化数据失败：P103"));
  EXPECT_FALSE(OnDisk(User("P103")));
}

TEST_F(RootDataModelTest, ADamagedDesignerFileIsNotCopied) {
  std::string bytes = SceneBytes({Rec("Toys/ball.prefab", "P102", 0)});
  ShipDesignerFile("P102", bytes.substr(0, bytes.size() / 2));
  engine::LogCapture log;
  EXPECT_EQ(model.GetSceneObjectDataList("P102", false), nullptr);
  EXPECT_TRUE(log.Contains("拷贝物品序列化数据失败：P102"));
  // The bytes are checked before either file is written, so the scene does not count as visited.
  EXPECT_FALSE(OnDisk(Designer("P102")));
  EXPECT_FALSE(OnDisk(User("P102")));
}

// A damaged user file is logged and kept beside itself; the scene starts again from its designer
// copy, and its next write replaces the damaged file whole, whatever the child changed or not.
TEST_F(RootDataModelTest, ADamagedUserFileIsKeptBesideItAndTheNextWriteReplacesIt) {
  struct Case {
    const char* name;
    // False cuts the designer copy in half as well, which leaves the scene nothing to start from
    // but an empty list.
    bool designerCopyReads;
    std::vector<std::string> expectedIds;
  };
  const Case cases[] = {
      {"from the designer copy", true, {"Toys/kite.prefab_P102_0"}},
      {"from nothing when the designer copy is damaged too", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the files and caches of the one before it.
    model.ResetAllData();
    const std::string design = SceneBytes({Rec("Toys/kite.prefab", "P102", 0)});
    const std::string bytes = SceneBytes({Rec("Toys/ball.prefab", "P102", 0)});
    // Losing the last 8 bytes is enough to make the file undecodable.
    const std::string damaged = bytes.substr(0, bytes.size() - 8);
    PutSaveFile(Designer("P102"), c.designerCopyReads ? design : design.substr(0, design.size() / 2));
    PutSaveFile(User("P102"), damaged);
    engine::LogCapture log;
    RootDataModel::RecordList list = model.GetSceneObjectDataList("P102", false);
    ASSERT_NE(list, nullptr) << "the scene has a record list to save into";
    EXPECT_EQ(Ids(*list), c.expectedIds);
    EXPECT_TRUE(log.Contains("cannot decode ObjectSerializeDatas_P102.bytes"));
    EXPECT_EQ(engine::ReadFile(model.GetSavePath(User("P102")) + ".damaged"), damaged);
    // The scene is due for writing before anything in it has changed; otherwise the damaged file
    // would stay until the next edit.
    EXPECT_EQ(model.pendingScenes(), std::vector<std::string>{"P102"}) << "written with the next save";

    // The list is the cached one, so the save sees the new record without being told of it.
    list->push_back(Rec("Toys/cup.prefab", "P102", 0));
    std::vector<std::string> pending = model.pendingScenes();
    ASSERT_TRUE(model.SaveDirtyObjects(&pending));
    std::vector<std::string> written = c.expectedIds;
    // The saved file holds the recovered records and the new one: kite and cup in the first case,
    // cup alone in the second.
    written.push_back("Toys/cup.prefab_P102_0");
    EXPECT_EQ(Ids(*ReadBack(User("P102")).SandboxObjectDataList->at(0)->SandboxObjects), written);
  }
}

// Several records of one id in one file: the first is kept, the others are logged and dropped, and
// the next write holds one.
TEST_F(RootDataModelTest, RecordsOfOneIdInAFileKeepTheFirst) {
  std::vector<SandboxObjectDataPtr> records;
  for (const char* colour : {"red", "green", "blue"}) {
    records.push_back(Rec("Toys/ball.prefab", "P102", 0));
    // The colour is the one difference between the three, so it tells which of them was kept.
    records.back()->Subvariety = colour;
  }
  records.push_back(Rec("Toys/ball.prefab", "P102", 1));
  Visited("P102", SceneBytes(records));
  engine::LogCapture log;
  RootDataModel::RecordList list = model.GetSceneObjectDataList("P102", false);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(Ids(*list), (std::vector<std::string>{"Toys/ball.prefab_P102_0", "Toys/ball.prefab_P102_1"}));
  EXPECT_EQ(list->front()->Subvariety, "red");
  // Three records share one id, so two are dropped with an error each. The fourth has number 1 and
  // with it an id of its own.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  std::vector<std::string> pending = model.pendingScenes();
  // Dropping records changes the scene, so it is listed for writing although no test code marked
  // it.
  ASSERT_EQ(pending, std::vector<std::string>{"P102"});
  ASSERT_TRUE(model.SaveDirtyObjects(&pending));
  EXPECT_EQ(ReadBack(User("P102")).SandboxObjectDataList->at(0)->SandboxObjects->size(), 2u);
}

// A number that is not finite would hide the object for good: the record goes back to its design
// place (the designer copy's, else the origin), an entry holding one is dropped; all logged.
TEST_F(RootDataModelTest, ANonFiniteNumberInARecordIsLoggedAndTheRecordGoesToItsDesignPlace) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    // A position is replaced as a whole: saved (NaN, 1) with design (3, 4) reads as (3, 4), and
    // the finite 1 is not kept.
    Vec2T saved;
    bool designed;
    Vec2T expected;
  };
  const Case cases[] = {
      {"NaN x, designed", {nan, 1.0f}, true, {3.0f, 4.0f}},
      {"infinite y, designed", {1.0f, inf}, true, {3.0f, 4.0f}},
      {"minus infinity, not designed", {-inf, 2.0f}, false, {0.0f, 0.0f}},
      {"finite", {1.5f, 2.5f}, true, {1.5f, 2.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.ResetAllData();
    SandboxObjectDataPtr design = Rec("Toys/ball.prefab", "P102", 0);
    design->LocalPosition = Vec2T{3.0f, 4.0f};
    // An empty designer copy still marks the scene as visited, but offers no record to take a
    // position from; the origin is used then.
    PutSaveFile(Designer("P102"), SceneBytes(c.designed ? std::vector{design} : std::vector<SandboxObjectDataPtr>{}));
    SandboxObjectDataPtr saved = Rec("Toys/ball.prefab", "P102", 0);
    saved->LocalPosition = c.saved;
    saved->ExtraDatas = MakeList<ExtraDataPtr>();
    // A finite entry beside the bad position must survive the repair.
    Extensions::UpdateExtraData(*saved, "ball_size", 2.0f);
    PutSaveFile(User("P102"), SceneBytes({saved}));
    SandboxObjectDataPtr read = model.GetSandboxObjectDataById("Toys/ball.prefab_P102_0", false);
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->LocalPosition);
    EXPECT_EQ(*read->LocalPosition, c.expected);
    EXPECT_EQ(read->ExtraDatas->size(), 1u);
  }

  model.ResetAllData();
  SandboxObjectDataPtr saved = Rec("Toys/ball.prefab", "P102", 0);
  saved->ExtraDatas = MakeList<ExtraDataPtr>();
  // One NaN entry and one infinite priority make the two errors counted below. The entry is
  // dropped, the priority is set to 0, and the entry with the colour stays.
  Extensions::UpdateExtraData(*saved, "ball_size", nan);
  Extensions::UpdateExtraData(*saved, "ball_colour", std::string("red"));
  saved->ListPriority = std::numeric_limits<double>::infinity();
  Visited("P102", SceneBytes({saved}));
  engine::LogCapture log;
  SandboxObjectDataPtr read = model.GetSandboxObjectDataById("Toys/ball.prefab_P102_0", false);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->ExtraDatas->size(), 1u);
  EXPECT_EQ(read->ExtraDatas->front()->Key, "ball_colour");
  EXPECT_EQ(read->ListPriority, 0.0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_EQ(model.pendingScenes(), std::vector<std::string>{"P102"}) << "written back mended";
}

// Every cached file is tried: one that cannot be written is logged and listed, the others are
// written all the same.
TEST_F(RootDataModelTest, SavingWritesEveryFileAndReportsEachFailure) {
  // The failure list is process-wide, so it is emptied before the test and again at its end.
  SaveFailures::Clear();
  Visited("P102", SceneBytes({Rec("a", "P102", 0)}));
  Visited("P103", SceneBytes({Rec("b", "P103", 0)}));
  Visited("P104", SceneBytes({Rec("c", "P104", 0)}));
  // Loads the three scenes, because a save covers cached files and no others.
  for (const char* scene : {"P102", "P103", "P104"}) ASSERT_NE(model.GetSceneObjectDataList(scene, false), nullptr);
  // Records without an id cannot be encoded: the first and the last file fail.
  model.GetSceneObjectDataList("P102", false)->push_back(std::make_shared<SandboxObjectDataT>());
  model.GetSceneObjectDataList("P104", false)->push_back(std::make_shared<SandboxObjectDataT>());
  model.GetSceneObjectDataList("P103", false)->push_back(Rec("d", "P103", 0));
  engine::LogCapture log;
  EXPECT_FALSE(model.Save());
  // P103 lies between the two failing files. Its one record and the one added make two, so the
  // first failure did not end the loop.
  EXPECT_EQ(ReadBack(User("P103")).SandboxObjectDataList->at(0)->SandboxObjects->size(), 2u) << "written";
  EXPECT_TRUE(log.Contains("cannot write " + User("P102")));
  EXPECT_TRUE(log.Contains("cannot write " + User("P104")));
  std::vector<std::string> failed;
  for (const SaveFailures::Failure& f : SaveFailures::List()) failed.push_back(f.path);
  EXPECT_EQ(failed, (std::vector<std::string>{model.GetSavePath(User("P102")), model.GetSavePath(User("P104"))}));
  // Takes out the record without an id. P102 can then be written and leaves the failure list, and
  // P104 remains as the one entry.
  model.GetSceneObjectDataList("P102", false)->pop_back();
  EXPECT_TRUE(model.Save(User("P102")));
  EXPECT_EQ(SaveFailures::List().size(), 1u) << "a file written later leaves the list";
  SaveFailures::Clear();
}

TEST_F(RootDataModelTest, AFileIsReadOnceAndItsListsAreTheCachedOnes) {
  Visited("P102", SceneBytes({Rec("Toys/ball.prefab", "P102", 0)}, {"Toys/cup.prefab_P103_0"}));
  RootDataModel::RecordList list = model.GetSceneObjectDataList("P102", false);
  ASSERT_NE(list, nullptr);
  // Empties the file behind the model's back. Getting the same list pointer again shows that the
  // disk was not read a second time.
  PutSaveFile(User("P102"), SceneBytes({}));
  EXPECT_EQ(model.GetSceneObjectDataList("P102", false), list) << "answered from the file cache";

  TextList foreign = model.GetForeignObjectList("P102");
  EXPECT_EQ(*foreign, std::vector<std::string>{"Toys/cup.prefab_P103_0"});
  // Both lists are changed in place. Each had one entry, so the written file must hold two of
  // each.
  foreign->push_back("Toys/hat.prefab_P104_1");
  list->push_back(Rec("Toys/kite.prefab", "P102", 0));
  std::vector<std::string> scenes{"P102"};
  ASSERT_TRUE(model.SaveDirtyObjects(&scenes));
  RootDataT written = ReadBack(User("P102"));
  EXPECT_EQ(written.ForeignObjectList->size(), 2u);
  EXPECT_EQ(written.SandboxObjectDataList->at(0)->SandboxObjects->size(), 2u);
}

TEST_F(RootDataModelTest, AForeignListOfASceneWithoutDataBelongsToNoFile) {
  engine::LogCapture log;
  TextList foreign = model.GetForeignObjectList("P104");
  // Callers get a usable empty list even when the scene has no file. The same list comes back on
  // the next call, but what is put into it is not saved.
  ASSERT_NE(foreign, nullptr);
  EXPECT_TRUE(foreign->empty());
  foreign->push_back("x_P102_0");
  EXPECT_EQ(model.GetForeignObjectList("P104"), foreign);
  std::vector<std::string> scenes{"P104"};
  EXPECT_TRUE(model.SaveDirtyObjects(&scenes));
  EXPECT_FALSE(OnDisk(User("P104")));
}

TEST_F(RootDataModelTest, AFileWithoutRecordListsHoldsNoRecords) {
  RootDataT empty;
  // The outer list exists but has no record list in it. The result is null, unlike for a scene
  // whose record list is merely empty.
  empty.SandboxObjectDataList = MakeList<SandboxObjectDataListPtr>();
  Visited("P102", *RootDataT::SerializeToBinary(empty));
  EXPECT_EQ(model.GetSceneObjectDataList("P102", false), nullptr);
  EXPECT_EQ(model.GetSandboxObjectDataById("x_P102_0", false), nullptr);
}

TEST_F(RootDataModelTest, AMissLoadsTheWholeSceneIntoTheMap) {
  Visited("P102", SceneBytes({Rec("a", "P102", 0), Rec("b", "P102", 0), Rec("c", "P102", 0)}));
  // Receives the map that was searched, here the one for user data.
  RootDataModel::RecordMap* searched = nullptr;
  SandboxObjectDataPtr b = model.GetSandboxObjectDataById("b_P102_0", false, &searched);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(searched, &model.sandboxObjectDataDict_User);
  // One lookup has filed the three records of the scene, not just the one asked for.
  EXPECT_EQ(model.sandboxObjectDataDict_User.size(), 3u);
  EXPECT_EQ(model.GetSceneObjectDataList("P102", false)->at(1), b) << "the map holds the file's own record";
  EXPECT_EQ(model.GetSandboxObjectDataById("zz_P102_0", false), nullptr);
  EXPECT_EQ(model.GetSandboxObjectDataById("nounderscore", false), nullptr);
  engine::LogCapture log;
  // The last two underscores enclose "../P102", which is not a scene id, so no path is built from
  // it.
  EXPECT_EQ(model.GetSandboxObjectDataById("a_b_../P102_0", false), nullptr);
  EXPECT_EQ(model.GetSandboxObjectDataById("a_Nowhere_0", false), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0)
      << "lookups stay silent";
}

TEST_F(RootDataModelTest, DollAndPetListsFilterTheGroupsByVariety) {
  // The kind is the part of the variety before the colon: "Adult" and "Adult:boy" count,
  // "Adultish" does not, and a record without a variety is passed over.
  Visited("Human", SceneBytes({Rec("girl", "Human", 0, "Adult"), Rec("boy", "Human", 0, "Adult:boy"),
                               Rec("doll", "Human", 0, "Adultish"), Rec("nameless", "Human", 0)}));
  // Two kinds count as pets, "Pet" and "Animal"; the bowl lives in the same file but is left out.
  Visited("Pet", SceneBytes({Rec("cat", "Pet", 0, "Pet"), Rec("dog", "Pet", 0, "Animal:dog"),
                             Rec("bowl", "Pet", 0, "Bowl")}));
  EXPECT_EQ(Ids(model.LoadHumanSerializeDatas()), (std::vector<std::string>{"girl_Human_0", "boy_Human_0"}));
  EXPECT_EQ(Ids(model.LoadPetSerializeDatas()), (std::vector<std::string>{"cat_Pet_0", "dog_Pet_0"}));
  // Loading again must not append the same records to the group a second time.
  EXPECT_EQ(Ids(model.LoadHumanSerializeDatas()), (std::vector<std::string>{"girl_Human_0", "boy_Human_0"}))
      << "a scene is grouped once";
}

TEST_F(RootDataModelTest, ADeletedRecordLeavesItsFileTheMapAndTheDollList) {
  Visited("Human", SceneBytes({Rec("girl", "Human", 0, "Adult"), Rec("mum", "Human", 0, "Adult")}));
  // Fills the group, the map and the file cache first, so that the deletion has something to
  // remove from each of them.
  ASSERT_EQ(model.LoadHumanSerializeDatas().size(), 2u);
  engine::LogCapture log;
  model.DeleteObjectSerializeData("girl_Human_0");
  EXPECT_TRUE(log.Contains("DeleteObjectSerializeData:girl_Human_0"));
  EXPECT_EQ(Ids(model.LoadHumanSerializeDatas()), std::vector<std::string>{"mum_Human_0"});
  EXPECT_FALSE(model.sandboxObjectDataDict_User.contains("girl_Human_0"));
  EXPECT_EQ(Ids(*model.GetSceneObjectDataList("Human", false)), std::vector<std::string>{"mum_Human_0"});
  // The deletion reaches the disk with this save; the checks above look at memory.
  ASSERT_TRUE(model.Save(User("Human")));
  EXPECT_EQ(ReadBack(User("Human")).SandboxObjectDataList->at(0)->SandboxObjects->size(), 1u);
}

TEST_F(RootDataModelTest, BytesFromTheCloudReplaceTheFileAndItsMaps) {
  Visited("Human", SceneBytes({Rec("girl", "Human", 0, "Adult")}, {"a_P102_0"}));
  SandboxObjectDataPtr before = model.GetSandboxObjectDataById("girl_Human_0", false);
  // Fills the doll group, and the next line the foreign list, so that stale entries would show
  // after the replacement.
  ASSERT_EQ(model.LoadHumanSerializeDatas().size(), 1u);
  ASSERT_EQ(model.GetForeignObjectList("Human")->size(), 1u);

  SandboxObjectDataPtr cloudGirl = Rec("girl", "Human", 0, "Adult:cloud");
  // The new bytes hold two records and no foreign ids, so the old foreign id has to vanish too.
  ASSERT_TRUE(model.FromBytes(User("Human"), SceneBytes({cloudGirl, Rec("mum", "Human", 0, "Adult")})));
  SandboxObjectDataPtr after = model.GetSandboxObjectDataById("girl_Human_0", false);
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->Variety, "Adult:cloud");
  EXPECT_EQ(Ids(model.LoadHumanSerializeDatas()), (std::vector<std::string>{"girl_Human_0", "mum_Human_0"}));
  EXPECT_TRUE(model.GetForeignObjectList("Human")->empty());
  // The map was rebuilt from the new file and shares its records; an edit to a left-over old
  // record would be lost at the next save.
  EXPECT_EQ(after, model.GetSceneObjectDataList("Human", false)->at(0));
}

TEST_F(RootDataModelTest, CloudBytesAndWritesRefuseNamesThatAreNotSceneFiles) {
  std::string bytes = SceneBytes({});
  engine::LogCapture log;
  // The keys fail for different reasons: a path in front, a scene that does not exist, a missing
  // ending, a foreign name and an empty scene.
  for (const char* key : {"../ObjectSerializeDatas_P102.bytes", "ObjectSerializeDatas_Evil.bytes",
                          "ObjectSerializeDatas_P102", "notes.txt", "ObjectSerializeDatas_.bytes"}) {
    EXPECT_FALSE(model.FromBytes(key, bytes)) << key;
    EXPECT_FALSE(model.Save(std::string(key))) << key;
  }
  // P102 is valid but not cached and would be skipped without complaint, so the failure comes from
  // the second id.
  std::vector<std::string> scenes{"P102", "../../x"};
  EXPECT_FALSE(model.SaveDirtyObjects(&scenes));
  EXPECT_TRUE(log.Contains("refused scene id '../../x'"));
  EXPECT_TRUE(model.collectionSerializer.empty());
  EXPECT_FALSE(model.FromBytes(User("P102"), "garbage")) << "undecodable bytes are not cached";
  EXPECT_TRUE(model.collectionSerializer.empty());
}

TEST_F(RootDataModelTest, WritesCoverOnlyCachedScenesAndReplaceTheFileWhole) {
  Visited("P102", SceneBytes({Rec("a", "P102", 0)}));
  // The empty name and the uncached P103 are skipped and do not make the save fail.
  std::vector<std::string> scenes{"", "P102", "P103"};
  ASSERT_NE(model.GetSandboxObjectDataById("a_P102_0", false), nullptr);
  // Changes the shared record in place; no setter tells the model about it.
  model.GetSandboxObjectDataById("a_P102_0", false)->Subvariety = "blue";
  EXPECT_TRUE(model.SaveDirtyObjects(&scenes));
  EXPECT_FALSE(OnDisk(User("P103")));
  EXPECT_EQ(ReadBack(User("P102")).SandboxObjectDataList->at(0)->SandboxObjects->at(0)->Subvariety, "blue");
  // A null list of scenes is accepted and counts as success.
  EXPECT_TRUE(model.SaveDirtyObjects(nullptr));
  for (const auto& entry : fs::directory_iterator(model.GetSaveFolder()))
    EXPECT_EQ(entry.path().string().find(engine::kTempFileSuffix), std::string::npos) << "no temporary left";

  std::optional<std::vector<KeyBytes>> pairs = model.ToBytes();
  ASSERT_TRUE(pairs);
  // The pairs are keyed by file name and hold the cached user file; the designer copy in the same
  // folder is not among them.
  ASSERT_EQ(pairs->size(), 1u);
  EXPECT_EQ(pairs->at(0).first, User("P102"));
}

TEST_F(RootDataModelTest, ARecordWithoutIdMakesTheWriteFailAndKeepsTheOldFile) {
  std::string old = SceneBytes({Rec("a", "P102", 0)});
  Visited("P102", old);
  model.GetSceneObjectDataList("P102", false)->push_back(std::make_shared<SandboxObjectDataT>());
  engine::LogCapture log;
  EXPECT_FALSE(model.Save(User("P102")));
  EXPECT_TRUE(log.Contains("FlatBuffers: field 4 must be set"));
  // Encoding fails before the file is replaced, so the last good save survives byte for byte.
  EXPECT_EQ(engine::ReadFile(model.GetSavePath(User("P102"))), old);
}

TEST_F(RootDataModelTest, ResettingAllDataRemovesBothFilesAndEveryCache) {
  Visited("Human", SceneBytes({Rec("girl", "Human", 0, "Adult")}));
  // A second folder outside the archive root, which the reset has to remove as well.
  fs::create_directories(engine::Application::PersistentDataPath() + "/Sandbox/x");
  model.LoadHumanSerializeDatas();
  model.currentScene = PageNumber::P102;
  model.ResetAllData();
  EXPECT_FALSE(fs::exists(ArchiveManager::RootPath() + "ObjectSerializeDatas"));
  EXPECT_FALSE(fs::exists(engine::Application::PersistentDataPath() + "/Sandbox"));
  EXPECT_TRUE(model.collectionSerializer.empty());
  EXPECT_TRUE(model.sandboxObjectDataDict_User.empty());
  EXPECT_EQ(model.groupedData_User.Count(), 0);
  EXPECT_TRUE(model.cachedGroupedDataScenes.empty());
  // The current page is not saved data and outlives the reset.
  EXPECT_EQ(model.currentScene, PageNumber::P102);
}

TEST_F(RootDataModelTest, TheRootOfAHolderChainIsItsOutermostRecord) {
  Visited("P102",
          SceneBytes({Rec("ball", "P102", 0, "", "cup_P102_0"), Rec("cup", "P102", 0, "", "table_P102_0"),
                      Rec("table", "P102", 0), Rec("lost", "P102", 0, "", "gone_P102_0")}));
  std::vector<std::string> chain;
  // The chain lists the holders from the inside out, without the start: ball is in cup, cup is in
  // table.
  EXPECT_EQ(model.GetRootObjectSerializeData("ball_P102_0", &chain)->ObjectId, "table_P102_0");
  EXPECT_EQ(chain, (std::vector<std::string>{"cup_P102_0", "table_P102_0"}));
  chain.clear();
  EXPECT_EQ(model.GetRootObjectSerializeData("table_P102_0", &chain)->ObjectId, "table_P102_0");
  EXPECT_TRUE(chain.empty());
  // The holder "gone" has no record, so the walk ends at the last record it could find, here the
  // start itself.
  EXPECT_EQ(model.GetRootObjectSerializeData("lost_P102_0", &chain)->ObjectId, "lost_P102_0");
  EXPECT_EQ(chain, std::vector<std::string>{"gone_P102_0"}) << "the missing holder is listed";
  // An unknown start gives null, and the chain may be left out.
  EXPECT_EQ(model.GetRootObjectSerializeData("none_P102_0", nullptr), nullptr);
}

TEST_F(RootDataModelTest, DollsAreFoundUpAndDownTheHolderChain) {
  Visited("P102", SceneBytes({Rec("ball", "P102", 0, "Ball", "cup_P102_0"),
                              Rec("cup", "P102", 0, "Cup", "girl_P102_0"),
                              Rec("girl", "P102", 0, "Adult:girl", "chair_P102_0"),
                              Rec("chair", "P102", 0, "Chair"), Rec("box", "P102", 0, "Box")}));
  // Rec writes the link from the held object up to its holder; this adds the link down.
  // IsInNpcHand follows the first kind, HasNpcInSlots the second.
  for (auto& [holder, held] : std::vector<std::pair<std::string, std::string>>{
           {"chair_P102_0", "girl_P102_0"}, {"girl_P102_0", "cup_P102_0"}, {"cup_P102_0", "ball_P102_0"}})
    model.GetSandboxObjectDataById(holder, false)->SlotObjects->push_back(held);
  // Found two steps up: ball, cup, then the girl, whose variety "Adult:girl" makes her a doll.
  EXPECT_TRUE(model.IsInNpcHand("ball_P102_0"));
  EXPECT_FALSE(model.IsInNpcHand("girl_P102_0")) << "the chair holds her";
  EXPECT_FALSE(model.IsInNpcHand("box_P102_0"));
  EXPECT_TRUE(model.HasNpcInSlots("chair_P102_0"));
  // Below the girl there are just the cup and the ball.
  EXPECT_FALSE(model.HasNpcInSlots("girl_P102_0")) << "the start does not count";
  EXPECT_FALSE(model.HasNpcInSlots("box_P102_0"));
}

TEST_F(RootDataModelTest, ACycleOfHoldersInSavedDataEndsEveryWalk) {
  // a is held by b, b by c and c by a again; the slot lists below close the same ring downwards.
  SandboxObjectDataPtr a = Rec("a", "P102", 0, "Cup", "b_P102_0");
  SandboxObjectDataPtr b = Rec("b", "P102", 0, "Cup", "c_P102_0");
  SandboxObjectDataPtr c = Rec("c", "P102", 0, "Cup", "a_P102_0");
  a->SlotObjects->push_back("c_P102_0");
  b->SlotObjects->push_back("a_P102_0");
  c->SlotObjects->push_back("b_P102_0");
  Visited("P102", SceneBytes({a, b, c}));
  engine::LogCapture log;
  std::vector<std::string> chain;
  // The walk stops when the next holder would be the start again, so c, the last new record, is
  // returned as the root.
  EXPECT_EQ(model.GetRootObjectSerializeData("a_P102_0", &chain)->ObjectId, "c_P102_0");
  EXPECT_TRUE(log.Contains("GetSandboxObjectData循环引用:a_P102_0"));
  EXPECT_EQ(chain, (std::vector<std::string>{"b_P102_0", "c_P102_0"}));
  EXPECT_FALSE(model.IsInNpcHand("a_P102_0"));
  EXPECT_FALSE(model.HasNpcInSlots("a_P102_0"));
}

TEST_F(RootDataModelTest, LiveObjectsAreFoundByTheirRecordsIdInRegistrationOrder) {
  auto make = [](const char* name) {
    auto* o = engine::GameObject::Create(name)->AddComponent<SandboxObject>();
    // The id is not set here. FindObject still works, because it is composed from path, birthplace
    // and number, which is 0 for the first two objects.
    o->record->Path = "Toys/ball.prefab";
    o->record->BirthPlace = "P102";
    return o;
  };
  SandboxObject* first = make("first");
  SandboxObject* second = make("second");
  SandboxObject* other = make("other");
  other->record->Number = 1;
  for (SandboxObject* o : {first, second, other}) model.AddObject(o);
  EXPECT_EQ(model.FindObject("Toys/ball.prefab_P102_0").Get(), first);
  EXPECT_EQ(model.FindObject("Toys/ball.prefab_P102_1").Get(), other);
  // The pointer to the destroyed object stays in the model's list, and lookups have to step over
  // it.
  engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(model.FindObject("Toys/ball.prefab_P102_0").Get(), second) << "a destroyed object is passed over";
  model.RemoveObject(second);
  EXPECT_FALSE(model.FindObject("Toys/ball.prefab_P102_0"));
  // Three were added and one was removed; the destroyed first object still takes a place.
  EXPECT_EQ(model.objects().size(), 2u);
}

TEST_F(RootDataModelTest, ObjectsAreMadeFromTemplatesByContentPath) {
  engine::GameObject* templ = engine::ObjectTemplate::Create("Ball");
  templ->AddComponent<SandboxObject>();
  content["Toys/ball.prefab"] = templ;
  // A template without a SandboxObject component, so that loading works and the result is still
  // refused.
  content["Toys/plain.prefab"] = engine::ObjectTemplate::Create("Plain");
  engine::GameObject* parent = engine::GameObject::Create("World");

  engine::LogCapture log;
  engine::Ref<SandboxObject> made = model.CreateObject("Toys/ball.prefab", parent->transform());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->gameObject()->Name(), "Ball");
  EXPECT_EQ(made->transform()->Parent(), parent->transform());
  EXPECT_FALSE(model.CreateObject("Toys/plain.prefab", parent->transform())) << "no sandbox object on it";
  // The ending is judged before anything is loaded, so this gives a path error, while the missing
  // prefab below gives a failed creation.
  EXPECT_FALSE(model.CreateObject("Toys/ball.png", parent->transform()));
  EXPECT_TRUE(log.Contains("Path error:Toys/ball.png"));
  EXPECT_FALSE(model.CreateObject("Toys/missing.prefab", parent->transform()));
  EXPECT_TRUE(log.Contains("CreateObject failed:Toys/missing.prefab"));
}

// A page change forgets the page's objects: the next page's objects are found by their ids, also
// when the next page holds no more objects than the last one (they take the same list places).
TEST_F(RootDataModelTest, AfterThePageObjectsAreClearedTheNextPagesObjectsAreFound) {
  auto make = [](const char* name, const char* page) {
    auto* o = engine::GameObject::Create(name)->AddComponent<SandboxObject>();
    o->record->Path = std::string("Toys/") + name + ".prefab";
    o->record->BirthPlace = page;
    return o;
  };
  for (const char* name : {"house", "tree", "well"}) model.AddObject(make(name, "P101"));
  EXPECT_TRUE(model.FindObject("Toys/well.prefab_P101_0"));
  // Three objects were indexed and two follow, so an index that went on from its old count would
  // skip both.
  model.ClearObjects();
  EXPECT_FALSE(model.FindObject("Toys/well.prefab_P101_0"));
  SandboxObject* belt = make("belt", "P104");
  SandboxObject* packer = make("packer", "P104");
  model.AddObject(belt);
  model.AddObject(packer);
  EXPECT_EQ(model.FindObject("Toys/belt.prefab_P104_0").Get(), belt);
  EXPECT_EQ(model.FindObject("Toys/packer.prefab_P104_0").Get(), packer);
}

// An object is found under the id it has when asked for: one added before it had an id is found
// once it has one, and one whose id changed is no longer found under the old one.
TEST_F(RootDataModelTest, LiveObjectsAreFoundUnderTheIdTheyHaveNow) {
  auto* late = engine::GameObject::Create("late")->AddComponent<SandboxObject>();
  late->record->Path = "Toys/ball.prefab";
  // Added without a birthplace, so no id can be composed yet; the object must be taken up later,
  // when it has one.
  model.AddObject(late);
  EXPECT_FALSE(model.FindObject("Toys/ball.prefab_P102_0")) << "no id yet";
  late->record->BirthPlace = "P102";
  EXPECT_EQ(model.FindObject("Toys/ball.prefab_P102_0").Get(), late);

  late->record->ObjectId = "Toys/ball.prefab_P102_5";
  // The old id is asked for first here. A lookup of the new id straight after such a direct
  // assignment finds nothing, as LookingUpAnIdNoObjectHasKeepsTheIndex shows.
  EXPECT_FALSE(model.FindObject("Toys/ball.prefab_P102_0")) << "not under its old id";
  EXPECT_EQ(model.FindObject("Toys/ball.prefab_P102_5").Get(), late);

  // A scene object woken while the page before was current gets its page's record later; it is
  // found under that id although nobody asked for the old one in between.
  SandboxObjectDataT pages;
  pages.BirthPlace = "P103";
  pages.Number = -1;
  pages.ObjectId = "Toys/ball.prefab_P103_-1";
  // Copies the new id through the records' own operations, which is how the index learns that an
  // id has changed.
  Sandbox::Extensions::CopyFrom(*late->record, pages, false);
  EXPECT_EQ(model.FindObject("Toys/ball.prefab_P103_-1").Get(), late);
}

// Ids that no live object has are looked up without indexing the objects again each time: a
// page that asks for many such ids stays fast (the index is begun anew only after an id changed).
TEST_F(RootDataModelTest, LookingUpAnIdNoObjectHasKeepsTheIndex) {
  std::vector<SandboxObject*> toys;
  for (int i = 0; i < 3; ++i) {
    auto* toy = engine::GameObject::Create("toy")->AddComponent<SandboxObject>();
    toy->record->Path = "Toys/ball.prefab";
    toy->record->BirthPlace = "P102";
    toy->record->Number = i;
    model.AddObject(toy);
    toys.push_back(toy);
  }
  // The first lookup builds the index for the three toys.
  ASSERT_EQ(model.FindObject("Toys/ball.prefab_P102_1").Get(), toys[1]);
  // Behind the index's back, as no id change of the game does it: a lookup that misses does not
  // begin the index anew, so the toy is still found under the id it was indexed with.
  toys[2]->record->ObjectId = "Toys/ball.prefab_P102_9";
  // The object does have this id by now, but it was assigned directly, so the miss is answered
  // from the old index.
  EXPECT_FALSE(model.FindObject("Toys/ball.prefab_P102_9"));
  // A change through the records' own operations is seen at the next miss.
  Sandbox::Extensions::ResetObjectId(*toys[2]->record);
  // The number is set between the reset and the update, because UpdateObjectId composes the new id
  // from it: "..._P102_7".
  toys[2]->record->Number = 7;
  Sandbox::Extensions::UpdateObjectId(toys[2]->record.get());
  EXPECT_EQ(model.FindObject("Toys/ball.prefab_P102_7").Get(), toys[2]);
}

// A page numbers its scene objects after they were indexed: the first lookup under the new id
// finds the object, so the page does not take its objects for gone and reset their records.
TEST_F(RootDataModelTest, AnObjectRenumberedAfterItWasIndexedIsFoundUnderItsNewId) {
  auto* ground = engine::GameObject::Create("ground")->AddComponent<SandboxObject>();
  ground->record->Path = "Scenes/P106.scene/Ground";
  ground->record->BirthPlace = "P106";
  model.AddObject(ground);
  // Indexes the object under number 0, so that the renumbering below has an outdated entry to get
  // past.
  ASSERT_EQ(model.FindObject("Scenes/P106.scene/Ground_P106_0").Get(), ground);
  ground->record->Number = -1;
  Sandbox::Extensions::ResetObjectId(*ground->record);
  Sandbox::Extensions::UpdateObjectId(ground->record.get());
  // The new id is asked for first, with no lookup of the old one in between that could have
  // brought the index up to date.
  EXPECT_EQ(model.FindObject("Scenes/P106.scene/Ground_P106_-1").Get(), ground);
  EXPECT_FALSE(model.FindObject("Scenes/P106.scene/Ground_P106_0"));
}

// A new object takes the number after the highest of its kind on the page; a saved number that
// leaves no room above it is refused (logged), and the lowest free number is taken instead.
TEST_F(RootDataModelTest, ANewObjectsNumberNeverOverflows) {
  struct Case {
    const char* name;
    std::vector<int32_t> saved;
    int32_t expected;
    bool refused;
  };
  // {0, 4, 2} gives 5: the gaps at 1 and 3 are not filled. With the largest int32 saved, adding
  // one would overflow, so the lowest number not in {0, 1, 3} is taken, which is 2.
  const Case cases[] = {
      {"none saved", {}, 0, false},
      {"after the highest", {0, 4, 2}, 5, false},
      {"the highest leaves no room", {0, std::numeric_limits<int32_t>::max(), 1, 3}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.ResetAllData();
    std::vector<SandboxObjectDataPtr> records;
    for (int32_t number : c.saved) records.push_back(Rec("Toys/ball.prefab", "P102", number));
    Visited("P102", SceneBytes(records));
    // A new object is numbered among the records of the current page, so the page must be set
    // before it is marked.
    model.currentScene = PageNumber::P102;
    auto* ball = engine::GameObject::Create("ball")->AddComponent<SandboxObject>();
    ball->record->Path = "Toys/ball.prefab";
    ball->record->Serializable = true;
    engine::LogCapture log;
    model.MarkObjectCreatedType(*ball, CreatedType::New);
    EXPECT_EQ(ball->record->Number, c.expected);
    EXPECT_EQ(log.Contains("leaves no room"), c.refused);
    // The new record can be looked up at once by its id, without a save in between.
    EXPECT_NE(model.GetSandboxObjectDataById("Toys/ball.prefab_P102_" + std::to_string(c.expected), false), nullptr)
        << "filed under its number";
  }
}

// A saved chain of holders, each record held by the next: the walks to its root and the restore
// take each link once and rebuild the chain from its outermost holder down, without recursion.
TEST_F(RootDataModelTest, ALongChainOfHoldersRestoresFromItsRootDown) {
  // Walking from each of 20000 records to the root on its own would take about 200 million steps
  // (20000 * 19999 / 2), so repeated work shows up as a very slow test.
  constexpr int kChain = 20000;
  engine::GameObject* templ = engine::ObjectTemplate::Create("Link");
  templ->AddComponent<SandboxObject>();
  content["Toys/link.prefab"] = templ;
  auto id = [](int i) { return "Toys/link.prefab_P102_" + std::to_string(i); };
  std::vector<SandboxObjectDataPtr> records;
  for (int i = 0; i < kChain; ++i) {
    // Record i is held by record i + 1. The last one, 19999, has no holder and is the root; record
    // 0 is the innermost.
    SandboxObjectDataPtr r = Rec("Toys/link.prefab", "P102", i, "", i + 1 < kChain ? id(i + 1) : "");
    r->CreatedType = CreatedType::New;
    r->Serializable = true;
    if (r->BelongSlotInfo) r->BelongSlotInfo->BehaviourType = "Sandbox.SandboxBehaviourHold";
    // The downward link of the same pair: record i holds record i - 1.
    if (i > 0) r->SlotObjects->push_back(id(i - 1));
    records.push_back(r);
  }
  Visited("P102", SceneBytes(records));
  model.currentScene = PageNumber::P102;

  std::vector<std::string> rebuilt;
  // Starts from the hooks already installed and replaces those that note the order of rebuilding.
  // The fixture's destructor clears them.
  SandboxObjectAccess access = SandboxObjectAccess::Get();
  access.updateSerializeInfo = [this](SandboxObject& o, SandboxObjectDataT& r) {
    Extensions::CopyFrom(*o.record, r, true);
    // The object has its id by now, so registering it here lets the next link find its holder
    // among the live objects.
    model.AddObject(&o);
  };
  access.deserialize = [](SandboxObject&) {};
  access.placeAt = [&](SandboxObject& o, engine::Vector2, bool sortByY) {
    // The root has no holder and is placed instead of slotted; the flag picks out the placing that
    // counts as its restore.
    if (sortByY) rebuilt.push_back(*o.record->ObjectId);
  };
  access.restoreInSlot = [&](SandboxObject& holder, SandboxObject& o, const std::string&, const std::string&) {
    // The holder handed over must be the one the record names, so it has to be alive before the
    // object it holds.
    EXPECT_EQ(holder.record->ObjectId, o.record->BelongSlotInfo->ObjId);
    rebuilt.push_back(*o.record->ObjectId);
    return true;
  };
  SandboxObjectAccess::Set(access);

  RootDataModel::RootCache roots;
  // The walk from record 0 passes the whole chain and fills the cache; the later starts, 997
  // apart, are answered from it.
  for (int i = 0; i < kChain; i += 997) EXPECT_EQ(model.GetRootObjectSerializeData(id(i), roots)->ObjectId, id(kChain - 1));
  EXPECT_EQ(roots.size(), static_cast<size_t>(kChain)) << "every id of the chain remembered";

  RootDataModel::RestoredIds restored;
  // Starts from the innermost record, the worst case. The first call has to restore the chain down
  // from its root, and later calls find their id in restored and add nothing.
  for (int i = 0; i < kChain; ++i) model.DeserializeObjectAndBehaviourFromChildToParent(id(i), restored);
  // A hard stop, because the lines below read the first, second and last entry.
  ASSERT_EQ(rebuilt.size(), static_cast<size_t>(kChain)) << "each link once";
  EXPECT_EQ(rebuilt.front(), id(kChain - 1));
  EXPECT_EQ(rebuilt[1], id(kChain - 2));
  EXPECT_EQ(rebuilt.back(), id(0));
  EXPECT_EQ(model.objects().size(), static_cast<size_t>(kChain));
}
