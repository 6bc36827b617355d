// The magic mat: its switching designs and swinging pins, the spell that opens the doodling page,
// and the completion check that dresses a mannequin or sparkles a repainted suit; the painted
// suit's saving.

#include <cmath>

#include "engine/tween/tweens.h"
#include "scenes/shared/tests/painted_suit_fixture.h"
#include "state/sandbox_extensions.h"

namespace painted_suit_test {
namespace {

// A sixty-fourth of a second is a power of two, so frame times add up without rounding: 127 frames
// are exactly 1.984375 s and 128 are exactly 2.0 s. The tests rely on this to check the last frame
// before an event and the event's own frame.
constexpr float kFrame = 1.0f / 64.0f;

// Adds nothing to the fixture but a suite name of its own. The helpers and recorders used below,
// such as MakeMat, Check, host, particles and callbacks, are inherited.
class WandMatTest : public PaintedSuitFixture {};

// ---- Switching ------------------------------------------------------------------------------------

TEST_F(WandMatTest, TheBoardSwitchesEverySwitchTimeAndWrapsFromTheLastToTheFirst) {
  WandMatController* mat = MakeMat(2.0f);
  EXPECT_EQ(WandMatController::instance.Get(), mat);
  EXPECT_TRUE(mat->BeginSwitch());
  mat->SetBeginSwitch(true);
  EXPECT_EQ(Shown(mat), "D1");
  EXPECT_EQ(Current(mat), "D1");
  host.Step(127, kFrame);  // 1.98 s
  EXPECT_EQ(Shown(mat), "D1");
  host.Step(1, kFrame);  // 2.0 s
  EXPECT_EQ(Shown(mat), "D2");
  EXPECT_EQ(Current(mat), "D2");
  // Two more full intervals go from D2 to D3 at 4.0 s and from D3 back to D1 at 6.0 s, so the wrap
  // is seen with no tap involved.
  host.Step(128, kFrame);
  host.Step(128, kFrame);
  EXPECT_EQ(Current(mat), "D1") << "wrapped";
}

TEST_F(WandMatTest, AButtonTapShowsTheNextDesignAndRestartsTheInterval) {
  WandMatController* mat = MakeMat(2.0f);
  mat->SetBeginSwitch(true);
  // Stops 32 frames short of the automatic switch. If the tap did not restart the interval, D3
  // would show 32 frames after it, and the check 127 frames after the tap would fail.
  host.Step(96, kFrame);  // 1.5 s
  mat->SwitchNext->OnClick();
  EXPECT_EQ(Current(mat), "D2");
  host.Step(127, kFrame);
  EXPECT_EQ(Current(mat), "D2");
  host.Step(1, kFrame);  // 3.5 s
  EXPECT_EQ(Current(mat), "D3");
  // Two steps back go from D3 through D2 to D1, so the third tap below has to wrap in the other
  // direction.
  mat->SwitchLast->OnClick();
  mat->SwitchLast->OnClick();
  EXPECT_EQ(Current(mat), "D1");
  mat->SwitchLast->OnClick();
  EXPECT_EQ(Current(mat), "D3") << "back from the first to the last";
}

TEST_F(WandMatTest, WithNoDesignShownTheCurrentIconIsKept) {
  WandMatController* mat = MakeMat();
  // Hides every design on the board, so SetCurrentIcon finds no active child to take over and has
  // to leave D1 in place.
  for (int i = 0; i < mat->BigIcon->ChildCount(); ++i) mat->BigIcon->GetChild(i)->gameObject()->SetActive(false);
  mat->SetCurrentIcon();
  EXPECT_EQ(Current(mat), "D1");
}

TEST_F(WandMatTest, PinsSwingEvenlyAboutTheirRestAngleForEver) {
  // A 100 s interval keeps the board from switching during the 112 frames (1.75 s) in which the
  // pin is watched.
  WandMatController* mat = MakeMat(100.0f);
  engine::Transform* pin = TransformUtility::GetChildByName(SmallIcon(mat, "D2")->transform(), "pin");
  EXPECT_TRUE(engine::Tweens::IsTweening("PinShakeD2"));
  // Euler angles may be reported from 0 to 360, where a swing to -10 reads as 350. Taking 360 off
  // anything above 180 gives the signed angle: 350 becomes -10, while 10 stays 10.
  auto z = [pin] {
    float a = pin->LocalEulerAngles().z;
    return a > 180.0f ? a - 360.0f : a;
  };
  // The swing's first step is the frame after the mat started.
  struct Case {
    // Counted from the previous case, not from the start of the test.
    int frames;
    float z;
  };
  // The first three cases make one whole swing of 64 frames, or 1 s: down to -10, across to 10 and
  // back to 0. The last two repeat its beginning, which shows that the swing starts again rather
  // than stopping at rest.
  for (const Case& c : {Case{16, -10}, Case{32, 10}, Case{16, 0}, Case{16, -10}, Case{32, 10}}) {
    host.Step(c.frames, kFrame);
    EXPECT_NEAR(z(), c.z, 0.01f) << "after " << c.frames << " more frames";
  }
}

// ---- The spell ------------------------------------------------------------------------------------

TEST_F(WandMatTest, ASmallIconTapShowsItsDesignLocksInputAndOpensTheDoodlingPageAfterTheSpell) {
  WandMatController* mat = MakeMat();
  host.Step(10, kFrame);
  SmallIcon(mat, "D3")->onClick().Invoke();
  EXPECT_EQ(Shown(mat), "D3");
  EXPECT_EQ(Current(mat), "D3");
  EXPECT_TRUE(Framework::ControlManager::isLocked()) << "in the frame of the tap";
  EXPECT_FALSE(mat->BeginSwitch());
  // Both ways of starting a spell are tried while one is running. A tap that got through would
  // change the current design to D1 or add a second entry to the played sounds.
  SmallIcon(mat, "D1")->onClick().Invoke();
  mat->BigIcon->GetComponent<SandboxSlot>()->onClick().Invoke();
  EXPECT_EQ(Current(mat), "D3") << "a second tap does nothing";
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"Particle_Magic"}));

  host.Step(1, kFrame);
  const DoodlingSceneInfo& info = DoodlingSceneManager::doodlingSceneInfo;
  EXPECT_EQ(info.style, "D3");
  EXPECT_EQ(info.enterType, 1);
  EXPECT_EQ(info.index, 7);
  EXPECT_EQ(info.colorStart, 2);
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_EQ(particles[0].path, WandMatController::kCastMagicPath);
  EXPECT_EQ(particles[0].parent, "Sprite");
  EXPECT_EQ(particles[0].sortGroup, 999);
  EXPECT_EQ(particles[0].destroyTime, 2.5f);

  // With the frame stepped above this makes 191 frames since the tap, or 2.98 s, so the page must
  // not have changed yet. The two frames further down reach 193, or 3.02 s, which places the end
  // of the spell at about three seconds.
  host.Step(190, kFrame);
  EXPECT_TRUE(pageChange->gotos.empty());
  EXPECT_TRUE(Framework::ControlManager::isLocked());
  host.Step(2, kFrame);
  EXPECT_FALSE(Framework::ControlManager::isLocked());
  ASSERT_EQ(pageChange->gotos.size(), 1u);
  EXPECT_EQ(pageChange->gotos[0].page, PageNumber::P008);
  EXPECT_EQ(pageChange->gotos[0].mode, 2);
  EXPECT_TRUE(pageChange->gotos[0].curtain);
  // The dress index is also kept in the preferences, and it must be the same 7 that was handed
  // over in doodlingSceneInfo.index.
  EXPECT_EQ(engine::Prefs::GetInt(DoodlingSceneManager::kDressIndexKey), 7);
}

TEST_F(WandMatTest, ABoardTapHandsOverTheDesignShownNow) {
  WandMatController* mat = MakeMat();
  // Moves the board off its first design, so that handing over D2 proves the shown design is used
  // and not simply the first.
  mat->SwitchNext->OnClick();
  mat->BigIcon->GetComponent<SandboxSlot>()->onClick().Invoke();
  host.StepSeconds(3.1f);
  EXPECT_EQ(DoodlingSceneManager::doodlingSceneInfo.style, "D2");
  EXPECT_EQ(pageChange->gotos.size(), 1u);
}

TEST_F(WandMatTest, TheMatIsForgottenWhenItIsDestroyed) {
  WandMatController* mat = MakeMat();
  engine::Object::DestroyImmediate(mat->gameObject());
  EXPECT_FALSE(WandMatController::instance);
  // The pin tweens are found by name, so one that outlived the mat would still be listed here and
  // would go on turning a destroyed transform.
  EXPECT_FALSE(engine::Tweens::IsTweening("PinShakeD1"));
  int done = 0;
  // No frame is stepped between this call and the check below it, so the callback has to run
  // inside the call itself.
  ScenesSharedStartUp::CheckDiyIsComplete([&] { ++done; });
  EXPECT_EQ(done, 1) << "with no mat the page start goes on at once";
}

// ---- The completion check -------------------------------------------------------------------------

TEST_F(WandMatTest, TheCheckFindsEachPagesWardrobeAndSlidesTheCameraThere) {
  // One page with the object id of its wardrobe list and the horizontal camera position the check
  // must slide to. The vertical target is 1.0 in every case.
  struct Case {
    PageNumber page;
    const char* id;
    float x;
  };
  for (const Case& c :
       {Case{PageNumber::P102, "Contents/P102Snow/Prefabs/Buildings/SandboxScrollList_P102_002.prefab_P102_-1", 0.0f},
        Case{PageNumber::P103, "Contents/P103Planting/Prefabs/Buildings/SandboxScrollList_P103_P001.prefab_P103_-1", 0.06f},
        Case{PageNumber::P104, "Contents/P104Sweets/Prefabs/Buildings/SandboxScrollList_P104_P001.prefab_P104_-1", 0.35f},
        Case{PageNumber::P152, "Contents/P152Cloth/Prefabs/Buildings/SandboxScrollList_P152_002.prefab_P152_-1", 0.1f}}) {
    Scenes()->EnterScene(c.page);
    WandMatController* mat = MakeMat();
    SandboxObject* list = MakeWardrobe(c.id);
    host.Step();
    // The round before left the camera at its own target, so each round starts again from the same
    // place, away from all four targets.
    camera = Vector2{0.8f, 0.5f};
    PaintedNewSuit();
    Check(mat);
    // At 16 frames (0.25 s) the slide must be under way, and at 33 frames (0.52 s) it must be
    // over, so it takes about half a second.
    host.Step(16, kFrame);
    EXPECT_NE(*camera, (Vector2{c.x, 1.0f})) << "still sliding";
    host.Step(17, kFrame);
    EXPECT_EQ(*camera, (Vector2{c.x, 1.0f})) << PageNumberName(c.page);
    // Mat and list are removed before the next page is entered, so every round finds only the
    // wardrobe made for it.
    engine::Object::DestroyImmediate(mat->gameObject());
    engine::Object::DestroyImmediate(list->gameObject());
    host.Step();
  }
}

TEST_F(WandMatTest, APageWithoutAWardrobeLogsAndCallsBackOnce) {
  Scenes()->EnterScene(PageNumber::P101);
  WandMatController* mat = MakeMat();
  PaintedNewSuit();
  Check(mat);
  // The callback is due inside Check, before any frame is stepped. The five seconds below then
  // show that nothing left running calls it a second time.
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(log.Contains("没找到柜子列表=========="));
  host.StepSeconds(5);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas) << "left for a page with a wardrobe";
}

TEST_F(WandMatTest, ComingBackWithoutPaintingOnlyFinishes) {
  WandMatController* mat = MakeMat();
  MakeWardrobe();
  host.Step();
  Check(mat);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(autoScroll, (std::vector<bool>{true}));
  // Two seconds are well beyond the half-second slide, so a camera move, a lock or a suit started
  // late would show up in the checks below.
  host.StepSeconds(2);
  EXPECT_EQ(*camera, (Vector2{0.8f, 0.5f}));
  EXPECT_TRUE(lockChanges.empty());
  EXPECT_EQ(Live(WandMatController::kSuitPath), nullptr);
}

TEST_F(WandMatTest, ANewSuitDressesTheFirstUndressedMannequinOfTheList) {
  WandMatController* mat = MakeMat();
  SandboxObject* list = MakeWardrobe();
  // The order gives the list indexes: A is 0 and dressed, B is 1 and C is 2, both undressed.
  // Scrolling to 1 therefore proves that the first free one is taken and not the last.
  ListMannequin("Model_A", true);
  ListMannequin("Model_B", false);
  ListMannequin("Model_C", false);
  host.Step();
  // The list makes the mannequin's object three frames after the scroll.
  int showIn = -1;
  GameObject* driver = GameObject::Create("ListDriver");
  // Runs a test function once per frame, which lets the test act as the list in the middle of a
  // StepSeconds call.
  struct Driver : engine::Behaviour {
    std::function<void()> tick;
    void Update() override { tick(); }
  };
  SandboxObject* shown = nullptr;
  driver->AddComponent<Driver>()->tick = [&] {
    // The countdown is idle at -1, is set to 3 by the scroll and makes the mannequin on reaching
    // 0. The test for a positive value keeps it from firing again on later frames.
    if (showIn > 0 && --showIn == 0) shown = ShowMannequin("Model_B");
  };
  onScroll = [&](int) { showIn = 3; };
  PaintedNewSuit(7);
  Check(mat);
  EXPECT_TRUE(Framework::ControlManager::isLocked());
  // The flag is already cleared when Check returns, so the same painting is not taken for a new
  // one by a later check.
  EXPECT_FALSE(DoodlingSceneManager::doodlingSceneInfo.savePainterCanvas);

  // The suit's deployer comes up a frame after the suit.
  host.StepSeconds(0.6f);
  ASSERT_EQ(scrolledTo, std::vector<int>{1});
  EXPECT_TRUE(log.Contains("--------------- 空的 model编号： 1"));
  host.Step(5, kFrame);
  ASSERT_NE(shown, nullptr);
  SandboxObject* suit = Live(WandMatController::kSuitPath);
  ASSERT_NE(suit, nullptr);
  // Marks the suit's deployer as present. Until its name is in this set the suit cannot be
  // initialised, so the test decides when the wait ends.
  deployed.insert(suit->Name());
  host.Step(3, kFrame);
  EXPECT_EQ(suitInits, std::vector<std::string>{"Suit:7"}) << "the record's index, not on a doll";
  EXPECT_EQ(suit->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_NE(shown->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New) << "the list's keeps its own";

  host.StepSeconds(2.1f);
  ASSERT_EQ(ParticleCount(WandMatController::kChangeStylePath), 0);
  host.StepSeconds(1.0f);
  EXPECT_TRUE(Played("Particle_Lightspot"));
  EXPECT_TRUE(Played("Particle_DressUp"));
  ASSERT_EQ(ParticleCount(WandMatController::kChangeStylePath), 1);
  EXPECT_EQ(particles.back().parent, "Suit");
  EXPECT_EQ(particles.back().destroyTime, 2.0f);
  EXPECT_TRUE(Framework::ControlManager::isLocked());
  EXPECT_EQ(callbacks, 0);
  std::vector<std::string> journal = Take();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Wear.start"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "ScrollList.start"), journal.end()) << "it is in the list already";

  // The sparkle is given a life of 2.0 s, and the callback and the unlocking are expected only
  // once that time has passed.
  host.StepSeconds(2.1f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(autoScroll, (std::vector<bool>{true}));
  EXPECT_EQ(lockChanges, (std::vector<bool>{true, false})) << "one lock from the first step to the last";
  EXPECT_EQ(Live(WandMatController::kModelPath), shown) << "no new mannequin";
  (void)list;
}

TEST_F(WandMatTest, WithEveryMannequinDressedANewOneIsMadeBesideTheListAndPutIntoIt) {
  WandMatController* mat = MakeMat();
  MakeWardrobe();
  ListMannequin("Model_A", true);
  host.Step();
  PaintedNewSuit(7);
  Check(mat);
  host.StepSeconds(0.6f);
  EXPECT_TRUE(scrolledTo.empty());
  EXPECT_TRUE(log.Contains("--------------- new model"));
  SandboxObject* model = Live(WandMatController::kModelPath);
  ASSERT_NE(model, nullptr);
  // The new mannequin starts at zero size, so it cannot be seen beside the wardrobe before the
  // list takes it in.
  EXPECT_EQ(model->transform()->LocalScale(), engine::Vector3::Zero());
  // The wardrobe's box spans 3..7 by -1..1: two units left of its lower left corner.
  EXPECT_FLOAT_EQ(model->transform()->Position().x, 1.0f);
  EXPECT_FLOAT_EQ(model->transform()->Position().y, -1.0f);
  deployed.insert("Suit");
  host.Step(4, kFrame);
  // Mannequin and suit are both marked New here, unlike the mannequin that came from the list in
  // the test above, because the check made both of them.
  EXPECT_EQ(model->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(Live(WandMatController::kSuitPath)->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  std::vector<std::string> journal = Take();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "ScrollList.start"), journal.end());
  EXPECT_TRUE(log.Contains("--------------- objId: "));
  EXPECT_EQ(model->transform()->LocalScale(), (engine::Vector3{1, 1, 0}));
  host.StepSeconds(6);
  EXPECT_EQ(suitInits, std::vector<std::string>{"Suit:7"});
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(Framework::ControlManager::isLocked());
}

TEST_F(WandMatTest, AMannequinThatNeverShowsUpAndASuitWithoutADeployerAreGivenUpAfterThreeSeconds) {
  WandMatController* mat = MakeMat();
  MakeWardrobe();
  // An undressed mannequin is in the list, but no onScroll handler makes its object, so the wait
  // after the scroll can only run out.
  ListMannequin("Model_B", false);
  host.Step();
  PaintedNewSuit(7);
  Check(mat);
  // The slide takes about 0.5 s and the wait 3 s, so the mannequin is given up at about 3.5 s.
  // This step stops just before that and the next one, at 3.7 s, just after.
  host.StepSeconds(3.4f);
  EXPECT_EQ(Live(WandMatController::kModelPath), nullptr) << "still waiting";
  host.StepSeconds(0.3f);
  EXPECT_TRUE(log.Contains("--------------- new model")) << "made as for a full list";
  EXPECT_NE(Live(WandMatController::kModelPath), nullptr);
  // Long enough for the second wait of three seconds, the one for the suit's deployer, and for the
  // finish that has to follow even without a dressed suit.
  host.StepSeconds(10);
  EXPECT_TRUE(suitInits.empty()) << "the suit's deployer never appeared";
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(Framework::ControlManager::isLocked());
  EXPECT_GE(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(WandMatTest, AListIdWithoutASavedRecordCountsAsDressed) {
  WandMatController* mat = MakeMat();
  MakeWardrobe();
  // Puts an id at index 0 with no record behind it. Taken as undressed, it would make the list
  // scroll to 0 instead of to Model_B at 1.
  listIds.push_back("Model_Lost");
  ListMannequin("Model_B", false);
  host.Step();
  onScroll = [this](int) { ShowMannequin("Model_B"); };
  PaintedNewSuit(7);
  Check(mat);
  host.StepSeconds(0.6f);
  EXPECT_EQ(scrolledTo, std::vector<int>{1});
  EXPECT_TRUE(log.Contains("no saved record of Model_Lost, counted as dressed"));
}

TEST_F(WandMatTest, APaintedSuitIndexBeyondThirtyTwoBitsIsLoggedAndTheSuitIsNotBuilt) {
  WandMatController* mat = MakeMat();
  MakeWardrobe();
  host.Step();
  // The deployer is there from the beginning, so only the index can keep the suit from being
  // built.
  deployed.insert("Suit");
  // Two to the power of 40 is 1099511627776, far above the 32-bit limit of 2147483647. Its low 32
  // bits are all zero, so a plain cut to 32 bits would quietly turn it into index 0.
  PaintedNewSuit(int64_t{1} << 40);
  Check(mat);
  host.StepSeconds(8);
  EXPECT_TRUE(suitInits.empty());
  EXPECT_TRUE(log.Contains("painted suit index out of range: 1099511627776"));
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(Framework::ControlManager::isLocked());
}

TEST_F(WandMatTest, ARepaintedSuitSparklesOnItselfAndADollsOnHerSuit) {
  WandMatController* mat = MakeMat();
  MakeWardrobe();
  SandboxObject* suit = MakeObject("PaintedSuit", {2, 0});
  suit->objectSerializeInfo().ObjectId = "PaintedSuit_1";
  SandboxObject* doll = MakeObject("Adult", {4, 0});
  doll->objectSerializeInfo().ObjectId = "Adult_1";
  GameObject* worn = GameObject::Create("Suit", doll->transform());
  // The offset puts the worn suit at (4, 1.5) in the world while the doll stands at (4, 0), so the
  // check can tell which of the two places the sparkle took.
  worn->transform()->SetLocalPosition({0, 1.5f, 0});
  host.Step();
  struct Case {
    int enterType;
    const char* id;
    const char* parent;
    Vector2 at;
  };
  // Type 2 names the repainted suit itself and type 3 the doll wearing it. For the doll the
  // sparkle is still parented to her, and only its position comes from the suit.
  for (const Case& c : {Case{2, "PaintedSuit_1", "PaintedSuit", {2, 0}}, Case{3, "Adult_1", "Adult", {4, 1.5f}}}) {
    // Both cases use the same recorders, so what the first one left must go before the second is
    // counted.
    particles.clear();
    callbacks = 0;
    DoodlingSceneInfo& info = DoodlingSceneManager::doodlingSceneInfo;
    info.savePainterCanvas = true;
    info.enterType = c.enterType;
    info.objectId = c.id;
    Check(mat);
    ASSERT_EQ(particles.size(), 1u);
    EXPECT_EQ(particles[0].path, WandMatController::kChangeStylePath);
    EXPECT_EQ(particles[0].parent, c.parent);
    EXPECT_EQ(particles[0].sortGroup, 999);
    EXPECT_FLOAT_EQ(particles[0].instance->transform()->Position().x, c.at.x);
    EXPECT_FLOAT_EQ(particles[0].instance->transform()->Position().y, c.at.y);
    host.StepSeconds(1.9f);
    EXPECT_EQ(callbacks, 0);
    host.StepSeconds(0.2f);
    EXPECT_EQ(callbacks, 1);
  }
}

TEST_F(WandMatTest, ARepaintedObjectThatIsGoneGetsNoSparkleButTheFinish) {
  WandMatController* mat = MakeMat();
  MakeWardrobe();
  host.Step();
  DoodlingSceneInfo& info = DoodlingSceneManager::doodlingSceneInfo;
  info.savePainterCanvas = true;
  info.enterType = 2;
  // No object has this id, so there is nothing to sparkle on. The finish still comes only after
  // the same two seconds.
  info.objectId = "Gone_1";
  Check(mat);
  EXPECT_TRUE(particles.empty());
  host.StepSeconds(1.9f);
  EXPECT_EQ(callbacks, 0);
  host.StepSeconds(0.2f);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(autoScroll, (std::vector<bool>{true}));
}

// ---- The painted suit's saving -------------------------------------------------------------------

TEST_F(WandMatTest, APaintedSuitSavesItsIndexAndRebuildsFromItOnceItsDeployerIsThere) {
  engine::Ref<SandboxObject> suit = System()->CreateObject(WandMatController::kSuitPath, world->transform());
  ASSERT_TRUE(suit);
  host.Step();
  // The index the fixture reports for the suit of this name, which Serialize has to pick up and
  // store.
  suitIndex["Suit"] = 7;
  auto* saving = suit->GetComponent<CustomActionOfSuitDiy>();
  saving->Serialize();
  int32_t saved = 0;
  // The key has the form built by ToyKit::SaveKey: the owner's name, an underscore and the type
  // name. Changing any part of it would leave suits that are already saved without their index.
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(suit->objectSerializeInfo(), "Suit_CustomActionOfSuitDiy", saved));
  EXPECT_EQ(saved, 7);

  // Called before the deployer exists, so the restored index has to be held over the following
  // frames and applied once the deployer appears.
  saving->Deserialize();
  host.Step(2, kFrame);
  EXPECT_TRUE(suitInits.empty()) << "no deployer yet";
  deployed.insert("Suit");
  host.Step(2, kFrame);
  EXPECT_EQ(suitIndexSet, std::vector<std::string>{"Suit:7"});
  EXPECT_EQ(suitInits, std::vector<std::string>{"Suit:7"});
}

TEST_F(WandMatTest, ASuitWithoutASavedIndexIsLeftAlone) {
  engine::Ref<SandboxObject> suit = System()->CreateObject(WandMatController::kSuitPath, world->transform());
  // With the deployer present from the start, the missing saved index is the only thing that can
  // hold back a rebuild.
  deployed.insert("Suit");
  host.Step();
  suit->GetComponent<CustomActionOfSuitDiy>()->Deserialize();
  host.Step(3, kFrame);
  EXPECT_TRUE(suitInits.empty());
  EXPECT_TRUE(suitIndexSet.empty());
}

}  // namespace
}  // namespace painted_suit_test
