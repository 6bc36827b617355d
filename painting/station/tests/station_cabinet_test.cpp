// The finish with the scene's cabinet: which mannequin puts the suit on, where a new one stands,
// and that the lock and the cabinet's scrolling come back.

#include "flow/control_manager.h"
#include "painting/station/tests/station_scene_fixture.h"
#include "scene/auto_scroll.h"
#include "scene/sandbox_scroll_list_adaptor.h"

namespace {

using namespace station_test;
using Sandbox::BehaviourType;
using sandbox_test::ProbeKind;
using sandbox_test::Take;

// Adds a cabinet, mannequins and the two prefabs to the station scene. Probe behaviours stand in
// for wearing and for the scroll list and note their starts in a journal, so a test can tell from
// it which way the finish went.
class StationCabinetTest : public StationSceneTest {
 protected:
  StationCabinetTest() {
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<BehaviourType::Wear>>("SandboxBehaviourWear");
    Sandbox::SandboxBehaviourTypes::RegisterClass<ProbeKind<BehaviourType::ScrollList>>(
        "SandboxBehaviourScrollList");
    assets[CustomP105PaintingManager::kModelPrefab] = Template("Model", true);
    assets[CustomP105PaintingManager::kSuitPrefab] = Template("Suit", false);
    // Drains what the templates' set-up wrote to the journal.
    Take();
  }
  ~StationCabinetTest() override {
    for (const char* kind : {"Wear", "ScrollList"})
      Sandbox::SandboxBehaviourTypes::UnregisterClass(std::string("Sandbox.SandboxBehaviour") + kind);
  }

  // An object template, out of the way; a mannequin's carries its "Suit" slot.
  GameObject* Template(const std::string& name, bool mannequin) {
    SandboxObject* obj = NewObject(name, {0, 0, 0}, nullptr, {{"_path", "Objects/" + name + ".prefab"}});
    NewSlot(obj, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    if (mannequin) NewSlot(obj, "Suit", {0, 0.5f, 0}, {0.5f, 0.5f});
    Activate(obj);
    return obj->gameObject();
  }
  // A live sandbox object known to the object system under the id.
  SandboxObject* Known(const std::string& id, Vector2 at, Vector2 size, bool mannequin = false) {
    SandboxObject* obj = MakeObject(id, at, size);
    if (mannequin) MakeSlot(obj, "Suit", sandbox_test::Tag::None, {0, 0.5f}, {0.5f, 0.5f});
    // The id has to be set before AddObject, so that the object is registered under it and the
    // station can find it from the cabinet's list.
    obj->objectSerializeInfo().ObjectId = id;
    System()->AddObject(obj);
    return obj;
  }
  // The cabinet at (3, 0) with its list of mannequin ids; its main slot a 2 x 2 box (or none).
  SandboxObject* Cabinet(const std::vector<std::string>& list, bool collider = true) {
    // A size of 0 x 0 is how a test asks for a cabinet whose main slot has no box.
    SandboxObject* cabinet =
        Known(CustomP105PaintingManager::kCabinetListId, {3, 0}, collider ? Vector2{2, 2} : Vector2{0, 0});
    MakeSlot(cabinet, "Container", sandbox_test::Tag::None, {0, 0}, {2, 2});
    GameObject* view = GameObject::Create("ScrollView", cabinet->transform());
    auto* adaptor = view->AddComponent<Sandbox::SandboxScrollListAdaptor>();
    scroll = view->AddComponent<Sandbox::AutoScroll>();
    for (size_t i = 0; i < list.size(); ++i) adaptor->InsertObjectID(static_cast<int>(i), list[i], true);
    return cabinet;
  }
  // Paints both parts, waits for the running save to end and empties the journal, so that what a
  // test reads afterwards comes from the finish itself. An ASSERT failing in here leaves this
  // helper but not the test that called it.
  void Finish() {
    MakeStation();
    PaintingTool* pen = MakePen();
    DragPen(pen, {Skirt(10, 30), Skirt(14, 30), Skirt(20, 30), Body(10, 20), Body(14, 22)});
    StepUntil([this] { return !station->savePic.IsRunning(); });
    Take();
    station->OnCompleteButtonClick();
    ASSERT_TRUE(station->Finishing());
    StepUntil([this] { return !station->Finishing(); });
  }
  // The objects of the name the station made under the scene's world.
  std::vector<SandboxObject*> Made(const std::string& name) const {
    // Looks at direct children of the world only. The templates bear the same names but are not
    // among them, as the empty result for "Model" in the first test shows.
    std::vector<SandboxObject*> found;
    for (int i = 0; i < world->transform()->ChildCount(); ++i) {
      GameObject* go = world->transform()->GetChild(i)->gameObject();
      if (go->Name() == name)
        if (auto* obj = go->GetComponent<SandboxObject>()) found.push_back(obj);
    }
    return found;
  }

  engine::Ref<Sandbox::AutoScroll> scroll;
};

TEST_F(StationCabinetTest, AFreeMannequinOfTheCabinetPutsTheSuitOn) {
  Cabinet({"M1"});
  // M1 is both in the cabinet's list and known to the object system, and its "Suit" slot is empty,
  // so the finish has no need of a new mannequin.
  SandboxObject* mannequin = Known("M1", {6, 0}, {1, 2}, true);
  Finish();
  EXPECT_TRUE(log.Contains("--------------- 空的 model编号： 0"));
  EXPECT_TRUE(Made("Model").empty());
  const sandbox_test::Lines journal = Take();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Wear.start"), journal.end());
  // The scroll list probe starts when a newly made mannequin joins the cabinet, as the next test
  // expects, so it must be absent here.
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "ScrollList.start"), journal.end());
  ASSERT_NE(mannequin->FindSlot("Suit"), nullptr);
  EXPECT_FALSE(Framework::ControlManager::isLocked());
  EXPECT_TRUE(scroll->startCheck);  // scrolling switched on again
  EXPECT_EQ(Entry("001"), "0_0");
}

TEST_F(StationCabinetTest, WithEveryMannequinDressedANewOneStandsAtTheCabinetsLowerLeft) {
  struct Case {
    bool collider;
    Vector3 at;
  };
  // The 2 x 2 box around (3, 0) puts the new mannequin at (4, -1), one unit right of the centre
  // and one below it. Without a box it is expected at the origin.
  for (const Case& c : {Case{true, {4, -1, 0}}, Case{false, {0, 0, 0}}}) {
    SCOPED_TRACE(c.collider);
    SandboxObject* cabinet = Cabinet({}, c.collider);
    Finish();
    std::vector<SandboxObject*> made = Made("Model");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(log.Contains("--------------- new model"));
    EXPECT_NEAR(made[0]->transform()->Position().x, c.at.x, 1e-4f);
    EXPECT_NEAR(made[0]->transform()->Position().y, c.at.y, 1e-4f);
    EXPECT_EQ(made[0]->transform()->LocalScale(), Vector3(1, 1, 0));
    const sandbox_test::Lines journal = Take();
    EXPECT_NE(std::find(journal.begin(), journal.end(), "ScrollList.start"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "Wear.start"), journal.end());
    EXPECT_FALSE(Framework::ControlManager::isLocked());
    // Both cases share one world: a mannequin left from the first would make Made("Model") return
    // two in the second. The cabinet also leaves the object system, since the next one is
    // registered under the same id.
    for (SandboxObject* obj : made) engine::Object::DestroyImmediate(obj->gameObject());
    for (SandboxObject* obj : Made("Suit")) engine::Object::DestroyImmediate(obj->gameObject());
    engine::Object::DestroyImmediate(station->gameObject());
    System()->RemoveObject(cabinet);
    engine::Object::DestroyImmediate(cabinet->gameObject());
  }
}

TEST_F(StationCabinetTest, AFreeMannequinThatNeverAppearsIsReplacedAfterFiveSeconds) {
  // M9 is listed but no such object exists, so the wait for it has to run out.
  Cabinet({"M9"});
  // Taken before Finish, so the measured time includes painting and saving as well; the check is a
  // lower bound on the wait and not its exact length.
  const float start = engine::Time::TimeSinceStart();
  Finish();
  EXPECT_TRUE(log.Contains("mannequin M9 did not appear; a new one is made"));
  EXPECT_GE(engine::Time::TimeSinceStart() - start, 5.0f);
  EXPECT_EQ(Made("Model").size(), 1u);
  EXPECT_FALSE(Framework::ControlManager::isLocked());
}

}  // namespace

namespace {

TEST_F(StationCabinetTest, AMannequinThatCannotBeMadeStillLetsTheLockGoAndMovesOn) {
  // The fixture's constructor fills in the prefab again for each test, so it need not be put back.
  assets.erase(CustomP105PaintingManager::kModelPrefab);
  Cabinet({});
  Finish();
  EXPECT_FALSE(Framework::ControlManager::isLocked());
  // The lock is already free when Finish returns, but the change to the next suit may still be
  // running and curKey is read after it.
  StepUntil([this] { return !station->isChanging; });
  EXPECT_EQ(station->curKey, "002");
  EXPECT_NE(DoodlingData::Instance()->GetDoodlingDataInfo("1"), nullptr);
}

}  // namespace
