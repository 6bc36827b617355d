// Clickable picture buttons with their global click lock, the press-animated ButtonBase and the
// ButtonClickable gate.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "flow/button_base.h"
#include "flow/button_clickable.h"
#include "flow/clickable.h"
#include "flow/control_manager.h"
#include "flow/control_object.h"
#include "flow/drag_scroll_rect.h"
#include "flow/game_object_adaptable_event_shortcuts.h"
#include "flow/interaction_type.h"
#include "flow/tests/flow_fixture.h"
#include "flow/touch_event_trigger.h"
#include "sound/sound_gate.h"

namespace flow_test {
namespace {

using engine::Input;
using Lines = std::vector<std::string>;

// Writes every sound request and click handler run to one journal, so their order shows.
class ButtonsTest : public FlowTest {
 protected:
  // Journals each request's event name and returns no play data, so a sound shows up as a line
  // between the handler lines.
  struct RecordingGate : SoundGate {
    std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(
        const SoundInfo& info) override {
      journal->push_back("sound " + info.eventName);
      return std::nullopt;
    }
    Lines* journal = nullptr;
  };

  // The control manager, the event shortcuts and the sound gate are process-wide, so leftovers of
  // an earlier test are dropped first. The gate gets its journal before it is installed, because
  // PlaySound writes through that pointer without a check.
  ButtonsTest() {
    Framework::ControlManager::Reset();
    Framework::GameObjectAdaptableEventShortcuts::Reset();
    gate.journal = &journal;
    SoundGate::Install([this] { return &gate; });
    MakeMainCamera();
  }
  // The installed getter captures this fixture and returns a pointer to its member, so it is taken
  // out here, before the gate and the journal are destroyed.
  ~ButtonsTest() override {
    SoundGate::Install(nullptr);
    Framework::ControlManager::Reset();
    Framework::GameObjectAdaptableEventShortcuts::Reset();
  }

  // Leaves the journal empty, so each expectation sees just what was written since the previous
  // Take.
  Lines Take() { return std::exchange(journal, {}); }

  RecordingGate gate;
  Lines journal;
};

// ---- Clickable

class ClickableTest : public ButtonsTest {
 protected:
  // Gives the button two separate click routes that the tests tell apart: "<name> handler" comes
  // from the adaptable OnClick event and "<name> OnClick" from the plain callback. The lambdas
  // hold their own copy of the name.
  Clickable* MakeClickable(const char* name, Vector2 center) {
    GameObject* go = MakeImage(name, center);
    auto* clickable = go->AddComponent<Clickable>();
    std::string label = name;
    Framework::GameObjectAdaptableEventShortcuts::GetEvent(go, InteractionType::OnClick)
        ->call.Add(
            [this, label](const Framework::AdaptableEvent::Args&) { journal.push_back(label + " handler"); });
    clickable->OnClick = [this, label] { journal.push_back(label + " OnClick"); };
    return clickable;
  }

  // One frame with the finger down and one with it lifted. On return the release has been handled,
  // but the spring-back it starts is still running, so the adaptable handler has not run yet.
  void Tap(Vector2 at) {
    Input::TouchDown(0, at);
    host.Step();
    Input::TouchUp(0, at);
    host.Step();
  }

  // The x scale is enough to tell a shrunk button (0.8) from one at rest (1).
  static float ScaleX(const Clickable* c) { return c->transform()->LocalScale().x; }
};

TEST_F(ClickableTest, ATapShrinksTheButtonAndRunsTheHandlersAfterTheSpringBackThenTheSound) {
  Clickable* play = MakeClickable("Play", {960, 540});
  EXPECT_NE(play->GetComponent<DragScrollRect>(), nullptr);
  Input::TouchDown(0, {960, 540});
  host.Step();
  // Long enough for the press tween to arrive at 0.8 before the finger is lifted.
  host.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(ScaleX(play), 0.8f);

  Input::TouchUp(0, {960, 540});
  host.Step();
  // The plain callback comes at once; the click waits for the spring-back and locks every button.
  EXPECT_EQ(Take(), Lines{"Play OnClick"});
  EXPECT_FALSE(Clickable::CanClick());
  host.StepSeconds(0.15f);
  EXPECT_EQ(Take(), (Lines{"Play handler", "sound UI_Button"}));
  EXPECT_TRUE(Clickable::CanClick());
  EXPECT_FLOAT_EQ(ScaleX(play), 1.0f);
}

// B is released about three frames after A, while A's spring-back still holds the global lock. B's
// plain callback runs regardless, but its handler and sound are dropped, not queued: nothing of
// them appears after A's.
TEST_F(ClickableTest, OfTwoButtonsTappedWithinATenthOfASecondOnlyTheFirstClicks) {
  MakeClickable("A", {400, 540});
  MakeClickable("B", {1400, 540});
  Tap({400, 540});
  host.Step();  // the gesture ends with the first frame without fingers
  Tap({1400, 540});
  host.StepSeconds(0.3f);
  EXPECT_EQ(Take(), (Lines{"A OnClick", "B OnClick", "A handler", "sound UI_Button"}));
  // Later taps click again.
  Tap({1400, 540});
  host.StepSeconds(0.3f);
  EXPECT_EQ(Take(), (Lines{"B OnClick", "B handler", "sound UI_Button"}));
}

TEST_F(ClickableTest, APressEndedUnderTheInputLockRestoresTheButtonButRunsNoHandler) {
  Clickable* play = MakeClickable("Play", {960, 540});
  Input::TouchDown(0, {960, 540});
  host.Step();
  host.StepSeconds(0.15f);
  // The lock is taken and the event system switched off while the finger is down.
  auto lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  engine::EventSystem::Current()->SetEnabled(false);
  Input::TouchUp(0, {960, 540});
  host.Step(2);
  host.StepSeconds(0.3f);
  // The plain callback is not gated: it runs for the synthesised end too.
  EXPECT_EQ(Take(), Lines{"Play OnClick"});
  EXPECT_FLOAT_EQ(ScaleX(play), 1.0f);
  // The spring-back is long over after 0.3 s, so what keeps the answer at false is the held
  // ControlObject. Unlocking it opens the gate at once, without another frame.
  EXPECT_FALSE(Clickable::CanClick());
  lock->isLocked(false);
  EXPECT_TRUE(Clickable::CanClick());
}

// The second press comes while the first release is still animating. It must not start a shrink
// that would fight the running tween, and its release yields the plain callback alone: the last
// journal line has no handler or sound after it.
TEST_F(ClickableTest, APressDuringTheSpringIsIgnoredAndTheButtonNeverStaysShrunk) {
  Clickable* play = MakeClickable("Play", {960, 540});
  Tap({960, 540});
  host.Step();
  // Pressed again while its release tween still runs.
  Input::TouchDown(0, {960, 540});
  host.Step();
  host.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(ScaleX(play), 1.0f);
  Input::TouchUp(0, {960, 540});
  host.StepSeconds(0.3f);
  EXPECT_EQ(Take(), (Lines{"Play OnClick", "Play handler", "sound UI_Button", "Play OnClick"}));
}

TEST_F(ClickableTest, ADragRestoresTheButtonAndRaisesNothing) {
  Clickable* play = MakeClickable("Play", {960, 540});
  Input::TouchDown(0, {960, 540});
  host.Step();
  host.StepSeconds(0.15f);
  // The finger moves 60 pixels and stays inside the 200 by 200 picture, which reaches up to y 640.
  // It is therefore the drag that cancels the click, not a release outside the button.
  Input::TouchMove(0, {960, 600});
  host.Step();
  Input::TouchUp(0, {960, 600});
  host.StepSeconds(0.3f);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_FLOAT_EQ(ScaleX(play), 1.0f);
}

// The predicate gates the adaptable event, not the plain callback, so "Play OnClick" is still
// expected while the handler and the sound are missing.
TEST_F(ClickableTest, APreconditionThatSaysNoKeepsTheButtonFromShrinkingAndClicking) {
  Clickable* play = MakeClickable("Play", {960, 540});
  // GetEvent hands back the event that MakeClickable already added its handler to, so the
  // predicate guards that very handler.
  Framework::GameObjectAdaptableEventShortcuts::GetEvent(play->gameObject(), InteractionType::OnClick)
      ->predicate = [] { return false; };
  Tap({960, 540});
  host.StepSeconds(0.3f);
  EXPECT_EQ(Take(), Lines{"Play OnClick"});
  EXPECT_FLOAT_EQ(ScaleX(play), 1.0f);
}

// The lock is shared by every Clickable. If it stayed behind with a destroyed button or a
// destroyed tween target, no other button could click again.
TEST_F(ClickableTest, TheClickLockGoesWithAButtonDestroyedDuringItsSpring) {
  struct Case {
    const char* name;
    bool destroyTargetOnly;
  };
  for (const Case& c : {Case{"the button", false}, Case{"its scaled target", true}}) {
    Clickable* play = MakeClickable("Play", {960, 540});
    GameObject* scaled = GameObject::Create("Picture", play->transform());
    // The scaling is moved to a child, so the tween's target can be destroyed while the button
    // component lives on.
    play->target = scaled;
    Tap({960, 540});
    // Proves that the spring-back is running and holds the lock; without this the check after the
    // destruction would pass for nothing.
    ASSERT_FALSE(Clickable::CanClick()) << c.name;
    engine::Object::DestroyImmediate(c.destroyTargetOnly ? scaled : play->gameObject());
    host.Step();
    EXPECT_TRUE(Clickable::CanClick()) << c.name;
    // In the second case the button itself is still there and is removed before the test goes on.
    if (c.destroyTargetOnly) engine::Object::DestroyImmediate(play->gameObject());
    host.Step(3);
    // Which callbacks got through before the destruction is not the subject here, so their lines
    // are thrown away.
    Take();
  }
}

// ---- ButtonBase

class ButtonBaseTest : public ButtonsTest {
 protected:
  // The first listener writes "click on" or "click" depending on the flag it is given, the second
  // writes "done" when the animation is over. The scale is set before the component is added, so
  // the button starts from it.
  ButtonBase* MakeButton(ButtonBase::EventTypes type, engine::Vector3 scale = {1, 1, 1}) {
    GameObject* go = MakeImage("Brush", {960, 540});
    go->transform()->SetLocalScale(scale);
    auto* button = go->AddComponent<ButtonBase>();
    button->InitListeners([this](GameObject*, bool isOn) { journal.push_back(isOn ? "click on" : "click"); },
                          [this](GameObject*) { journal.push_back("done"); }, type, "voice");
    return button;
  }

  // The target's scale at every frame until the button takes touches again.
  std::vector<engine::Vector3> Animate(ButtonBase* button) {
    std::vector<engine::Vector3> scales;
    // The limit of 200 frames ends the loop if the button never takes touches again. A button that
    // is already touchable gives an empty list, which the callers assert against.
    for (int i = 0; i < 200 && !button->canTouch; ++i) {
      host.Step();
      scales.push_back(button->target()->LocalScale());
    }
    return scales;
  }
};

// Two more clicks by different entry points follow the first one during the bounce, and the
// journal still holds a single sound and click. The times on both sides of 0.57 s, 0.55 and 0.60,
// show that canTouch comes back with the end of the sequence.
TEST_F(ButtonBaseTest, TheScaleBounceLasts057SecondsAndRefusesClicksMeanwhile) {
  ButtonBase* button = MakeButton(ButtonBase::EventTypes::BUTTON, {2, 2, 2});
  button->BtnClick();
  EXPECT_NEAR(button->animSeq.Duration(), 0.57f, 1e-5f);
  button->BtnClick();
  button->Invoke(true);
  EXPECT_EQ(Take(), (Lines{"sound UI_Button", "click"}));
  host.StepSeconds(0.55f);
  EXPECT_FALSE(button->canTouch);
  host.StepSeconds(0.05f);
  EXPECT_TRUE(button->canTouch);
  EXPECT_EQ(Take(), Lines{"done"});
  EXPECT_EQ(button->target()->LocalScale(), engine::Vector3(2, 2, 2));

  // Clicked through the engine button, it goes again.
  TouchEventTrigger::InitEventSystem();
  Input::TouchDown(0, {960, 540});
  host.Step();
  Input::TouchUp(0, {960, 540});
  host.Step();
  std::vector<engine::Vector3> scales = Animate(button);
  ASSERT_FALSE(scales.empty());
  auto widest = std::max_element(scales.begin(), scales.end(), [](auto a, auto b) { return a.x < b.x; });
  // The bounce overshoots in proportion to the button's own scale: 2 * 1.05 = 2.1.
  EXPECT_NEAR(widest->x, 2.1f, 1e-3f);
  // The button's own z is 2, yet z reads 1 at the widest frame: the bounce does not carry z along
  // with x and y. The check after the first click shows that the full scale is back at the end.
  EXPECT_FLOAT_EQ(widest->z, 1.0f);
  EXPECT_EQ(Take(), (Lines{"sound UI_Button", "click", "done"}));
}

// In these cases the sign of the x scale picks the direction of the first squash, and the sign of
// y does not: x = 2 moves y down by 0.25 (1 to 0.75, -1 to -1.25), while x = -2 moves it up (1 to
// 1.25).
TEST_F(ButtonBaseTest, AMirroredButtonSquashesTheJellyTheOtherWayRound) {
  struct Case {
    engine::Vector3 scale;
    float firstExtremeY;  // the y scale the first squash reaches
  };
  const Case cases[] = {{{2, 1, 1}, 0.75f}, {{-2, 1, 1}, 1.25f}, {{2, -1, 1}, -1.25f}};
  for (const Case& c : cases) {
    ButtonBase* button = MakeButton(ButtonBase::EventTypes::BUTTON, c.scale);
    button->effectType = ButtonBase::EffectTypes::JELLY;
    // Steps of a quarter of it: 1/16 s, four whole frames each.
    button->scaleTime = 0.25f;
    button->BtnClick();
    // Three steps of 0.25 / 4 s: 3 * 0.0625 = 0.1875. Whole frames per step mean that the extremes
    // fall on sampled frames instead of between two of them.
    EXPECT_NEAR(button->animSeq.Duration(), 0.1875f, 1e-5f);
    std::vector<engine::Vector3> scales = Animate(button);
    ASSERT_FALSE(scales.empty());
    // Measured from the button's own y, so the same search works for positive and negative scales.
    auto furthest = std::max_element(scales.begin(), scales.end(), [&](auto a, auto b) {
      return std::abs(a.y - c.scale.y) < std::abs(b.y - c.scale.y);
    });
    // The first squash lies before the second one, which goes the other way.
    auto first =
        std::find_if(scales.begin(), scales.end(), [&](auto s) { return std::abs(s.y - c.scale.y) > 0.2f; });
    ASSERT_NE(first, scales.end());
    // Only the direction is compared here, as the frame found may lie before the extreme. For the
    // scale (2, -1) both sides are false: y goes below -1, towards -1.25.
    EXPECT_EQ(first->y > c.scale.y, c.firstExtremeY > c.scale.y) << c.scale.x << "," << c.scale.y;
    EXPECT_NEAR(std::abs(furthest->y - c.scale.y), 0.25f, 1e-3f);
    // An exact comparison: the last frame must put back the starting scale, or a button would
    // drift a little with every click.
    EXPECT_EQ(scales.back(), c.scale);
    // The next case puts its button on the same spot, so this one has to go first.
    engine::Object::DestroyImmediate(button->gameObject());
  }
}

// Both cases keep the default scaleTime, which the second shows to be 0.3 s. The jelly uses three
// of its four quarters: 0.3 * 3 / 4 = 0.225.
TEST_F(ButtonBaseTest, TheJellyTakesThreeQuartersOfItsScaleTimeAndNoEffectAllOfIt) {
  struct Case {
    ButtonBase::EffectTypes effect;
    float seconds;
  };
  for (const Case& c :
       {Case{ButtonBase::EffectTypes::JELLY, 0.225f}, Case{ButtonBase::EffectTypes::NONE, 0.3f}}) {
    ButtonBase* button = MakeButton(ButtonBase::EventTypes::BUTTON);
    button->effectType = c.effect;
    button->BtnClick();
    EXPECT_NEAR(button->animSeq.Duration(), c.seconds, 1e-5f);
    engine::Object::DestroyImmediate(button->gameObject());
  }
}

TEST_F(ButtonBaseTest, AToggleClicksWhenTurnedOnWithoutASound) {
  ButtonBase* button = MakeButton(ButtonBase::EventTypes::TOGGLE);
  auto* toggle = button->GetComponent<engine::Toggle>();
  ASSERT_NE(toggle, nullptr);
  // The change to off is not a click, so nothing is written.
  toggle->SetIsOn(false);
  EXPECT_EQ(Take(), Lines{});
  // The argument is false, yet the toggle ends up on: Invoke turns the toggle, and the change to
  // on is what runs the click listener.
  button->Invoke(false);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(Take(), Lines{"click on"});
  host.StepSeconds(0.6f);
  EXPECT_EQ(Take(), Lines{"done"});
  // After clearing, another change to on reaches neither the click nor the done listener, even
  // once the animation time has passed.
  button->ClearListeners();
  toggle->SetIsOn(false);
  toggle->SetIsOn(true);
  host.StepSeconds(0.6f);
  EXPECT_EQ(Take(), Lines{});
}

// The lock list is static and shared with the other tests, so it is emptied first. Unlock also
// empties the handle it is given, which is why a repeated call with it has no effect.
TEST(ButtonClickable, AnyLiveLockClosesTheGate) {
  ButtonClickable::lockers.clear();
  EXPECT_TRUE(ButtonClickable::canClick());
  ButtonClickable::Locker first = ButtonClickable::Lock();
  ButtonClickable::Locker second = ButtonClickable::Lock();
  EXPECT_FALSE(ButtonClickable::canClick());
  ButtonClickable::Unlock(first);
  EXPECT_FALSE(first);
  EXPECT_FALSE(ButtonClickable::canClick()) << "the other lock still holds";
  ButtonClickable::Unlock(first);  // a second unlock of the same handle frees nobody else's
  EXPECT_FALSE(ButtonClickable::canClick());
  ButtonClickable::Unlock(second);
  EXPECT_TRUE(ButtonClickable::canClick());
}

// A holder that goes away without unlocking (destroyed mid-tween) takes its lock with it.
TEST(ButtonClickable, ADroppedHandleReleasesItsLock) {
  ButtonClickable::lockers.clear();
  {
    struct Holder {
      // The lock is taken when the holder is built and given back by the handle's own destruction
      // at the end of the block, with no call to Unlock.
      ButtonClickable::Locker lock = ButtonClickable::Lock();
    } holder;
    EXPECT_FALSE(ButtonClickable::canClick());
  }
  EXPECT_TRUE(ButtonClickable::canClick());
  // Dropped handles do not pile up in the gate.
  for (int i = 0; i < 100; ++i) (void)ButtonClickable::Lock();
  // Each Lock clears out entries whose handles are gone. The last handle dies after its own
  // registration, so one dead entry may remain.
  EXPECT_LE(ButtonClickable::lockers.size(), 1u);
}

// The page change empties the gate: clicks go through although a handle is still held, and that
// handle's later release changes nothing.
TEST(ButtonClickable, EmptyingTheListOpensTheGate) {
  ButtonClickable::Locker kept = ButtonClickable::Lock();
  ButtonClickable::lockers.clear();
  EXPECT_TRUE(ButtonClickable::canClick());
  ButtonClickable::Locker fresh = ButtonClickable::Lock();
  // The entry of this handle was already removed by the clear, so letting it go must leave the
  // fresh lock in place.
  kept.reset();
  EXPECT_FALSE(ButtonClickable::canClick()) << "an old handle's release frees no newer lock";
  fresh.reset();
  EXPECT_TRUE(ButtonClickable::canClick());
}

}  // namespace
}  // namespace flow_test
