// The beauty box, its key and the special magic pen.

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/json_fields.h"
#include "scenes/p007_magic/beauty_box.h"
#include "scenes/p007_magic/tests/magic_toys_fixture.h"
#include "state/sandbox_extensions.h"

namespace magic_toys_test {
namespace {

// Sets up a closed box over a stretch of ground, with a key lying on the box. The tests call the
// key's contact methods directly instead of simulating a drag.
class BeautyBoxTest : public MagicToysFixture {
 protected:
  BeautyBoxTest() {
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
    // Ground accepts only the tagged object, while Place and Swimming refuse everything, so a key
    // let go over the box is left with the ground below.
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    box = MakeObject("BeautyBox", {0, 0}, {2, 2}, {{"_variety", "P007Box"}});
    // The looks under the main slot: closed first, then the open box and its other look.
    for (const char* look : {"Close", "Open", "Open2"}) GameObject::Create(look, box->mainSlot()->transform());
    lock = box->mainSlot()->gameObject()->AddComponent<BeautyBoxActionAfterClickSlot>();
    lock->slot = box->mainSlot();
    // Stepped only after the lock has its slot and the looks exist, so its start-up finds both.
    host.Step();
    key = MakeObject("Key", {0, 0}, {0.3f, 0.3f}, {{"_variety", "BeautyBoxKey"}});
    keyAction = key->gameObject()->AddComponent<CustumActionAfterDragBeautyBoxKey>();
    // Drops what the setup itself reported, so each test counts its own lines only.
    analytics.clear();
  }
  // Returns the first active look, or an empty string when all are hidden.
  std::string Shown() const {
    engine::Transform* looks = box->mainSlot()->transform();
    for (int i = 0; i < looks->ChildCount(); ++i)
      if (looks->GetChild(i)->gameObject()->ActiveSelf()) return looks->GetChild(i)->gameObject()->Name();
    return {};
  }
  SandboxBehaviour* Contact() { return SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, box->mainSlot(), key); }
  // The look index the box's record holds; -1 for none.
  int32_t SavedLook() const {
    // The starting value survives when the record has no entry. Otherwise the index follows the
    // order of creation: 0 is Close, 1 is Open and 2 is Open2.
    int32_t index = -1;
    Sandbox::Extensions::GetExtraData(box->objectSerializeInfo(), lock->switchActiveChild->SaveKey(), index);
    return index;
  }
  float Angle() const { return box->transform()->LocalEulerAngles().z; }
  // Degrees from -180 to 180.
  float SignedAngle() const {
    // A tilt of -3 degrees reads as 357 from the transform. Without this mapping the lowest angle
    // of the shake would never go below zero.
    const float a = Angle();
    return a > 180.0f ? a - 360.0f : a;
  }

  SandboxObject* ground = nullptr;
  SandboxObject* box = nullptr;
  BeautyBoxActionAfterClickSlot* lock = nullptr;
  SandboxObject* key = nullptr;
  CustumActionAfterDragBeautyBoxKey* keyAction = nullptr;
};

TEST_F(BeautyBoxTest, ATapOnTheClosedBoxShakesItFourTimesAndBackToRest) {
  ASSERT_EQ(Shown(), "Close");
  Tap(box->mainSlot());
  EXPECT_TRUE(lock->doingTween);
  float highest = 0.0f, lowest = 0.0f;
  // Forty frames of 1/60 s are about 0.67 s, enough to cover the whole 0.6 s shake and catch both
  // extremes.
  for (int i = 0; i < 40; ++i) {
    host.Step(1, 1.0f / 60.0f);
    highest = std::max(highest, SignedAngle());
    lowest = std::min(lowest, SignedAngle());
  }
  EXPECT_NEAR(highest, 3.0f, 0.05f);
  EXPECT_NEAR(lowest, -3.0f, 0.05f);
  host.StepSeconds(0.5f);
  EXPECT_FALSE(lock->doingTween);
  EXPECT_NEAR(SignedAngle(), 0.0f, 1e-3f);
  EXPECT_EQ(Shown(), "Close") << "a closed box does not open by tapping";
}

TEST_F(BeautyBoxTest, TapsDuringTheShakeStartNoSecondOne) {
  Tap(box->mainSlot());
  // The extra taps land in the middle of the shake. Had they restarted it at 0.15 s, it would run
  // until 0.75 s, but the check below comes at 0.65 s and expects it to be over.
  host.StepSeconds(0.15f);
  Tap(box->mainSlot());
  Tap(box->mainSlot());
  // One shake: 0.1 s out, four 0.1 s swings, 0.1 s back.
  host.StepSeconds(0.5f);
  EXPECT_FALSE(lock->doingTween);
  host.StepSeconds(0.1f);
  EXPECT_NEAR(SignedAngle(), 0.0f, 1e-3f);
  // The tween's name carries the box's instance id, which keeps the shakes of several boxes apart.
  EXPECT_FALSE(engine::Tweens::IsTweening("BeautyBoxActionAfterClickSlot_" + std::to_string(box->gameObject()->GetInstanceID())));
}

TEST_F(BeautyBoxTest, TheKeyOpensTheClosedBoxSavesItAndReportsTheInteraction) {
  SandboxBehaviour* contact = Contact();
  // Entering the contact is enough to open the box; the key need not be released.
  keyAction->EnterCustomActionContact(box->mainSlot(), key, contact);
  EXPECT_EQ(Shown(), "Open");
  EXPECT_TRUE(lock->IsOpen());
  EXPECT_EQ(SavedLook(), 1) << "saved open";
  ASSERT_EQ(analytics.size(), 1u);
  // The line names the tool first and the box second, each by its path.
  EXPECT_EQ(analytics[0], (Lines{"interact", "P102", "2", key->path(), box->path()}));
}

TEST_F(BeautyBoxTest, TheKeyOnAnOpenBoxOnlyReports) {
  keyAction->EnterCustomActionContact(box->mainSlot(), key, Contact());
  analytics.clear();
  // If a second contact moved the looks on as a tap does, Open2 would show here.
  keyAction->EnterCustomActionContact(box->mainSlot(), key, Contact());
  EXPECT_EQ(Shown(), "Open");
  EXPECT_EQ(analytics.size(), 1u);
}

TEST_F(BeautyBoxTest, OnlyTheKeyOnTheBoxCounts) {
  // Each half breaks one condition: first the right key on a wrong object, then a wrong object on
  // the right box.
  SandboxObject* other = MakeObject("Chest", {3, 0}, {1, 1}, {{"_variety", "Chest"}});
  keyAction->EnterCustomActionContact(other->mainSlot(), key, nullptr);
  SandboxObject* stick = MakeObject("Stick", {0, 0}, {0.3f, 0.3f}, {{"_variety", "Stick"}});
  keyAction->EnterCustomActionContact(box->mainSlot(), stick, nullptr);
  EXPECT_EQ(Shown(), "Close");
  EXPECT_TRUE(analytics.empty());
}

// Releasing the key must not leave it stuck to the box: the contact ends and the key drops to the
// next place that takes it.
TEST_F(BeautyBoxTest, TheKeyReleasedOnTheBoxFallsToThePlaceBelow) {
  SandboxBehaviour* contact = Contact();
  contact->Start();
  // Discards the lines logged by starting the contact, so the next call returns only what the
  // key's action caused.
  Take();
  keyAction->StartCustomActionContact(box->mainSlot(), key, contact);
  // The order matters: the contact has to end before the ground takes the key over.
  EXPECT_EQ(Take(), (Lines{"Contact.end", "Ground.enter", "Ground.start"}));
  EXPECT_EQ(key->currentBehaviour()->receiver(), ground->mainSlot());
  // The end call comes after the contact has already been ended, as its start handler did that
  // itself.
  keyAction->EndCustomActionContact(box->mainSlot(), key, contact);
}

TEST_F(BeautyBoxTest, TheOpenBoxsTapShowsItsNextLookAndSavesIt) {
  keyAction->EnterCustomActionContact(box->mainSlot(), key, Contact());
  auto* looks = box->mainSlot()->gameObject()->GetComponent<Sandbox::SwitchActiveChild>();
  // The lock must use the very component on the slot, or the look shown and the look saved could
  // come from different switchers.
  ASSERT_EQ(looks, lock->switchActiveChild.Get()) << "added at creation";
  Tap(box->mainSlot());
  EXPECT_EQ(Shown(), "Open2");
  EXPECT_FALSE(lock->doingTween) << "an open box does not shake";
  // The key moved the index from 0 to 1 and the tap from 1 to 2.
  EXPECT_EQ(looks->currentIndex, 2);
  EXPECT_EQ(SavedLook(), 2);
}

// The paper's state machine: "isIn" is all the pen touches.
engine::Animator* PaperAnimator(SandboxObject* paper) {
  GameObject* spine = GameObject::Create("SpinePart", paper->mainSlot()->transform());
  auto* controller = engine::ScriptableObject::CreateInstance<engine::AnimatorController>();
  // One state and no transitions: nothing in the controller reacts to the flag, so the tests read
  // exactly what the pen set.
  engine::OverwriteFromJson(engine::Json::parse(R"({
    "parameters": [ { "name": "isIn", "type": 4 } ],
    "layers": [ { "name": "Base", "states": [ { "name": "Idle" } ] } ] })"), *controller);
  auto* animator = spine->AddComponent<engine::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  return animator;
}

// The paper has a separate slot for its book area, while its animator sits under the main slot.
// The pen's action therefore has to get from the slot touched to the paper it belongs to.
class SpecialPenTest : public MagicToysFixture {
 protected:
  SpecialPenTest() {
    paper = MakeObject("Paper", {0, 0}, {2, 2}, {{"_variety", "PaperTxt"}});
    book = MakeSlot(paper, "bookArea", Tag::None, {0, 0}, {1, 1});
    animator = PaperAnimator(paper);
    pen = MakeObject("SpecPen", {0, 0}, {0.3f, 0.3f}, {{"_variety", "SpecMagicPen"}});
    writer = pen->gameObject()->AddComponent<CustumActionAfterDragSpecMagicPen>();
    writer->soundsTF = GameObject::Create("Sounds", pen->transform())->transform();
    host.Step();
    analytics.clear();
  }
  SandboxObject* paper = nullptr;
  SandboxSlot* book = nullptr;
  engine::Animator* animator = nullptr;
  SandboxObject* pen = nullptr;
  CustumActionAfterDragSpecMagicPen* writer = nullptr;
};

TEST_F(SpecialPenTest, ThePenOnTheBookAreaWritesAndAnyOtherToolWipes) {
  struct Case {
    const char* variety;
    bool isIn;
    const char* sound;
  };
  // The cases run in sequence on one paper, so the flag goes from false to true, to false and to
  // true again, and each check sees a real change.
  for (const Case& c : {Case{"SpecMagicPen", true, "P007Magic_write"}, Case{"MagicPen", false, "P007Magic_erase"},
                        Case{"SpecMagicPen", true, "P007Magic_write"}}) {
    SCOPED_TRACE(c.variety);
    // The same writer component handles each tool. What decides between writing and wiping is the
    // variety of the object passed in, not the pen the component sits on.
    SandboxObject* tool = MakeObject(std::string("Tool") + c.variety, {0, 0}, {0.3f, 0.3f}, {{"_variety", c.variety}});
    sounds.played.clear();
    analytics.clear();
    writer->EnterCustomActionContact(book, tool, nullptr);
    EXPECT_EQ(animator->GetBool("isIn"), c.isIn);
    EXPECT_EQ(sounds.played, std::vector<std::string>{c.sound});
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0], (Lines{"interact", "P102", "2", tool->path(), paper->path()}));
    writer->StartCustomActionContact(book, tool, nullptr);
    writer->EndCustomActionContact(book, tool, nullptr);
    // The stop sound is expected after wiping as well as after writing.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{c.sound, "P007Magic_write_Stop"}));
  }
}

// The slot and the object are checked separately: the first call has the right paper but the wrong
// slot, the others a slot with the right name on a wrong object.
TEST_F(SpecialPenTest, ElsewhereOnThePaperOrOnAnotherObjectNothingHappens) {
  writer->EnterCustomActionContact(paper->mainSlot(), pen, nullptr);
  SandboxObject* desk = MakeObject("Desk", {3, 0}, {1, 1}, {{"_variety", "Desk"}});
  SandboxSlot* deskBook = MakeSlot(desk, "bookArea", Tag::None, {0, 0}, {1, 1});
  writer->EnterCustomActionContact(deskBook, pen, nullptr);
  writer->EndCustomActionContact(deskBook, pen, nullptr);
  EXPECT_FALSE(animator->GetBool("isIn"));
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_TRUE(analytics.empty());
}

}  // namespace
}  // namespace magic_toys_test
