/*
 * Drives animators frame by frame through a test host and checks the state machine, its callbacks,
 * clip events and blend states. Most tests build a controller in code, attach it to a new object,
 * set parameters or ask for a state, and then call Step, since changes of state wait for an
 * update. Behaviours and event receivers append to one shared journal, so a test can compare the
 * exact order of callbacks across layers and components. The blend tests keep no journal and read
 * weights and state time instead. Expected times are counted in steps of 1/64 s.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/state_machine_behaviour.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scriptable_object.h"
#include "engine/testing/test_host.h"

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerLayer;
using engine::AnimatorControllerParameterType;
using engine::AnimatorState;
using engine::AnimatorStateInfo;
using engine::AnimatorStateTransition;
using engine::GameObject;
using engine::Json;
using engine::StateBehaviourData;
using engine::StateMachineBehaviour;
using engine::StateMachineBehaviourRegistry;

namespace {

using Strings = std::vector<std::string>;

// One list for all the recording classes, so that the order between them can be compared. It
// outlives each test, which is why the Animation fixture clears it in SetUp.
Strings journal;

// Writes "enter <label>" and "exit <label>" into the journal.
class Recorder : public StateMachineBehaviour {
 public:
  std::string label;
  void OnStateEnter(Animator*, const AnimatorStateInfo&, int layer) override {
    // The layer is added only when it is not 0, giving "enter Idle" but "enter Blink @1". Exits
    // never carry it, so leaving Blink reads "exit Blink".
    journal.push_back("enter " + label + (layer ? " @" + std::to_string(layer) : ""));
  }
  void OnStateExit(Animator*, const AnimatorStateInfo&, int) override { journal.push_back("exit " + label); }
  template <class V>
  void VisitFields(V& v) {
    // The key must match the one that Record writes into the behaviour's fields, or the label
    // stays empty and the journal lines lose their state name.
    v("label", label);
  }
};

// Counts its own updates; plays "Walk" from inside its first update.
class Meddler : public StateMachineBehaviour {
 public:
  int updates = 0;
  void OnStateUpdate(Animator* animator, const AnimatorStateInfo& info, int) override {
    // The counter is raised before Play is called, so later updates do not ask for Walk again. The
    // line below still writes "update 1", because the state being updated remains Idle until the
    // next update.
    if (updates++ == 0) animator->Play("Walk");
    journal.push_back("update " + std::to_string(info.shortNameHash == Animator::StringToHash("Idle")));
  }
};

class Destroyer : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator* animator, const AnimatorStateInfo&, int) override {
    // Written before the destroy, so the journal proves that the callback was reached. After the
    // next line the animator pointer must not be used.
    journal.push_back("destroying");
    engine::Object::DestroyImmediate(animator->gameObject());
  }
};

class EventLog : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  std::string tag;
  // The tag tells apart two receivers on one object, as in "1:Begin" and "2:Begin".
  void OnAnimationEvent(const AnimationEvent& e) override { journal.push_back(tag + e.functionName); }
};

// The type name has to be the one under which SetUp registers Recorder.
StateBehaviourData Record(const std::string& label) { return {"TestRecorder", Json{{"label", label}}}; }

AnimatorState State(const std::string& name, const std::string& clip = "") {
  AnimatorState state;
  state.name = name;
  state.clip = clip;
  return state;
}

// With no conditions given, the caller has to supply another reason to leave, as Controller does
// with hasExitTime for the way out of Jump.
AnimatorStateTransition To(const std::string& destination,
                           std::vector<engine::AnimatorCondition> conditions = {}) {
  AnimatorStateTransition t;
  t.destinationState = destination;
  t.conditions = std::move(conditions);
  return t;
}

AnimationEvent Event(const std::string& name, float time) {
  AnimationEvent e;
  e.functionName = name;
  e.time = time;
  return e;
}

class Animation : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    // Controllers name their behaviours by these strings, so the names are registered before a
    // test attaches a controller to an animator.
    StateMachineBehaviourRegistry::Register<Recorder>("TestRecorder");
    StateMachineBehaviourRegistry::Register<Meddler>("TestMeddler");
    StateMachineBehaviourRegistry::Register<Destroyer>("TestDestroyer");
  }

  // Idle (1 s, looping) -> Walk (0.5 s) when speed > 0.1, back when below; any state -> Jump
  // (0.25 s) on the trigger, Jump -> Idle at its end. A second layer plays Blink.
  static AnimatorController* Controller() {
    auto* c = engine::ScriptableObject::CreateInstance<AnimatorController>();
    // After the type, the second value is the default of an int and the third that of a bool, so
    // mood starts at 2 and grounded at true.
    c->parameters = {{"speed", AnimatorControllerParameterType::Float},
                     {"jump", AnimatorControllerParameterType::Trigger},
                     {"grounded", AnimatorControllerParameterType::Bool, 0, 0, true},
                     {"mood", AnimatorControllerParameterType::Int, 0, 2}};
    // Each clip gives its name, its length in seconds, whether it loops, and its events. Tests
    // reach idle as index 0 and add events to it there.
    c->animationClips = {{"idle", 1.0f, true, {}}, {"walk", 0.5f, true, {}}, {"jump", 0.25f, false, {}}};
    AnimatorControllerLayer base;
    base.name = "Base Layer";
    AnimatorState idle = State("Idle", "idle");
    idle.transitions = {To("Walk", {{AnimatorConditionMode::Greater, "speed", 0.1f}})};
    idle.behaviours = {Record("Idle")};
    AnimatorState walk = State("Walk", "walk");
    walk.transitions = {To("Idle", {{AnimatorConditionMode::Less, "speed", 0.1f}})};
    walk.behaviours = {Record("Walk")};
    AnimatorState jump = State("Jump", "jump");
    AnimatorStateTransition end = To("Idle");
    // Jump has no condition on its way out. It leaves when its 0.25 s clip has played through, 16
    // steps after it was entered.
    end.hasExitTime = true;
    jump.transitions = {end};
    jump.behaviours = {Record("Jump")};
    base.states = {idle, walk, jump};
    AnimatorStateTransition onJump = To("Jump", {{AnimatorConditionMode::If, "jump"}});
    // The any-state transition also applies while Jump plays; this keeps the trigger from starting
    // Jump over from within itself.
    onJump.canTransitionToSelf = false;
    base.anyStateTransitions = {onJump};
    AnimatorControllerLayer face;
    face.name = "Face";
    face.defaultWeight = 0.5f;
    // Blink has no clip and so lasts one second, which makes each step 1/64 of its normalised
    // time.
    AnimatorState blink = State("Blink");
    blink.behaviours = {Record("Blink")};
    face.states = {blink};
    c->layers = {base, face};
    return c;
  }

  Animator* MakeAnimator(AnimatorController* controller) {
    GameObject* go = GameObject::Create("Doll");
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    return animator;
  }

  // The name may be the short one or the full path with the layer's name in front, such as "Base
  // Layer.Walk".
  static bool Playing(const Animator* animator, const char* state, int layer = 0) {
    return animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
  }

  // One Step is 1/64 s, a fraction that floats hold exactly, so the tests can count frames up to a
  // clip's end without drift.
  engine::testing::TestHost host;
};

TEST(AnimatorHash, IsTheCrc32OfTheName) {
  struct Case {
    const char* text;
    int hash;
  };
  // "123456789" is the customary check input for CRC-32. The constants lie above the largest int,
  // so the casts keep the bit pattern and the expected hashes are negative.
  const Case cases[] = {
      {"", 0},
      {"123456789", static_cast<int>(0xCBF43926u)},
      {"a", static_cast<int>(0xE8B7BE43u)},
  };
  for (const Case& c : cases) EXPECT_EQ(Animator::StringToHash(c.text), c.hash) << c.text;
  // The hash depends on case, so a state name written with another capital is another state.
  EXPECT_NE(Animator::StringToHash("aniIdle"), Animator::StringToHash("AniIdle"));
}

TEST_F(Animation, ParametersByNameAndId) {
  Animator* a = MakeAnimator(Controller());
  ASSERT_EQ(a->parameterCount(), 4);
  EXPECT_EQ(a->GetParameter(1).name, "jump");
  // The number matters as well as the name: controllers in JSON store the type as this integer, as
  // the Cannon resource below does.
  EXPECT_EQ(static_cast<int>(a->GetParameter(1).type), 9);
  EXPECT_EQ(a->GetParameter(3).nameHash(), Animator::StringToHash("mood"));
  EXPECT_TRUE(a->GetBool("grounded")) << "the defaults";
  EXPECT_EQ(a->GetInteger("mood"), 2);

  int speed = Animator::StringToHash("speed");
  a->SetFloat(speed, 2.5f);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 2.5f);
  a->SetInteger("mood", 7);
  EXPECT_EQ(a->GetInteger(Animator::StringToHash("mood")), 7);
  a->SetBool("grounded", false);
  EXPECT_FALSE(a->GetBool("grounded"));
  a->SetTrigger("jump");
  EXPECT_TRUE(a->GetBool("jump")) << "a trigger reads as a boolean";
  a->ResetTrigger("jump");
  EXPECT_FALSE(a->GetBool("jump"));

  engine::LogCapture capture;
  // speed is a float, so this call must only log. The 2.5 set earlier is read back below to show
  // that it was not touched.
  a->SetBool("speed", true);
  a->SetFloat("missing", 1.0f);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 2.5f) << "a parameter of another kind is left alone";
  EXPECT_EQ(a->GetInteger("missing"), 0);
  EXPECT_TRUE(capture.Contains("of another kind"));
  EXPECT_TRUE(capture.Contains("no parameter of id"));

  a->SetFloat("speed", 0.0f);
  // The value closes the gap to its target by the factor exp(-step / damp time). From 0 towards 1
  // with 0.1 for both, the rest is exp(-1), about 0.368, and the result about 0.632.
  a->SetFloat("speed", 1.0f, 0.1f, 0.1f);
  EXPECT_NEAR(a->GetFloat("speed"), 1.0f - std::exp(-1.0f), 1e-5f) << "eased, not set";
  // A damp time of 0 would divide by zero in that formula; the target is expected at once.
  a->SetFloat("speed", 1.0f, 0.0f, 0.1f);
  EXPECT_FLOAT_EQ(a->GetFloat("speed"), 1.0f);

  auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
  EXPECT_EQ(bare->GetFloat("speed"), 0.0f);
  EXPECT_TRUE(capture.Contains("has no controller"));
  EXPECT_EQ(bare->layerCount(), 0);
}

TEST_F(Animation, TransitionsFollowTheParameters) {
  Animator* a = MakeAnimator(Controller());
  EXPECT_TRUE(Playing(a, "Idle")) << "the default state, before any update";
  // The state can be read before this step, but its enter callback has not run yet. Layers are
  // entered in index order, so Idle comes before Blink.
  host.Step();
  EXPECT_EQ(journal, (Strings{"enter Idle", "enter Blink @1"}))
      << "the first update enters the default states";

  journal.clear();
  a->SetFloat("speed", 1.0f);
  host.Step();
  EXPECT_TRUE(Playing(a, "Walk"));
  EXPECT_TRUE(Playing(a, "Base Layer.Walk")) << "by full path too";
  EXPECT_EQ(journal, (Strings{"exit Idle", "enter Walk"}));

  journal.clear();
  // Two ways out of Walk are now open at once: speed 0 is below 0.1, and the trigger leads to
  // Jump. The journal checked below has no Idle between Walk and Jump, so the any-state transition
  // won.
  a->SetFloat("speed", 0.0f);
  a->SetTrigger("jump");
  host.Step();
  EXPECT_TRUE(Playing(a, "Jump")) << "transitions from any state come first";
  EXPECT_FALSE(a->GetBool("jump")) << "the trigger was used up";
  // The step that took the transition left Jump at time 0. Fifteen more make 15/64 s of a 0.25 s
  // clip, which is 15/16, one step short of its exit.
  host.Step(15);
  EXPECT_TRUE(Playing(a, "Jump"));
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 15.0f / 16.0f, 1e-5f);
  host.Step();
  EXPECT_TRUE(Playing(a, "Idle")) << "left at its exit time";
  EXPECT_EQ(journal, (Strings{"exit Walk", "enter Jump", "exit Jump", "enter Idle"}));
  EXPECT_TRUE(Playing(a, "Blink", 1));
  EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.5f);
  EXPECT_EQ(a->GetLayerIndex("Face"), 1);
}

TEST_F(Animation, PlayAndCrossFadeTakeEffectAtTheNextUpdate) {
  Animator* a = MakeAnimator(Controller());
  // The first update already moves time on, so after 32 steps Idle stands at 32/64.
  host.Step(32);
  journal.clear();
  EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Base Layer.Jump")));
  EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Jump")));
  EXPECT_FALSE(a->HasState(1, Animator::StringToHash("Jump")));

  // No start time is given and Idle is already playing, so this must neither restart it nor raise
  // an exit and an enter.
  a->Play("Idle");
  host.Step();
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 33.0f / 64.0f, 1e-5f)
      << "the state already playing goes on";
  // An explicit start time of 0 forces a restart even of the playing state. Play takes effect
  // before time moves on in the update, hence 1/64 and not 0 after the step.
  a->Play(Animator::StringToHash("Idle"), 0, 0.0f);
  host.Step();
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f / 64.0f, 1e-5f) << "restarted";
  EXPECT_EQ(journal, (Strings{"exit Idle", "enter Idle"}));

  journal.clear();
  float before = a->GetCurrentAnimatorStateInfo(1).normalizedTime;
  // Layer -1 searches the layers in order. Blink exists only in layer 1, so that layer restarts
  // and the base layer is left alone.
  a->Play("Blink", -1, 0.0f);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(1).normalizedTime, before) << "not before the next update";
  host.Step();
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(1).normalizedTime, 1.0f / 64.0f, 1e-5f)
      << "the first layer that has the state";
  EXPECT_EQ(journal, (Strings{"exit Blink", "enter Blink @1"}));

  journal.clear();
  // The duration is a share of the current state's length, so 0.25 of Idle's 1 s is 16 steps: the
  // one below, then 14, then the last. speed is 0 throughout, which meets Walk's condition for
  // going back to Idle, yet the fade is expected to run to its end.
  a->CrossFade("Walk", 0.25f);  // a quarter of Idle's second
  host.Step();
  EXPECT_TRUE(a->IsInTransition(0));
  EXPECT_TRUE(Playing(a, "Idle")) << "the state faded from";
  EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Walk"));
  EXPECT_EQ(journal, (Strings{"enter Walk"}));
  host.Step(14);
  EXPECT_TRUE(a->IsInTransition(0));
  host.Step();
  EXPECT_FALSE(a->IsInTransition(0)) << "16 frames of 1/64 s";
  EXPECT_TRUE(Playing(a, "Walk"));
  // Walk runs during the fade as well: 16 steps are 0.25 s, half of its 0.5 s clip.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f / 0.5f, 1e-5f);
  // Both states are live during a fade, so Walk is entered when it begins and Idle is left only
  // when it ends.
  EXPECT_EQ(journal, (Strings{"enter Walk", "exit Idle"}));

  engine::LogCapture capture;
  // An unknown state and an unknown layer must be logged and otherwise ignored.
  a->Play("Nowhere");
  a->CrossFade("Walk", 0.1f, 5);
  EXPECT_TRUE(capture.Contains("has no state 'Nowhere'"));
  EXPECT_TRUE(capture.Contains("has no layer 5"));
}

TEST_F(Animation, ClipEventsReachTheObjectsReceivers) {
  AnimatorController* c = Controller();
  // Added in reverse order of time, and before the animator exists. The event at 1.0 sits exactly
  // on the end of the one-second clip, the place where a loop could lose it or raise it twice.
  c->animationClips[0].AddEvent(Event("OverCall", 1.0f));
  c->animationClips[0].AddEvent(Event("Begin", 0.0f));
  Animator* a = MakeAnimator(c);
  auto* first = a->gameObject()->AddComponent<EventLog>();
  first->tag = "1:";
  auto* second = a->gameObject()->AddComponent<EventLog>();
  second->tag = "2:";
  journal.clear();
  // The base layer finishes its enter callback and its events before the next layer is entered, so
  // Blink comes last.
  host.Step();
  EXPECT_EQ(journal, (Strings{"enter Idle", "1:Begin", "2:Begin", "enter Blink @1"}))
      << "an event at 0 is raised by the first update; receivers in component order";

  journal.clear();
  // With the step above this makes 63 steps, or 63/64 of the clip, so neither event is due. The
  // 64th step reaches the end and wraps, raising the end event first and then the one at 0.
  host.Step(62);
  EXPECT_TRUE(journal.empty());
  host.Step();
  EXPECT_EQ(journal, (Strings{"1:OverCall", "2:OverCall", "1:Begin", "2:Begin"}))
      << "a looping clip raises its end and its next start";
  journal.clear();
  // Exactly one more cycle: two events for two receivers make the 4 entries.
  host.Step(64);
  EXPECT_EQ(journal.size(), 4u) << "once more each cycle";

  // Events added later (the end marker of a non-looping clip) are raised from then on, once.
  c->FindClip("jump")->AddEvent(Event("Landed", 0.25f));
  a->SetTrigger("jump");
  journal.clear();
  // One step enters Jump and 16 play its 0.25 s. The event on the last frame must be raised before
  // the exit. Idle's Begin is missing from the list because Idle, entered at the end of this
  // update, has not moved on yet.
  host.Step(17);
  EXPECT_EQ(journal, (Strings{"exit Idle", "enter Jump", "1:Landed", "2:Landed", "exit Jump", "enter Idle"}));
}

TEST_F(Animation, SpeedDisablingAndKeepingTheState) {
  Animator* a = MakeAnimator(Controller());
  a->SetSpeed(2.0f);
  // Eight steps at double speed count as 16, so the time is 16/64.
  host.Step(8);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 16.0f / 64.0f, 1e-5f);
  a->SetSpeed(1.0f);
  a->SetEnabled(false);
  host.Step(8);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 16.0f / 64.0f, 1e-5f)
      << "a disabled animator holds";

  struct Case {
    bool keep;
    bool movedOn;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    // The component was left disabled above, so the first case has to switch it on again.
    a->SetEnabled(true);
    a->SetKeepAnimatorStateOnDisable(c.keep);
    a->SetFloat("speed", 1.0f);  // holds Walk
    a->SetInteger("mood", 9);
    a->Play("Walk");
    host.Step();
    // The object goes off and on with no step between, so a change of state or parameter can only
    // come from the disabling itself. Without keeping, Idle and mood 2 return; with keeping, Walk
    // and 9 remain.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(Playing(a, "Walk"), c.movedOn) << "keep " << c.keep;
    EXPECT_EQ(a->GetInteger("mood"), c.movedOn ? 9 : 2) << "keep " << c.keep;
    a->Play("Idle");
    host.Step();
  }
}

TEST_F(Animation, CallbacksThatPlayOrDestroyDoNotBreakTheUpdate) {
  AnimatorController* c = Controller();
  // State 0 is Idle and state 1 is Walk. The new behaviours go behind the recorders, so "enter
  // Walk" is written before "destroying".
  c->layers[0].states[0].behaviours.push_back({"TestMeddler", Json::object()});
  c->layers[0].states[1].behaviours.push_back({"TestDestroyer", Json::object()});
  Animator* a = MakeAnimator(c);
  // The reference turns false once the animator is destroyed. The raw pointer does not, so after
  // the second step only the reference may be asked.
  engine::Ref<Animator> ref(a);
  host.Step();
  EXPECT_TRUE(Playing(a, "Idle")) << "a Play from a callback waits for the next update";
  // This update carries out the Play that Meddler asked for in the first one. Entering Walk runs
  // Destroyer, and the update has to stop there although a second layer is still to come.
  host.Step();
  EXPECT_FALSE(ref) << "entering Walk destroyed the object";
  EXPECT_EQ(journal,
            (Strings{"enter Idle", "update 1", "enter Blink @1", "exit Idle", "enter Walk", "destroying"}))
      << "nothing ran after the destroy";
  // Shows that the host can go on stepping after an animator was destroyed in the middle of its
  // own update.
  host.Step();
}

TEST_F(Animation, ControllersLoadFromResources) {
  // The default state is listed second here, so the test shows that defaultState decides and not
  // the order. Only aniFire has a recorder, and no receiver is on the object, so aniIdle and the
  // clip's event leave nothing in the journal.
  host.WriteResource("Anim/Cannon.json", R"({
    "parameters": [{"name": "fire", "type": 9}],
    "animationClips": [{"name": "aniFire", "length": 0.5, "events": [{"functionName": "OverCall", "time": 0.5}]}],
    "layers": [{
      "name": "Base Layer",
      "defaultState": "aniIdle",
      "states": [
        {"name": "aniFire", "clip": "aniFire",
         "behaviours": [{"type": "TestRecorder", "fields": {"label": "fire"}}],
         "transitions": [{"destinationState": "aniIdle", "hasExitTime": true, "exitTime": 1}]},
        {"name": "aniIdle",
         "transitions": [{"destinationState": "aniFire", "conditions": [{"mode": 1, "parameter": "fire"}]}]}
      ]
    }]
  })");
  // The resource is named without its extension, and it must have been written before this call.
  auto* controller = engine::Resources::Load<AnimatorController>("Anim/Cannon");
  ASSERT_NE(controller, nullptr);
  Animator* a = MakeAnimator(controller);
  EXPECT_TRUE(Playing(a, "aniIdle"));
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1.0f) << "a state without a clip lasts a second";
  a->SetTrigger("fire");
  host.Step(2);
  EXPECT_TRUE(Playing(a, "aniFire"));
  EXPECT_EQ(journal, (Strings{"enter fire"}));
  // The clip lasts 0.5 s, which is 32 steps, so its exit time of 1 is reached within this run.
  host.Step(32);
  EXPECT_TRUE(Playing(a, "aniIdle"));
  EXPECT_EQ(journal, (Strings{"enter fire", "exit fire"}));
}

}  // namespace

// A ride over one float "Blend": "stand" (a long still clip) at 0, "slow" (one turn in 4 s) at 0.5
// and "fast" (one turn in 2 s) at 1.
class BlendState : public ::testing::Test {
 protected:
  // The host is a member and therefore exists before this body creates the controller and the
  // object.
  BlendState() {
    auto* c = engine::ScriptableObject::CreateInstance<AnimatorController>();
    c->parameters = {{"Blend", AnimatorControllerParameterType::Float}};
    c->animationClips = {{"stand", 1000.0f, true, {}}, {"fast", 2.0f, true, {}}, {"slow", 4.0f, true, {}}};
    AnimatorState ride = State("Ride");
    ride.blendParameter = "Blend";
    // Out of order on purpose: the motions sort by threshold.
    ride.blendMotions = {{"fast", 1.0f}, {"stand", 0.0f}, {"slow", 0.5f}};
    AnimatorControllerLayer base;
    base.name = "Base Layer";
    base.states = {ride};
    c->layers = {base};
    animator = GameObject::Create("Chairs")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(c);
  }

  // Gives the weights as whole percentages in the order the animator reports them, such as
  // "stand:40 slow:60". Rounding hides float error; a clip without a share is expected to be
  // missing, not shown as 0.
  std::string Weights() const {
    std::string text;
    for (const engine::AnimatorBlendWeight& w : animator->GetCurrentBlendWeights(0))
      text += (text.empty() ? "" : " ") + w.clip + ":" + std::to_string(static_cast<int>(std::lround(w.weight * 100)));
    return text;
  }

  engine::testing::TestHost host;
  Animator* animator = nullptr;
};

TEST_F(BlendState, TheParameterSharesThePoseBetweenTheTwoNeighbouringClips) {
  struct Case {
    float blend;
    const char* weights;
  };
  // A value between two thresholds is shared by distance: 0.3 lies 0.3 / 0.5 of the way from stand
  // to slow, so slow gets 60, and 0.7 lies 0.2 / 0.5 of the way from slow to fast, so fast gets
  // 40. Values outside 0 to 1 hold the end clip.
  for (const Case& c : {Case{-1.0f, "stand:100"}, Case{0.0f, "stand:100"}, Case{0.3f, "stand:40 slow:60"},
                        Case{0.5f, "slow:100"}, Case{0.7f, "slow:60 fast:40"}, Case{1.0f, "fast:100"},
                        Case{2.0f, "fast:100"}}) {
    // No step follows, so the weights have to be worked out from the parameter as it stands when
    // they are read.
    animator->SetFloat("Blend", c.blend);
    EXPECT_EQ(Weights(), c.weights) << "Blend " << c.blend;
  }
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f) << "the state's time is normalised";
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).loop);
  EXPECT_TRUE(animator->GetNextBlendWeights(0).empty()) << "no cross-fade";
}

TEST_F(BlendState, TheStateMovesOnAtTheWeightedPaceOfItsClips) {
  host.Step();
  // State time runs on across the changes of Blend, so each part of the test measures a difference
  // from its own starting point.
  const float start = animator->GetCurrentStateTime(0);
  animator->SetFloat("Blend", 1.0f);
  host.StepSeconds(1.0f);
  EXPECT_NEAR(animator->GetCurrentStateTime(0) - start, 0.5f, 0.02f) << "half a turn of the fast clip";
  animator->SetFloat("Blend", 0.75f);
  const float before = animator->GetCurrentStateTime(0);
  host.StepSeconds(2.0f);
  // Blend 0.75 lies halfway between slow and fast. The paces are averaged, not the lengths: 0.5 /
  // 4 + 0.5 / 2 is 0.375 cycles a second, or 0.75 in 2 s. An average length of 3 s would give
  // about 0.67 and fail.
  EXPECT_NEAR(animator->GetCurrentStateTime(0) - before, 2.0f * (0.5f / 4.0f + 0.5f / 2.0f), 0.02f);
  animator->SetFloat("Blend", 0.0f);
  const float still = animator->GetCurrentStateTime(0);
  host.StepSeconds(2.0f);
  // The stand clip lasts 1000 s, so 2 s move the state by only 0.002, inside the tolerance.
  EXPECT_NEAR(animator->GetCurrentStateTime(0), still, 0.005f) << "standing barely moves";
}

TEST(BlendStateData, AMissingParameterPlaysTheFirstMotionAndAMissingClipIsLeftOut) {
  engine::testing::TestHost host;
  auto* c = engine::ScriptableObject::CreateInstance<AnimatorController>();
  c->parameters = {{"Blend", AnimatorControllerParameterType::Float}};
  c->animationClips = {{"slow", 4.0f, true, {}}, {"fast", 2.0f, true, {}}};
  AnimatorState ride = State("Ride");
  // The controller has only "Blend", so this name finds no parameter.
  ride.blendParameter = "Speed";
  ride.blendMotions = {{"slow", 0.0f}, {"gone", 0.5f}, {"fast", 1.0f}};
  AnimatorControllerLayer base;
  base.name = "Base Layer";
  base.states = {ride};
  c->layers = {base};
  // Opened before the controller is attached, so that warnings given while it is being set up are
  // caught too.
  engine::LogCapture log;
  auto* animator = GameObject::Create("Chairs")->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(c);
  const std::vector<engine::AnimatorBlendWeight> weights = animator->GetCurrentBlendWeights(0);
  // With no parameter to share by, the first motion carries the whole pose; "fast" has no share
  // and "gone" has no clip.
  ASSERT_EQ(weights.size(), 1u);
  EXPECT_EQ(weights[0].clip, "slow");
  EXPECT_TRUE(log.Contains("missing float 'Speed'"));
  EXPECT_TRUE(log.Contains("missing clip 'gone'"));
}

// Reads a single state without a controller around it, which pins down the key names that
// controller files use for blending.
TEST(BlendStateData, ReadsFromTheControllersJson) {
  AnimatorState state;
  ASSERT_TRUE(engine::OverwriteFromJsonText(
      R"({"name": "Ride", "blendParameter": "Blend", "blendMotions": [{"clip": "slow", "threshold": 0.5}]})", state,
      "test"));
  EXPECT_EQ(state.blendParameter, "Blend");
  ASSERT_EQ(state.blendMotions.size(), 1u);
  EXPECT_EQ(state.blendMotions[0].clip, "slow");
  EXPECT_FLOAT_EQ(state.blendMotions[0].threshold, 0.5f);
}
