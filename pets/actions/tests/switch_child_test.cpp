// The looks of a toy: one visible child stepped forward and back, its save and restore, the slot
// taps that step it or play the next animator state, and the box whose lid gates its inside.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics2d/box_collider2d.h"
#include "pets/actions/click_slot_to_switch_active_child.h"
#include "pets/actions/click_slot_to_switch_animator_child.h"
#include "pets/actions/custom_action_lid_box.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "pets/actions/tests/recording_sounds.h"
#include "sound/sound_gate.h"
#include "state/sandbox_extensions.h"

namespace {

using namespace sandbox_test;
using Sandbox::ClickSlotToSwitchActiveChild;
using Sandbox::ClickSlotToSwitchAnimatorChild;
using Sandbox::CustomActionLidBox;
using Sandbox::SwitchActiveChild;

using Sounds = actions_test::RecordingSounds;

// The lamp and slot fields point to the toy built last, and Start, Shown and Saved read them, so a
// test builds its toy first and a second build redirects all three helpers.
class SwitchChildTest : public BehaviourFixture {
 protected:
  // The installed callback captures this fixture, so the destructor replaces it with an empty one;
  // otherwise the gate would keep a pointer to a destroyed object.
  SwitchChildTest() { SoundGate::Install([this] { return &sounds; }); }
  ~SwitchChildTest() override { SoundGate::Install({}); }

  // A lamp object whose slot "Lamp" has one child per named look, all shown as the scene left them,
  // and a switcher (with `fields`) before activation.
  SwitchActiveChild* MakeLamp(const std::vector<std::string>& looks, const Json& fields = Json::object()) {
    lamp = NewObject("LampToy", {0, 0, 0}, nullptr, {{"_path", "Objects/LampToy.prefab"}});
    NewSlot(lamp, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
    slot = NewSlot(lamp, "Lamp", {0, 1, 0}, {1, 1});
    // Children are created in the order of the names, so a look's position in `looks` is also its
    // child index.
    for (const std::string& look : looks) GameObject::Create(look, slot->transform());
    auto* switcher = slot->gameObject()->AddComponent<SwitchActiveChild>();
    Configure(switcher, lamp->gameObject(), fields);
    return switcher;
  }
  // Components are added and configured before this call; the step after activation gives their
  // start work a frame to run before a test reads the result.
  void Start() {
    Activate(lamp);
    host.Step();
  }
  // Reads each child's own active flag in child order, so an inactive parent would not change the
  // answer.
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (int i = 0; i < slot->transform()->ChildCount(); ++i)
      shown.push_back(slot->transform()->GetChild(i)->gameObject()->ActiveSelf());
    return shown;
  }
  // An absent entry comes back as nullopt, which keeps it apart from a saved index of 0.
  std::optional<int32_t> Saved(const std::string& key) const {
    int32_t value = -1;
    if (!Sandbox::Extensions::GetExtraData(lamp->objectSerializeInfo(), key, value)) return std::nullopt;
    return value;
  }
  // Raised indices.
  void Listen(SwitchActiveChild* switcher) {
    // Tests subscribe after Start, so whatever the start raises stays out of the list.
    switcher->onSwitch.Add([this](int32_t index) { raised.push_back(index); });
  }

  Sounds sounds;
  SandboxObject* lamp = nullptr;
  SandboxSlot* slot = nullptr;
  std::vector<int32_t> raised;
};

// With three looks and a start at 2, Switch goes 2 to 0, then SwitchLast goes 0 to 2 and 2 to 1.
TEST_F(SwitchChildTest, StepsWrapRoundBothWays) {
  SwitchActiveChild* switcher = MakeLamp({"A", "B", "C"}, {{"currentIndex", 2}});
  Start();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  switcher->Switch();
  EXPECT_EQ(switcher->currentIndex, 0);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
  switcher->SwitchLast();
  EXPECT_EQ(switcher->currentIndex, 2);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  switcher->SwitchLast();
  EXPECT_EQ(switcher->currentIndex, 1);
}

TEST_F(SwitchChildTest, ASingleLookOrALockedSwitcherDoesNotStep) {
  SwitchActiveChild* single = MakeLamp({"Only"}, {{"currentIndex", 0}});
  // Hidden before the start on purpose: if the start applied index 0 to a single look, this child
  // would be shown again.
  slot->transform()->GetChild(0)->gameObject()->SetActive(false);
  Start();
  EXPECT_EQ(Shown(), (std::vector<bool>{false})) << "the start leaves a single look as the scene had it";
  single->Switch();
  single->SwitchLast();
  EXPECT_EQ(Shown(), (std::vector<bool>{false}));

  // The second lamp takes over the lamp and slot fields, so Shown now reports on the locked toy.
  SwitchActiveChild* locked = MakeLamp({"A", "B", "C"});
  Start();
  // The lock stops Switch and SwitchLast, which leave the index at 0, but a direct SwitchChild(1)
  // still changes the visible look.
  locked->CanSwitch = false;
  locked->Switch();
  locked->SwitchLast();
  EXPECT_EQ(locked->currentIndex, 0);
  locked->SwitchChild(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
}

// Had the start applied index 1, look A would be hidden; both staying visible shows that nothing
// was applied.
TEST_F(SwitchChildTest, WithoutAutoStartTheLooksKeepTheScenesVisibility) {
  MakeLamp({"A", "B"}, {{"autoStart", false}, {"currentIndex", 1}});
  Start();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
}

// SwitchChild moves the picture but not the index: B is visible while currentIndex, the raised
// value and the saved value all remain 0.
TEST_F(SwitchChildTest, ShowingAnotherLookKeepsAndReportsTheChosenIndex) {
  SwitchActiveChild* switcher = MakeLamp({"A", "B", "C"});
  Start();
  Listen(switcher);
  switcher->SwitchChild(1);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(switcher->currentIndex, 0);
  EXPECT_EQ(raised, (std::vector<int32_t>{0}));
  switcher->Serialize();
  // The save key is the slot's name, an underscore and the component's type name, so switchers on
  // differently named slots of one object keep separate entries.
  EXPECT_EQ(switcher->SaveKey(), "Lamp_Sandbox.SwitchActiveChild");
  EXPECT_EQ(Saved("Lamp_Sandbox.SwitchActiveChild"), 0);
  // The valid indices are 0 to 2, so 5 matches no child and each one is hidden.
  switcher->SwitchChild(5);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})) << "an index outside hides every look";
}

// Every case starts from a new three-look lamp at index 0. Saved 2 is applied and raised once,
// saved 0 equals the current index and passes silently, while 3 and -1 lie outside 0 to 2 and are
// logged as ignored.
TEST_F(SwitchChildTest, ARestoreAppliesOnlyADifferentIndexWithinTheLooks) {
  struct Case {
    const char* name;
    int32_t saved;
    int32_t index;
    std::vector<bool> shown;
    std::vector<int32_t> raised;
    bool logged;
  } cases[] = {
      {"different", 2, 2, {false, false, true}, {2}, false},
      {"equal", 0, 0, {true, false, false}, {}, false},
      {"past the end", 3, 0, {true, false, false}, {}, true},
      {"negative", -1, 0, {true, false, false}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SwitchActiveChild* switcher = MakeLamp({"A", "B", "C"});
    Start();
    // The list is shared by the cases, so what an earlier one raised has to go before this one is
    // compared.
    raised.clear();
    Listen(switcher);
    // The entry is written straight into the object's save data, so Deserialize meets values that
    // the switcher itself would not have saved.
    Sandbox::Extensions::UpdateExtraData(lamp->objectSerializeInfo(), switcher->SaveKey(), c.saved);
    engine::LogCapture log;
    switcher->Deserialize();
    EXPECT_EQ(switcher->currentIndex, c.index);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(raised, c.raised);
    EXPECT_EQ(log.Contains("ignored"), c.logged);
  }
}

// The index starts at 1 rather than 0, so a restore that fell back to a default of 0 would be
// noticed.
TEST_F(SwitchChildTest, ARestoreWithoutAnEntryChangesNothing) {
  SwitchActiveChild* switcher = MakeLamp({"A", "B"}, {{"currentIndex", 1}});
  Start();
  Listen(switcher);
  switcher->Deserialize();
  EXPECT_EQ(switcher->currentIndex, 1);
  EXPECT_TRUE(raised.empty());
}

class ClickSwitchTest : public SwitchChildTest {
 protected:
  // Puts the click component on the same slot as the switcher and starts the toy, so the caller
  // can tap at once. The switchActiveChild field is given by the slot's name, "Lamp".
  ClickSlotToSwitchActiveChild* MakeClickLamp(const Json& fields) {
    MakeLamp({"A", "B", "C"});
    auto* click = slot->gameObject()->AddComponent<ClickSlotToSwitchActiveChild>();
    Configure(click, lamp->gameObject(), fields);
    Start();
    return click;
  }
  // Raises the slot's click event directly, so no pointer position or collider decides whether the
  // tap arrives.
  void Tap() { slot->onClick().Invoke(); }
};

// With a delay of 0.5, a second tap after 0.2 seconds is swallowed and the index stays 1, while
// one after 0.6 seconds brings it to 2. A delay of 0 lets both taps count with no time between
// them.
TEST_F(ClickSwitchTest, TapsWithinTheCoolDownStepOnce) {
  struct Case {
    float clickDelay;
    float wait;
    int32_t index;
  } cases[] = {{0.5f, 0.2f, 1}, {0.5f, 0.6f, 2}, {0.0f, 0.0f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clickDelay);
    ClickSlotToSwitchActiveChild* click = MakeClickLamp({{"switchActiveChild", "Lamp"}, {"clickDelay", c.clickDelay}});
    Tap();
    if (c.wait > 0.0f) host.StepSeconds(c.wait);
    Tap();
    EXPECT_EQ(click->switchActiveChild->currentIndex, c.index);
  }
}

TEST_F(ClickSwitchTest, ATapAddsASwitcherWhenNoneIsSetAndSavesTheObject) {
  lamp = NewObject("Sign", {0, 0, 0}, nullptr, {{"_path", "Objects/Sign.prefab"}});
  NewSlot(lamp, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
  slot = NewSlot(lamp, "Face", {0, 0, 0}, {1, 1});
  GameObject::Create("Sun", slot->transform());
  GameObject::Create("Moon", slot->transform());
  auto* click = slot->gameObject()->AddComponent<ClickSlotToSwitchActiveChild>();
  Start();
  // The switcher is expected right after the start, before the first tap, and an assert stops the
  // test here because the tap below relies on it.
  ASSERT_NE(click->switchActiveChild.Get(), nullptr);
  Tap();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
  // The test never calls Serialize, so the entry must come from the tap itself.
  EXPECT_EQ(Saved("Face_Sandbox.SwitchActiveChild"), 1);
}

// The tap shows look 1, which sits at (0.5, 0.25) with a box of size (2, 2) and offset (0.1, 0.2).
// The slot's box takes that size and the offset (0.6, 0.45).
TEST_F(ClickSwitchTest, ARefitBoxTakesTheLooksOffsetPlusItsPosition) {
  MakeLamp({"A", "B"});
  for (int i = 0; i < 2; ++i) {
    engine::Transform* look = slot->transform()->GetChild(i);
    look->SetLocalPosition({0.5f * i, 0.25f, 0});
    auto* box = look->gameObject()->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.0f + i, 2.0f});
    box->SetOffset({0.1f, 0.2f});
  }
  // Added by hand instead of through MakeClickLamp, because that helper starts the toy and the
  // looks need their colliders before then.
  auto* click = slot->gameObject()->AddComponent<ClickSlotToSwitchActiveChild>();
  Configure(click, lamp->gameObject(), {{"switchActiveChild", "Lamp"}, {"RefreshCol", true}});
  Start();
  Tap();
  auto* box = slot->GetComponent<engine::BoxCollider2D>();
  EXPECT_EQ(box->size(), Vector2(2.0f, 2.0f));
  EXPECT_NEAR(box->offset().x, 0.6f, 1e-5f);
  EXPECT_NEAR(box->offset().y, 0.45f, 1e-5f);
  EXPECT_EQ(lamp->transform()->Parent(), world->transform()) << "the refitted toy settles from the surface";
}

// Without a collider on the new look there is nothing to copy: the slot keeps the 1 by 1 box it
// was created with, and the toy is not moved under the world.
TEST_F(ClickSwitchTest, ALookWithoutAColliderLeavesTheSlotsBox) {
  MakeLamp({"A", "B"});
  auto* click = slot->gameObject()->AddComponent<ClickSlotToSwitchActiveChild>();
  Configure(click, lamp->gameObject(), {{"switchActiveChild", "Lamp"}, {"RefreshCol", true}});
  Start();
  Tap();
  EXPECT_EQ(slot->GetComponent<engine::BoxCollider2D>()->size(), Vector2(1.0f, 1.0f));
  EXPECT_EQ(lamp->transform()->Parent(), nullptr);
}

TEST_F(SwitchChildTest, TapsPlayTheNextAnimatorStateWithItsSound) {
  lamp = NewObject("Radio", {0, 0, 0}, nullptr, {{"_path", "Objects/Radio.prefab"}});
  NewSlot(lamp, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
  slot = NewSlot(lamp, "Knob", {0, 0, 0}, {1, 1});
  auto* click = slot->gameObject()->AddComponent<ClickSlotToSwitchAnimatorChild>();
  click->animatorNames = {"Idle", "Song", "Dance"};
  // Sounds pair with states by index: Idle has one, Song has an empty name and Dance has no entry.
  click->soundEventNames = {"Radio_Idle", ""};
  Start();
  engine::LogCapture log;
  // Four taps from index 0 visit 1, 2, 0 and 1, so Idle and its sound come up once and the saved
  // index ends at 1.
  for (int i = 0; i < 4; ++i) slot->onClick().Invoke();
  std::vector<std::string> plays;
  // The prefix is 40 characters long, so substr(40) leaves just the state's name.
  for (const auto& e : log.Entries())
    if (e.line.starts_with("[ClickSlotToSwitchAnimatorChild]  Play: ")) plays.push_back(e.line.substr(40));
  EXPECT_EQ(plays, (std::vector<std::string>{"Song", "Dance", "Idle", "Song"}));
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"Radio_Idle"})) << "an empty or missing sound plays none";
  EXPECT_EQ(Saved("Knob_Sandbox.ClickSlotToSwitchAnimatorChild"), 1);
  // Saves an index that differs from the current 1, so applying it on restore would show.
  Sandbox::Extensions::UpdateExtraData(lamp->objectSerializeInfo(), click->SaveKey(), 2);
  click->Deserialize();
  EXPECT_EQ(click->currentIndex(), 1) << "a restored index is not applied";
}

// Child 0 of the lid is the closed look and child 1 the open one. The inside is hidden at index 0,
// appears when the switcher steps to 1 and is hidden again when it wraps back to 0.
TEST_F(SwitchChildTest, TheLidGatesTheBoxsInside) {
  lamp = NewObject("Box", {0, 0, 0}, nullptr, {{"_path", "Objects/Box.prefab"}});
  NewSlot(lamp, "Body", {0, 0, 0}, {2, 2}, {{"_isMain", true}});
  SandboxSlot* inside = NewSlot(lamp, "Inside", {0, 0, 0}, {1, 1});
  slot = NewSlot(lamp, "Lid", {0, 1, 0}, {1, 1});
  GameObject::Create("Closed", slot->transform());
  GameObject::Create("Open", slot->transform());
  slot->gameObject()->AddComponent<SwitchActiveChild>();
  auto* box = lamp->gameObject()->AddComponent<CustomActionLidBox>();
  Configure(box, lamp->gameObject(), {{"containerSlot", "Inside"}, {"switcher", "Lid"}});
  Start();
  EXPECT_FALSE(inside->gameObject()->ActiveSelf());
  box->switcher->Switch();
  EXPECT_TRUE(inside->gameObject()->ActiveSelf());
  box->switcher->Switch();
  EXPECT_FALSE(inside->gameObject()->ActiveSelf());
}

}  // namespace
