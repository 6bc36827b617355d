// The elevator between the market's floors, with two pages and their records on a test engine: the
// floor buttons, a ride that hands the car's objects to the twin's car (through a save to disk and a
// reload of both pages), a page without a twin, a refused page change, the arrival and the dial.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/scriptable_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tweens.h"
#include "flow/control_manager.h"
#include "flow/pages/p_base.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sandbox/tests/saving_fixture.h"
#include "scene/sandbox_camera_controller.h"
#include "scenes/p151_market/custom_action_elevator.h"
#include "scenes/p151_market/elevator_button.h"
#include "scenes/p151_market/market_start_up.h"
#include "sound/sound_gate.h"
#include "state/load_scene_system.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

namespace market_test {
namespace {

using saving_test::kBall;
using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

constexpr const char* kElevator = "Contents/P151Market/Prefabs/Obj_P151_Elevator.prefab";

// Calls the success or the failure of a page change at once, as the page change system does before
// the change starts.
class PageChange : public LoadSceneSystem {
 public:
  // Each request in order, recorded even when it is refused, so a test can tell a refused change
  // from one that was never asked for.
  std::vector<std::pair<PageNumber, int>> gotos;
  bool refuse = false;
  bool loading = false;
  // The callback runs inside the call, so once the elevator has asked for the page, its success or
  // failure handling is already done when the test looks. No page is really entered: a test does
  // that itself with EnterWithElevator.
  void GotoScene(PageNumber page, int mode, bool, Action success, Action failure) override {
    gotos.emplace_back(page, mode);
    if (refuse) {
      if (failure) failure();
    } else if (success) {
      success();
    }
  }
  bool isLoading() const override { return loading; }

 protected:
  void OnInit() override {}
};

class ElevatorTest : public saving_test::SavingTest {
 protected:
  // The component names are registered before the first run starts. Reset comes before StartPages
  // so that the designer files and templates shipped there belong to the fresh run.
  ElevatorTest() {
    MarketStartUp::Run();
    Reset();
    StartPages();
  }
  // These are process-wide statics that would leak into the next test. The sound gate matters
  // most, because its function captures this fixture and would otherwise point to a destroyed
  // object.
  ~ElevatorTest() override {
    SoundGate::Install({});
    Sandbox::SandboxCameraController::willFocusingObjectID.clear();
    PBase::ResetStaticsForTests();
    Framework::ControlManager::Reset();
  }

  // A run with the page change fake, on the folders of the run before.
  void StartPages() {
    // The fake has to be registered before the run starts, so that the elevator's lookup of the
    // page change system finds it and the cast below is valid.
    Mossfold::Interface()->RegisterSystem(std::unique_ptr<LoadSceneSystem>(new PageChange));
    Mossfold::Interface();
    MossfoldDHE::Interface();
    StartRun();
    pages = static_cast<PageChange*>(MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>());
    SoundGate::Install([this] { return &sounds; });
    templates[kElevator] = ElevatorTemplate();
    // Both pages get an elevator record by default, so each floor has a twin to ride to. A test
    // that wants none ships an empty list over it.
    ShipDesigner("P151", {Twin("P151")});
    ShipDesigner("P152", {Twin("P152")});
  }
  // Plays a restart of the program: the engine host is restarted and the state built anew, while
  // the saved folders stay. The page change fake is a new one with refuse off and no recorded
  // requests, but the recorded sounds and the log belong to the fixture and carry on.
  void RelaunchPages() {
    Utilities::SetAssetAccess({});
    host.Restart();
    Reset();
    StartPages();
  }

  // The elevator: its car, two floor buttons and two floor marks, above and to either side of the
  // pointer, and the doors' skeleton.
  static engine::GameObject* ElevatorTemplate() {
    // The object's name is the page the button leads to, which is how the elevator knows its
    // floor. The two children are the pictures it switches between for the selected floor and the
    // others.
    auto button = [](const char* page) {
      return std::string(R"({"name": ")") + page + R"(", "components": [
          {"type": "BoxCollider2D", "fields": {"size": {"x": 0.2, "y": 0.2}}}, {"type": "SandboxSlot"}],
          "children": [{"name": "Selected"}, {"name": "Unselected"}]})";
    };
    // Sign is a slot among the buttons whose name is no page, there to show that such a child is
    // skipped. Pointer and Indicators share the position (0, 1), so the marks lie at (-0.5, 0.5)
    // and (0.5, 0.5) from the pointer, which gives the angles of 135 and 45 degrees used by the
    // dial tests.
    return engine::ObjectTemplate::FromJsonText(std::string(R"({"name": "Obj_P151_Elevator", "components": [
        {"type": "SandboxObject", "fields": {"_path": ")") + kElevator + R"(", "_variety": "Elevator", "_subvariety": "Market"}}],
      "children": [
        {"name": "Body", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 2}}},
                                        {"type": "SandboxSlot", "fields": {"_isMain": true}}]},
        {"name": "Car", "components": [{"type": "BoxCollider2D", "fields": {"size": {"x": 1, "y": 1}}},
                                       {"type": "SandboxSlot", "fields": {"_maxObjectCount": 3}}]},
        {"name": "Buttons", "children": [)" + button("P151") + ", " + button("P152") + R"(, {"name": "Sign", "components": [{"type": "SandboxSlot"}]}]},
        {"name": "Indicators", "transform": {"localPosition": {"x": 0, "y": 1, "z": 0}}, "children": [
          {"name": "P151", "transform": {"localPosition": {"x": -0.5, "y": 0.5, "z": 0}}},
          {"name": "P152", "transform": {"localPosition": {"x": 0.5, "y": 0.5, "z": 0}}}]},
        {"name": "Pointer", "transform": {"localPosition": {"x": 0, "y": 1, "z": 0}}},
        {"name": "Doors"}]})");
  }
  // Variety and subvariety repeat those of the template, so the record describes the same kind of
  // object as the elevator that is placed. The 1 is the number that ends its id, as in the path
  // followed by _P152_1.
  static RecordPtr Twin(const std::string& page) {
    RecordPtr r = Designer(kElevator, page, 1);
    r->Variety = "Elevator";
    r->Subvariety = "Market";
    return r;
  }

  // Enters the page as the page change does and places its elevator, which starts on the next frame.
  CustomActionElevator* EnterWithElevator(PageNumber page) {
    // The scene model is told of the page first, since that is where the elevator learns the
    // current page and the one before it.
    Scenes()->EnterScene(page);
    Enter(page);
    SandboxObject* obj = SceneObject(kElevator, 1);
    // The component is added by hand and its references are filled in before the frame is stepped,
    // because its start already reads the buttons, the dial and the doors.
    auto* elevator = obj->gameObject()->AddComponent<CustomActionElevatorP151>();
    elevator->_sandboxObj = obj;
    elevator->_container = obj->FindSlot("Car");
    elevator->_buttonsNode = obj->transform()->Find("Buttons");
    elevator->_indicatorsNode = obj->transform()->Find("Indicators");
    elevator->_pointerTrans = obj->transform()->Find("Pointer");
    auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
    // Both door animations last 0.4 s. The skeleton is initialized before the elevator starts,
    // since an arrival plays aniClose at once.
    data->animations = {{"aniOpen", 0.4f}, {"aniClose", 0.4f}};
    auto* doors = obj->transform()->Find("Doors")->gameObject()->AddComponent<engine::SkeletonAnimation>();
    doors->skeletonDataAsset = data;
    doors->Initialize(false);
    elevator->_skeleton = doors;
    host.Step();
    return elevator;
  }
  static SceneModel* Scenes() { return MossfoldDHE::Interface()->GetModel<SceneModel>(); }
  static SandboxSlot* Button(CustomActionElevator* e, const char* page) {
    return e->_buttonsNode->Find(page)->gameObject()->GetComponent<SandboxSlot>();
  }
  // Reads the object's own flag, so the answer does not depend on whether its parents are active.
  static bool Shown(CustomActionElevator* e, const std::string& path) {
    return e->transform()->Find(path)->gameObject()->ActiveSelf();
  }
  // Gives an empty string while nothing has been played on track 0, which is how a test sees that
  // the doors never moved.
  static std::string Doors(CustomActionElevator* e) {
    auto entry = e->_skeleton->GetCurrent(0);
    return entry ? entry->animationName() : "";
  }
  static float PointerZ(CustomActionElevator* e) { return e->_pointerTrans->LocalEulerAngles().z; }

  engine::LogCapture log;
  actions_test::RecordingSounds sounds;
  PageChange* pages = nullptr;
};

TEST_F(ElevatorTest, TheCurrentFloorsButtonDoesNothingAndOnlyItShowsSelected) {
  CustomActionElevator* elevator = EnterWithElevator(PageNumber::P151);
  EXPECT_TRUE(Shown(elevator, "Buttons/P151/Selected"));
  EXPECT_FALSE(Shown(elevator, "Buttons/P151/Unselected"));
  EXPECT_FALSE(Shown(elevator, "Buttons/P152/Selected"));
  EXPECT_TRUE(Shown(elevator, "Buttons/P152/Unselected"));
  EXPECT_TRUE(log.Contains("\"Sign\"")) << "a button that names no page is skipped, logged";
  Button(elevator, "P151")->onClick().Invoke();
  // A ride asks for its page about 1 s after the tap, so 1.5 s is long enough for a wrongly
  // started ride to show.
  host.StepSeconds(1.5f);
  EXPECT_TRUE(pages->gotos.empty());
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(ElevatorTest, ADollInTheCarStandsInTheTwinsCarNextPageAndIsGoneFromThePageLeftAfterAReloadFromDisk) {
  CustomActionElevator* elevator = EnterWithElevator(PageNumber::P151);
  SandboxObject* doll = Make(kBall, {0, 0});
  PutInto(doll, elevator->_sandboxObj.Get(), "Car");
  const std::string dollId = Id(doll);
  // The id of the elevator record that StartPages shipped for P152: the prefab path, the page and
  // the number 1.
  const std::string twin = std::string(kElevator) + "_P152_1";

  Button(elevator, "P152")->onClick().Invoke();
  EXPECT_TRUE(Framework::ControlManager::isLocked()) << "the doors shut with input locked";
  EXPECT_EQ(Doors(elevator), "aniClose");
  EXPECT_EQ(sounds.played, std::vector<std::string>{"P151Market_CloseElevator"});
  EXPECT_TRUE(Shown(elevator, "Buttons/P152/Selected"));
  // Brackets the moment of the page change: not yet at 0.9 s, done at 1.1 s. The tap's sound,
  // doors and button picture, in contrast, are checked before any frame has passed.
  host.StepSeconds(0.9f);
  EXPECT_TRUE(pages->gotos.empty());
  host.StepSeconds(0.2f);
  ASSERT_EQ(pages->gotos.size(), 1u);
  EXPECT_EQ(pages->gotos[0], std::make_pair(PageNumber::P152, 4));
  EXPECT_FALSE(Framework::ControlManager::isLocked());
  EXPECT_EQ(Sandbox::SandboxCameraController::willFocusingObjectID, twin);
  // The hand-over is checked in the records, not in the scene, because the twin lives on a page
  // that is not loaded. The doll's own record names the twin's car and the new page, and the lists
  // of both elevators agree with it.
  RecordPtr handed = Cached(dollId);
  ASSERT_TRUE(handed);
  EXPECT_EQ(handed->BelongSlotInfo->ObjId, twin);
  EXPECT_EQ(handed->BelongSlotInfo->SlotId, "Car");
  EXPECT_EQ(handed->CurrentPlace, "P152");
  EXPECT_EQ(Held(twin), std::vector<std::string>{dollId});
  EXPECT_TRUE(Held(Id(elevator->_sandboxObj.Get())).empty());

  // The page is left: what it writes and destroys must not put the doll back into the old car.
  Leave();
  RelaunchPages();
  // Set by hand to what the ride left behind, so that this elevator starts as the one being
  // arrived at.
  Sandbox::SandboxCameraController::willFocusingObjectID = twin;
  CustomActionElevator* arrived = EnterWithElevator(PageNumber::P152);
  Restore();
  ASSERT_EQ(arrived->_container->objects().size(), 1u) << "the doll stands in the twin's car";
  EXPECT_EQ(Id(arrived->_container->objects()[0].Get()), dollId);
  Leave();

  RelaunchPages();
  // Cleared so that the old page is entered in the ordinary way, with no arrival at its elevator.
  Sandbox::SandboxCameraController::willFocusingObjectID.clear();
  CustomActionElevator* left = EnterWithElevator(PageNumber::P151);
  Restore();
  EXPECT_TRUE(left->_container->objects().empty()) << "gone from the page that was left";
  // An empty car is not enough, since the doll could have been restored elsewhere on the page, so
  // the ids of the live objects are searched too.
  for (const std::string& id : LiveIds()) EXPECT_NE(id, dollId);
}

TEST_F(ElevatorTest, WithoutATwinNothingTravelsAndNoElevatorIsFocused) {
  // Replaces the designer list shipped by StartPages before any page is entered, so the ride finds
  // no elevator on P152.
  ShipDesigner("P152", {});
  CustomActionElevator* elevator = EnterWithElevator(PageNumber::P151);
  SandboxObject* doll = Make(kBall, {0, 0});
  PutInto(doll, elevator->_sandboxObj.Get(), "Car");
  Button(elevator, "P152")->onClick().Invoke();
  host.StepSeconds(1.1f);
  // The page still changes. Just the passengers stay behind: the doll's record keeps naming the
  // old car and the old page.
  ASSERT_EQ(pages->gotos.size(), 1u);
  EXPECT_TRUE(Sandbox::SandboxCameraController::willFocusingObjectID.empty());
  EXPECT_EQ(Cached(Id(doll))->BelongSlotInfo->ObjId, Id(elevator->_sandboxObj.Get()));
  EXPECT_EQ(Cached(Id(doll))->CurrentPlace, "P151");
}

TEST_F(ElevatorTest, ARefusedPageChangeReopensTheDoorsAndReselectsTheFloor) {
  // Set on the fake before the tap; the refusal itself comes about 1 s later, when the doors have
  // shut and the page is asked for.
  pages->refuse = true;
  CustomActionElevator* elevator = EnterWithElevator(PageNumber::P151);
  SandboxObject* doll = Make(kBall, {0, 0});
  PutInto(doll, elevator->_sandboxObj.Get(), "Car");
  Button(elevator, "P152")->onClick().Invoke();
  host.StepSeconds(1.1f);
  ASSERT_EQ(pages->gotos.size(), 1u);
  EXPECT_EQ(Doors(elevator), "aniOpen");
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"P151Market_CloseElevator", "P151Market_OpenElevator"}));
  EXPECT_TRUE(Shown(elevator, "Buttons/P151/Selected"));
  EXPECT_FALSE(Shown(elevator, "Buttons/P152/Selected"));
  // The elevator hands its passengers over on success alone, so after a refusal the doll's record
  // must still name the car it stands in.
  EXPECT_EQ(Cached(Id(doll))->BelongSlotInfo->ObjId, Id(elevator->_sandboxObj.Get())) << "nothing was handed over";
  EXPECT_FALSE(Framework::ControlManager::isLocked());
}

TEST_F(ElevatorTest, TheArrivalShutsTheDoorsWaitsForLoadingSwingsThePointerThenOpens) {
  // Entering P151 first makes it the last page when P152 is entered, and so the floor from which
  // the dial starts.
  Scenes()->EnterScene(PageNumber::P151);
  const std::string twin = std::string(kElevator) + "_P152_1";
  Sandbox::SandboxCameraController::willFocusingObjectID = twin;
  PBase::ResetStaticsForTests();
  // Holds the arrival in its waiting phase: the doors are shut and the dial shows the old floor,
  // but neither the ride sound nor the swing may begin until loading ends.
  PBase::SetLoadingForTests(true);
  CustomActionElevator* elevator = EnterWithElevator(PageNumber::P152);
  EXPECT_EQ(elevator->lastPageNumber(), PageNumber::P151);
  EXPECT_EQ(Doors(elevator), "aniClose");
  host.Step();
  // The pointer sits above the marks: P151 up and left (135 degrees), P152 up and right (45).
  EXPECT_NEAR(PointerZ(elevator), 135.0f, 0.5f) << "the dial shows the floor the ride came from";
  host.StepSeconds(1.0f);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P151Market_Elevator"), 0) << "still loading";
  PBase::SetLoadingForTests(false);
  host.Step(2);
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "P151Market_Elevator"), 1);
  host.StepSeconds(0.1f);
  // Halfway through the swing from 135 to 45 degrees the pointer must still be clearly short of
  // its goal. After another 0.15 s, 0.25 s in all, it has arrived.
  EXPECT_GT(PointerZ(elevator), 46.0f) << "the pointer swings over 0.2 s";
  host.StepSeconds(0.15f);
  EXPECT_NEAR(PointerZ(elevator), 45.0f, 0.5f);
  EXPECT_TRUE(Shown(elevator, "Indicators/P152"));
  EXPECT_FALSE(Shown(elevator, "Indicators/P151"));
  EXPECT_EQ(Doors(elevator), "aniClose");
  // The doors open a moment after the pointer has stopped: still shut at about 0.25 s from the
  // start of the swing, open by about 0.55 s.
  host.StepSeconds(0.3f);
  EXPECT_EQ(Doors(elevator), "aniOpen");
  // The arrival uses up the focus target, so a later entry is not mistaken for another ride.
  EXPECT_TRUE(Sandbox::SandboxCameraController::willFocusingObjectID.empty());
}

TEST_F(ElevatorTest, EnteringByTheMapShowsTheDialAtOnceAndNoArrival) {
  // P101 is no floor of this elevator and no focus target is set, so there is no floor to swing
  // from and the pointer goes straight to 45 degrees.
  Scenes()->EnterScene(PageNumber::P101);
  CustomActionElevator* elevator = EnterWithElevator(PageNumber::P152);
  host.Step();
  EXPECT_NEAR(PointerZ(elevator), 45.0f, 0.5f);
  EXPECT_TRUE(Shown(elevator, "Indicators/P152"));
  EXPECT_FALSE(Shown(elevator, "Indicators/P151"));
  host.StepSeconds(1.0f);
  EXPECT_TRUE(sounds.played.empty()) << "no ride sound, no doors";
  EXPECT_EQ(Doors(elevator), "");
}

TEST(ElevatorPointerTest, TheAngleByArcCosineLiesBetweenZeroAndOneHundredEighty) {
  struct Case {
    engine::Vector3 to;
    float angle;
  };
  // The angle depends on the x share of the direction alone: (1, 1) gives acos(0.707) = 45, while
  // (0, 1) and (0, -1) both give 90, so up and down are not told apart. Equal points give 0 rather
  // than a division by zero. The start (2, 3) shows that the difference of the points counts, not
  // their positions.
  for (const Case& c : {Case{{1, 0, 0}, 0}, Case{{0, 1, 0}, 90}, Case{{-1, 0, 0}, 180}, Case{{1, 1, 0}, 45},
                        Case{{0, -1, 0}, 90}, Case{{-1, -1, 0}, 135}, Case{{0, 0, 0}, 0}}) {
    SCOPED_TRACE(c.angle);
    const float angle = CustomActionElevator::PointerAngle({2, 3, 0}, engine::Vector3(2, 3, 0) + c.to);
    EXPECT_NEAR(angle, c.angle, 1e-3f);
    EXPECT_GE(angle, 0.0f);
    EXPECT_LE(angle, 180.0f);
  }
}

TEST(ElevatorButtonTest, AsksForTheProgressMaterial) {
  ElevatorButton button;
  // The entry already in the list must survive, since the button adds to a list shared with
  // others. The button needs neither a game object nor a start to answer.
  std::vector<std::string> assets{"Other"};
  button.GetRequiredAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{"Other", "Materials/WaveProgress/WaveProgress_Lit.mat"}));
}

}  // namespace
}  // namespace market_test
