/*
 * Checks the system as the front of RootDataModel: current scene, loading a scene's records,
 * single lookups and the save event. The fixture starts the roots and fetches both objects; tests
 * then put scene files at the model's save paths before the first load, act through the system or
 * the event, and inspect the returned records or the file. Records are shared with the model while
 * the returned sequence is not, which is what the save test turns on.
 */
#include "state/sandbox_object_system.h"

#include <gtest/gtest.h>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "state/sandbox_extensions.h"
#include "state/tests/game_root_fixture.h"

using namespace Sandbox;

namespace {

class ObjectSystemTest : public GameRootTest {
 protected:
  ObjectSystemTest() {
    arch = StartRoots();
    system = arch->GetSystem<SandboxObjectSystem>();
    model = arch->GetModel<RootDataModel>();
  }

  // Number keeps its default, so a path of "ball" gives the id "ball_P102_0". Two records with the
  // same path therefore share an id.
  static SandboxObjectDataPtr Rec(const std::string& path, const std::string& variety) {
    auto r = std::make_shared<SandboxObjectDataT>();
    r->Path = path;
    r->BirthPlace = "P102";
    r->Variety = variety;
    Extensions::UpdateObjectId(r.get());
    return r;
  }
  // Returns void because ASSERT_TRUE needs that; a failure ends this helper but not the test that
  // called it.
  void Write(const std::string& fileName, std::vector<SandboxObjectDataPtr> records) {
    RootDataT root;
    auto list = std::make_shared<SandboxObjectDataListT>();
    list->SandboxObjects = MakeList(std::move(records));
    root.SandboxObjectDataList = MakeList<SandboxObjectDataListPtr>({list});
    ASSERT_TRUE(engine::WriteFileAtomic(model->GetSavePath(fileName), *RootDataT::SerializeToBinary(root)));
  }
  // Writes "ball" into both files under one id but with different varieties, so a lookup reveals
  // which file it read. The cup exists only in the user file.
  void VisitP102() {
    Write(model->GetFileName(model->designerDataPrefix, "P102"), {Rec("ball", "DesignerBall")});
    Write(model->GetFileName(model->userDataPrefix, "P102"), {Rec("ball", "Ball"), Rec("cup", "Cup")});
  }
  // Reads the file itself rather than the model's records, to show what was really saved. The user
  // file must exist, as the read result is dereferenced directly.
  RootDataPtr ReadUserFile() {
    return RootDataT::DeserializeFromBinary(
        *engine::ReadFile(model->GetSavePath(model->GetFileName(model->userDataPrefix, "P102"))));
  }

  engine::arch::IArchitecture* arch = nullptr;
  SandboxObjectSystem* system = nullptr;
  RootDataModel* model = nullptr;
};

}  // namespace

TEST_F(ObjectSystemTest, TheGameRootRegistersTheSystemAndItsModel) {
  ASSERT_NE(system, nullptr);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(system->RootDataModel(), model);
  EXPECT_EQ(system->CurrentScene(), PageNumber::None);
  system->SetCurrentScene(PageNumber::P103);
  EXPECT_EQ(model->currentScene, PageNumber::P103);
}

TEST_F(ObjectSystemTest, TheSaveEventWritesEachNamedSceneWhole) {
  VisitP102();
  std::vector<SandboxObjectDataPtr> records = system->LoadSceneObjectSerializeDatas("P102", false);
  ASSERT_EQ(records.size(), 2u);
  // The sequence holds shared pointers, so this edit reaches the model's own record and is saved
  // later.
  records[1]->Subvariety = "striped";
  records.erase(records.begin());  // the sequence is the caller's own

  arch->SendEvent(DirtySceneSaveEvent({"P102"}));
  RootDataPtr written = ReadUserFile();
  ASSERT_NE(written, nullptr);
  const auto& saved = *written->SandboxObjectDataList->at(0)->SandboxObjects;
  // The ball was erased from the returned sequence only, so both records are still written, in
  // their earlier order.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1]->Subvariety, "striped");
}

TEST_F(ObjectSystemTest, ASaveEventNamingAStrangeSceneWritesNothingForIt) {
  VisitP102();
  // Loads P102 first, so the model already holds a scene when the strange name arrives.
  system->LoadSceneObjectSerializeDatas("P102", false);
  engine::LogCapture log;
  arch->SendEvent(DirtySceneSaveEvent({"../P102"}));
  EXPECT_TRUE(log.Contains("refused scene id '../P102'"));
  EXPECT_EQ(model->filePaths().size(), 2u) << "only the two files of P102";
  EXPECT_FALSE(std::filesystem::exists(ArchiveManager::RootPath() + "P102.bytes"));
}

TEST_F(ObjectSystemTest, DownloadDataWithTheDesignerFlagReadsTheDesignerCopy) {
  VisitP102();
  SandboxObjectDataPtr designer = system->DownloadData("ball_P102_0", true);
  SandboxObjectDataPtr user = system->DownloadData("ball_P102_0", false);
  ASSERT_TRUE(designer && user);
  EXPECT_EQ(designer->Variety, "DesignerBall");
  EXPECT_EQ(user->Variety, "Ball");
  // The cup is in the user file alone: a designer lookup that misses does not fall back to it.
  EXPECT_EQ(system->DownloadData("cup_P102_0", true), nullptr);
}

TEST_F(ObjectSystemTest, ASceneWithoutAnyFileLoadsAsAnEmptySequence) {
  engine::LogCapture log;
  // The missing file is logged as a failed copy, but the caller still gets a sequence it can
  // iterate, for either kind of record.
  EXPECT_TRUE(system->LoadSceneObjectSerializeDatas("P104", false).empty());
  EXPECT_TRUE(system->LoadSceneObjectSerializeDatas("P104", true).empty());
  EXPECT_TRUE(log.Contains("拷贝物品序列化数据失败：P104"));
}
