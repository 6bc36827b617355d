// The toy kit's rules: names in the registry, save keys, decimal drawing orders, the bobbing sine
// of the sandbox clock, the drop of a released tool, silenced landings, the pressed look, easing by
// a curve asset and touchable objects.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "foundation/animation_curve_asset.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"
#include "scenes/shared/custom_action_after_drag_magic_pen.h"
#include "scenes/shared/scenes_shared_start_up.h"
#include "scenes/shared/toy_kit.h"

namespace {

using namespace sandbox_test;

// Two separate empty types, so that the type found under the shared name tells which registration
// won.
class FirstToy : public engine::Behaviour {};
class SecondToy : public engine::Behaviour {};

// Registering a name that is already taken must neither fail nor replace the type, so a repeated
// registration does no harm.
TEST(ToyKitNames, AToyIsNamedOnceAndTheFirstTypeKeepsTheName) {
  ToyKit::RegisterToy<FirstToy>("ToyKitTestToy");
  ToyKit::RegisterToy<SecondToy>("ToyKitTestToy");
  const engine::ComponentType* type = engine::ComponentRegistry::Find("ToyKitTestToy");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(*type->cppType, typeid(FirstToy));
}

TEST(ToyKitNames, TheStartUpNamesTheMatTheSuitAndThePen) {
  ScenesSharedStartUp::Run();
  for (const char* name : {"WandMatController", "CustomActionOfSuitDiy", "CustomActionAfterDragMagicPen"})
    EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
}

// An underscore is put only between owner and type. The suffix is joined as it is, so "photoKey"
// runs straight on from "CustomActionPhoto", and an empty suffix leaves no trailing underscore. A
// separator added here would change the keys and lose sight of values saved under the old ones.
TEST(ToyKitKeys, TheKeyIsOwnerUnderscoreTypeAndTheSuffixAsWritten) {
  struct Case {
    const char* owner;
    const char* type;
    const char* suffix;
    const char* key;
  };
  for (const Case& c : {Case{"Main", "Runtime.P106.StandChairCustomAction", "_isOpen",
                             "Main_Runtime.P106.StandChairCustomAction_isOpen"},
                        Case{"Suit", "CustomActionOfSuitDiy", "", "Suit_CustomActionOfSuitDiy"},
                        Case{"Main", "SnowCannonCustomAction", "_openedGift", "Main_SnowCannonCustomAction_openedGift"},
                        Case{"Body", "P004.CustomActionPhoto", "photoKey", "Body_P004.CustomActionPhotophotoKey"}})
    EXPECT_EQ(ToyKit::SaveKey(c.owner, c.type, c.suffix), c.key);
}

class ToyKitTest : public BehaviourFixture {};

// The chair's main slot is called "Body", and that name wins over "Chair". The bare object is
// given no slot, so its own name is the fallback. Leaving out the suffix is the same as passing an
// empty one.
TEST_F(ToyKitTest, TheMainSlotKeyTakesTheMainSlotsNameAndElseTheObjects) {
  SandboxObject* chair = MakeObject("Chair", {0, 0});
  EXPECT_EQ(ToyKit::MainSlotKey(chair, "Runtime.P106.StandChairCustomAction", "_isOpen"),
            "Body_Runtime.P106.StandChairCustomAction_isOpen");
  SandboxObject* bare = NewObject("Bare", {0, 0, 0});
  Activate(bare);
  EXPECT_EQ(ToyKit::MainSlotKey(bare, "Toy"), "Bare_Toy");
}

TEST(ToyKitOrders, HeightsAreCutAsSevenDigitDecimals) {
  struct Case {
    float value;
    int64_t k;
    int64_t cut;
    int32_t order;
  };
  // 0.502f lies below 0.502, and 1.0001f*1000 would cut to 1000 in binary: the decimal view does not.
  for (const Case& c : {Case{0.502f, 1000, 502, -502}, Case{-0.0125f, 1000, -12, 12}, Case{1.5f, 100, 150, -150},
                        Case{2.3f, 1000, 2300, -2300}, Case{-7.0f, 10, -70, 70}}) {
    EXPECT_EQ(ToyKit::DecimalTrunc(c.value, c.k), c.cut) << c.value;
    EXPECT_EQ(ToyKit::DecimalOrder(c.value, c.k), c.order) << c.value;
  }
}

TEST(ToyKitBobbing, TheSineRunsFiveSecondsAPeriodAndFollowsTheSignOfTheTime) {
  struct Case {
    int64_t now;
    int64_t stamp;
    float sine;
  };
  // The angle is a full turn times the difference over 5000 ms. 1250 ms is a quarter turn and
  // gives 1, 3750 gives -1, and 6250 is one and a quarter turns and gives 1 again. A stamp later
  // than now makes the difference negative: -1250 gives -1.
  for (const Case& c : {Case{1000, 1000, 0.0f}, Case{2250, 1000, 1.0f}, Case{4750, 1000, -1.0f},
                        Case{7250, 1000, 1.0f}, Case{1000, 2250, -1.0f}, Case{1000, 3500, 0.0f}})
    EXPECT_NEAR(ToyKit::BobbingSine(c.now, c.stamp), c.sine, 1e-6f) << c.now << " - " << c.stamp;
  // The angle is a float before its sine: half a period is sin(3.1415927f), not zero.
  EXPECT_EQ(ToyKit::BobbingSine(3500, 1000), static_cast<float>(std::sin(static_cast<double>(3.1415927f))));
  // The result is about -0.00000009, which the tolerance of the table above would hide, so the
  // exact value is checked on its own.
  EXPECT_NE(ToyKit::BobbingSine(3500, 1000), 0.0f);
}

TEST(ToyKitBobbing, TheClockIsTheStartUpTimePlusTheTimeSinceStartUpInWholeMilliseconds) {
  engine::testing::TestHost host;
  // The start-up time is a static setting, given a fixed value here so that the sum can be
  // computed. The elapsed seconds are widened to double before scaling and then rounded to the
  // nearest millisecond, not cut.
  Sandbox::SandboxSettings::applicationStartUpDataTime =
      OSTREL::Time::UtcDateTime(std::chrono::milliseconds(1'700'000'000'000));
  host.Step(10);
  const double since = static_cast<double>(engine::Time::TimeSinceStart());
  EXPECT_EQ(ToyKit::SandboxClockMilliseconds(), 1'700'000'000'000 + static_cast<int64_t>(std::llround(since * 1000.0)));
}

// Both conditions are needed: an odd frame is skipped even on screen, and an even one is skipped
// off screen.
TEST(ToyKitBobbing, OnlyEvenFramesOnScreenMove) {
  EXPECT_TRUE(ToyKit::BobsThisFrame(4, true));
  EXPECT_FALSE(ToyKit::BobsThisFrame(5, true));
  EXPECT_FALSE(ToyKit::BobsThisFrame(4, false));
}

class ToyKitDropTest : public BehaviourFixture {
 protected:
  ToyKitDropTest() {
    // The ground is 40 wide and so also lies under the bin at x 10. A tool that stays over the bin
    // does so because of the bin, not for want of ground below.
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
    machine = MakeObject("Machine", {0, 0}, {2, 2}, {{"_variety", "Machine"}});
    bin = MakeObject("Bin", {10, 0}, {2, 2}, {{"_variety", "P003Ashbin"}});
    tool = MakeObject("Tool", {0, 0});
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    // Place and Swimming refuse everything, so neither can take the released tool ahead of the
    // ground.
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };
  }
  SandboxBehaviour* StartedContact(SandboxObject* on) {
    SandboxBehaviour* contact = SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, on->mainSlot(), tool);
    contact->Start();
    // Take empties the log of behaviour calls, so the tests see only what happens after the
    // contact has started.
    Take();
    return contact;
  }
  SandboxObject* ground;
  SandboxObject* machine;
  SandboxObject* bin;
  SandboxObject* tool;
};

TEST_F(ToyKitDropTest, AToolReleasedOnAMachineEndsItsContactAndFallsToTheGroundBelow) {
  SandboxBehaviour* contact = StartedContact(machine);
  EXPECT_TRUE(ToyKit::DropUnlessAshbin(machine->mainSlot(), tool, contact));
  // The order matters: the contact has to end before the tool enters its fall, so that the two
  // behaviours do not overlap on it.
  EXPECT_EQ(Take(), (Lines{"Contact.end", "Ground.enter", "Ground.start"}));
  EXPECT_EQ(tool->currentBehaviour()->receiver(), ground->mainSlot());
}

// Two separate reasons to do nothing are tested. Over the bin the contact is still running and
// must stay Started. The second call names the machine's slot, where a running contact would be
// dropped, so only the ended contact can explain the refusal.
TEST_F(ToyKitDropTest, OverAnAshBinOrWithTheContactOverTheToolStays) {
  tool->transform()->SetPosition({10, 0, 0});
  SandboxBehaviour* contact = StartedContact(bin);
  EXPECT_FALSE(ToyKit::DropUnlessAshbin(bin->mainSlot(), tool, contact));
  EXPECT_EQ(contact->status(), BehaviourStatus::Started);
  contact->End();
  // This clears the line left by End, so that the empty log below proves the second call started
  // nothing.
  Take();
  EXPECT_FALSE(ToyKit::DropUnlessAshbin(machine->mainSlot(), tool, contact)) << "an ended contact";
  EXPECT_TRUE(Take().empty());
}

// Silence is a custom sound of a single space, not an unset one. Unset means that the object has
// no custom sound, and that is the state the restore returns to.
TEST_F(ToyKitTest, ASilencedLandingPlaysTheBlankUntilItIsRestored) {
  SandboxObject* ball = MakeObject("Ball", {0, 0});
  ToyKit::SilenceFallSound(ball);
  EXPECT_EQ(ball->configs().sound.customFallSound, std::optional<std::string>(" "));
  ToyKit::RestoreFallSound(ball);
  EXPECT_FALSE(ball->configs().sound.customFallSound.has_value());
}

// Six steps of 1/64 s make 0.094 s, just short of the tenth, and two more make 0.125 s, just past
// it. The look is hidden before the callback runs, so an action never sees its button still
// pressed.
TEST_F(ToyKitTest, AButtonShowsItsPressedLookForATenthOfASecondThenActs) {
  GameObject* button = GameObject::Create("Button");
  GameObject* pressed = GameObject::Create("Pressed", button->transform());
  pressed->SetActive(false);
  int acted = 0;
  ToyKit::PressButton(button->transform(), [&] {
    EXPECT_FALSE(pressed->ActiveSelf()) << "the look is hidden in the step the button acts";
    ++acted;
  });
  EXPECT_TRUE(pressed->ActiveSelf());
  host.Step(6, 1.0f / 64.0f);
  EXPECT_EQ(acted, 0);
  EXPECT_TRUE(pressed->ActiveSelf());
  host.Step(2, 1.0f / 64.0f);
  EXPECT_EQ(acted, 1);
  EXPECT_FALSE(pressed->ActiveSelf());
}

TEST_F(ToyKitTest, ATweenEasedByACurveAssetFollowsItsCurveAndRunsLinearlyWithoutOne) {
  AnimationCurveAsset* slowStart = engine::ScriptableObject::CreateInstance<AnimationCurveAsset>();
  slowStart->curve = AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  struct Case {
    const char* name;
    engine::Ref<AnimationCurveAsset> curve;
    float halfWay;  // the share of the way at half the time
  };
  // The empty reference stands for a toy without a curve asset and must leave the tween linear.
  for (const Case& c : {Case{"linear", {}, 0.5f}, Case{"the curve", slowStart, 0.2f}}) {
    GameObject* go = GameObject::Create(c.name);
    engine::Tween move = engine::DOMoveX(go->transform(), 10.0f, 1.0f);
    // The same tween comes back by reference, not a copy, so the call can be chained.
    EXPECT_EQ(&ToyKit::EasedBy(move, c.curve), &move) << c.name;
    host.Step(33, 1.0f / 64.0f);
    // The share is read from the tween itself, so the expected place does not depend on exactly
    // how many of the 33 steps it counted. Near half time the curve gives about 0.2, so x is near
    // 2 instead of 5.
    const float share = move.Elapsed() / move.Duration();
    ASSERT_NEAR(share, 0.5f, 0.02f) << c.name;
    const float expected = c.curve ? slowStart->curve.Evaluate(share) : share;
    EXPECT_NEAR(go->transform()->Position().x, 10.0f * expected, 1e-3f) << c.name;
    EXPECT_NEAR(expected, c.halfWay, 0.05f) << c.name;
  }
}

TEST_F(ToyKitTest, AnUntouchableObjectsMainSlotTakesNoTapsUntilItIsTouchableAgain) {
  SandboxObject* ball = MakeObject("Ball", {0, 0});
  engine::Collider2D* touch = ball->mainSlot()->eventCollider();
  ASSERT_NE(touch, nullptr);
  ToyKit::SetTouchable(ball, false);
  EXPECT_FALSE(touch->Enabled());
  ToyKit::SetTouchable(ball, true);
  EXPECT_TRUE(touch->Enabled());
  // A null object and one without a main slot have nothing to switch off. Both calls must simply
  // return, which is why no check follows them.
  ToyKit::SetTouchable(nullptr, false);
  SandboxObject* bare = NewObject("Bare", {0, 0, 0});
  Activate(bare);
  ToyKit::SetTouchable(bare, false);
}

}  // namespace
