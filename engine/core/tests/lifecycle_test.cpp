/*
 * Pins down when and in what order the engine calls a behaviour's hooks, from Awake to OnDestroy.
 * Recorder components write each call to a shared journal as "name:hook", and the tests compare
 * whole journals, so an extra, missing or misplaced call fails. TakeJournal empties the journal,
 * and a call with its result unused clears away the setup. Scripted objects change the world from
 * inside an Update, which shows how a running pass treats objects that are created, switched off
 * or destroyed under it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tests/recorder.h"
#include "engine/core/world.h"
#include "engine/testing/test_host.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::testing::TestHost;
using test_support::Recorder;
using test_support::TakeJournal;
using Lines = std::vector<std::string>;

// Short enough that no fixed step falls into the frames of a test.
constexpr float kTiny = 0.001f;

namespace {

// Runs a callback of the test from its Update, then records like any Recorder.
class Scripted : public Recorder {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    // Records first, so that the lines caused by the callback come after this object's own Update
    // line.
    Recorder::Update();
    if (onUpdate) onUpdate();
  }
};

// Overrides none of the per-frame hooks, so adding it must not lengthen their lists.
class OnlyAwake : public Behaviour {
 public:
  int awoken = 0;
  void Awake() override { ++awoken; }
};

class PrivateUpdate : public Behaviour {
 public:
  int updates = 0;

 private:
  // Private here, yet still reached, because the call goes through the virtual function of the
  // base class.
  void Update() override { ++updates; }
};

class Thrower : public Recorder {
 public:
  void Update() override {
    // Recorded before the throw, so the journal proves that the hook was entered.
    Recorder::Update();
    throw std::runtime_error("boom");
  }
};

// On an active object, adding the Recorder writes Awake and OnEnable at once, so callers usually
// empty the journal afterwards. With a parent given, the new object follows that parent's active
// state and its destruction.
GameObject* MakeRecorded(const char* name, GameObject* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
  go->AddComponent<Recorder>();
  return go;
}

}  // namespace

TEST(Lifecycle, HooksOfACreatedObjectRunInEngineOrder) {
  TestHost host;
  GameObject* go = MakeRecorded("A");
  EXPECT_EQ(TakeJournal(), (Lines{"A:Awake", "A:OnEnable"})) << "Awake and OnEnable run inside AddComponent";

  host.Step();  // 1/64 s: no fixed step yet
  EXPECT_EQ(TakeJournal(), (Lines{"A:Start", "A:Update", "A:LateUpdate"}));
  host.Step();  // the fixed-step time (0.02 s) has now passed once
  // Two frames make 2/64 = 0.03125 s, room for one fixed step of 0.02 s, and that step runs ahead
  // of Update.
  EXPECT_EQ(TakeJournal(), (Lines{"A:FixedUpdate", "A:Update", "A:LateUpdate"}));

  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"A:OnDisable", "A:OnEnable"})) << "Awake and Start run only once";
  Object::Destroy(go);
  EXPECT_TRUE(TakeJournal().empty()) << "a destroy waits for the end of the frame";
  host.Step(1, kTiny);
  // The doomed object still gets its full last frame, and its end hooks follow after LateUpdate.
  EXPECT_EQ(TakeJournal(), (Lines{"A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
}

TEST(Lifecycle, DisabledOrInactiveBehavioursWaitForTheirHooks) {
  TestHost host;
  GameObject* go = GameObject::Create("A");
  go->SetActive(false);
  Recorder* r = go->AddComponent<Recorder>();
  EXPECT_TRUE(TakeJournal().empty()) << "an inactive object does not wake its components";
  // Switched off before the object first becomes active, so waking it brings Awake without
  // OnEnable.
  r->SetEnabled(false);
  go->SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"A:Awake"})) << "Awake runs even for a disabled behaviour";
  host.Step(2);
  EXPECT_TRUE(TakeJournal().empty()) << "a disabled behaviour neither starts nor updates";
  r->SetEnabled(true);
  host.Step(1, kTiny);
  // Start was held back through the two disabled frames and comes just before the first Update.
  EXPECT_EQ(TakeJournal(), (Lines{"A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}));
}

TEST(Lifecycle, ObjectsCreatedDuringAFrameStartInTheNext) {
  TestHost host;
  GameObject* spawner = GameObject::Create("S");
  auto* script = spawner->AddComponent<Scripted>();
  host.Step(1, kTiny);
  TakeJournal();
  script->onUpdate = [&] {
    MakeRecorded("B");
    script->onUpdate = nullptr;
  };
  host.Step(1, kTiny);
  // B wakes inside S's Update but gets neither Update nor LateUpdate in that frame.
  EXPECT_EQ(TakeJournal(), (Lines{"S:Update", "B:Awake", "B:OnEnable", "S:LateUpdate"}));
  host.Step(1, kTiny);
  // The waiting Start runs before the first Update of the frame, even that of S, which is older.
  EXPECT_EQ(TakeJournal(), (Lines{"B:Start", "S:Update", "B:Update", "S:LateUpdate", "B:LateUpdate"}));
}

TEST(Lifecycle, DeactivationAndDestructionMidFrame) {
  TestHost host;
  GameObject* first = GameObject::Create("F");
  auto* script = first->AddComponent<Scripted>();
  GameObject* parent = MakeRecorded("P");
  // C is a child of P, so switching P off must also disable C, parent first.
  GameObject* child = MakeRecorded("C", parent);
  GameObject* doomed = MakeRecorded("D");
  host.Step(1, kTiny);
  TakeJournal();

  script->onUpdate = [&] {
    // Runs from F, which was created first, so P, C and D have not had their Update yet. P and C
    // lose theirs, while D keeps both Update and LateUpdate because Destroy waits for the end of
    // the frame.
    parent->SetActive(false);
    Object::Destroy(doomed);
    script->onUpdate = nullptr;
  };
  Ref<GameObject> doomedRef = doomed;
  Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
  host.Step(1, kTiny);
  EXPECT_EQ(TakeJournal(), (Lines{"F:Update", "P:OnDisable", "C:OnDisable", "D:Update", "F:LateUpdate",
                                  "D:LateUpdate", "D:OnDisable", "D:OnDestroy"}))
      << "a deactivated object leaves the pass at once; a destroyed one finishes its frame";
  EXPECT_FALSE(doomedRef) << "reads as none once the frame has ended";
  EXPECT_EQ(doomedRef.Get(), nullptr);
  EXPECT_THROW((void)doomedRef->Name(), engine::MissingReferenceError);
  EXPECT_TRUE(childRecorder) << "an inactive object is not destroyed";

  Object::Destroy(parent);
  host.Step(1, kTiny);
  EXPECT_EQ(TakeJournal(), (Lines{"F:Update", "F:LateUpdate", "P:OnDestroy", "C:OnDestroy"}))
      << "inactive objects get no OnDisable, but OnDestroy since they had woken";
  EXPECT_FALSE(childRecorder) << "children go with their parent";
}

TEST(Lifecycle, DestroyingTheWokenRunsOnDestroyEvenWhenInactive) {
  TestHost host;
  GameObject* go = MakeRecorded("A");
  go->SetActive(false);
  TakeJournal();
  Object::DestroyImmediate(go);
  EXPECT_EQ(TakeJournal(), (Lines{"A:OnDestroy"}));

  GameObject* sleeper = GameObject::Create("Z");
  // Switched off before the Recorder is added, so that component never wakes. The object above had
  // woken first, which is the whole difference between the two halves.
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>();
  Object::DestroyImmediate(sleeper);
  EXPECT_TRUE(TakeJournal().empty()) << "a behaviour that never woke gets no OnDestroy";
}

TEST(Lifecycle, DelayedAndComponentDestroys) {
  TestHost host;
  GameObject* go = MakeRecorded("A");
  Ref<GameObject> ref = go;
  Object::Destroy(go, 0.1f);
  host.Step(6);  // 6/64 s < 0.1 s
  EXPECT_TRUE(ref);
  host.Step(1);  // 7/64 s >= 0.1 s
  EXPECT_FALSE(ref);

  // Destroying a component leaves its object alive, whereas the Transform is refused with a log
  // line because an object cannot be without one.
  GameObject* holder = MakeRecorded("H");
  Ref<Recorder> recorder = holder->GetComponent<Recorder>();
  TakeJournal();
  Object::Destroy(recorder.Get());
  host.Step(1, kTiny);
  EXPECT_FALSE(recorder);
  ASSERT_TRUE(holder->IsAlive());
  EXPECT_EQ(holder->ComponentCount(), 1u) << "only the Transform is left";

  engine::LogCapture capture;
  Object::Destroy(holder->transform());
  EXPECT_TRUE(capture.Contains("a Transform cannot be destroyed"));
}

TEST(Lifecycle, ImmediateDestroyDuringAPassIsSafe) {
  TestHost host;
  GameObject* killer = GameObject::Create("K");
  auto* script = killer->AddComponent<Scripted>();
  std::vector<GameObject*> victims;
  // Created after the killer, so they are still waiting for their Update when its callback
  // destroys them.
  for (const char* name : {"V1", "V2", "V3"}) victims.push_back(MakeRecorded(name));
  host.Step(1, kTiny);
  TakeJournal();
  script->onUpdate = [&] {
    for (GameObject* v : victims) Object::DestroyImmediate(v);
    Object::DestroyImmediate(killer);
  };
  host.Step(1, kTiny);
  Lines journal = TakeJournal();
  EXPECT_EQ(journal.front(), "K:Update");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "V2:Update"), 0)
      << "destroyed behaviours leave the pass";
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "K:OnDestroy"), 1);
}

TEST(Lifecycle, HookListsHoldOnlyTypesThatOverrideTheHook) {
  TestHost host;
  using engine::BehaviourHook;
  using engine::detail::World;
  // Later sizes are compared with this one, so the test does not rely on the list being empty.
  size_t before = World::HookListSize(BehaviourHook::Update);
  GameObject* go = GameObject::Create("A");
  auto* awake = go->AddComponent<OnlyAwake>();
  EXPECT_EQ(awake->awoken, 1);
  EXPECT_EQ(World::HookListSize(BehaviourHook::Update), before) << "no Update override, no list entry";
  auto* hidden = go->AddComponent<PrivateUpdate>();
  EXPECT_EQ(World::HookListSize(BehaviourHook::Update), before + 1)
      << "an override the engine cannot see from outside still runs";
  host.Step(3);
  EXPECT_EQ(hidden->updates, 3);
  go->SetActive(false);
  // An inactive object's behaviours are taken out of the list, not skipped while it is walked.
  EXPECT_EQ(World::HookListSize(BehaviourHook::Update), before);
}

TEST(Lifecycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  TestHost host;
  GameObject* bad = GameObject::Create("Bad");
  bad->AddComponent<Thrower>();
  MakeRecorded("Good");
  // Gets Start out of the way. This frame throws as well, so the capture is opened and the journal
  // emptied after it.
  host.Step(1, kTiny);
  engine::LogCapture capture;
  TakeJournal();
  host.Step(1, kTiny);
  // The throw ends only that one call: Good still updates, and Bad even gets its LateUpdate in the
  // same frame.
  EXPECT_EQ(TakeJournal(), (Lines{"Bad:Update", "Good:Update", "Bad:LateUpdate", "Good:LateUpdate"}));
  EXPECT_TRUE(capture.Contains("Update of"));
  EXPECT_TRUE(capture.Contains("boom"));
}

TEST(Lifecycle, ApplicationHooksReachEnabledBehaviours) {
  TestHost host;
  MakeRecorded("A");
  GameObject* off = MakeRecorded("B");
  // An inactive object gets neither the pause nor the focus call.
  off->SetActive(false);
  TakeJournal();
  engine::Engine::SetApplicationPause(true);
  engine::Engine::SetApplicationFocus(false);
  EXPECT_EQ(TakeJournal(), (Lines{"A:Pause(true)", "A:Focus(false)"}));
  EXPECT_FALSE(engine::Application::IsFocused());
  // Quitting only asks for the end: the next frame runs in full, including A's first Start, and
  // then come the quit and destroy hooks. B had woken but is inactive, so it gets OnDestroy alone.
  engine::Application::Quit();
  host.Step(1, kTiny);
  EXPECT_EQ(TakeJournal(), (Lines{"A:Start", "A:Update", "A:LateUpdate", "A:Quit", "A:OnDisable",
                                  "A:OnDestroy", "B:OnDestroy"}));
  EXPECT_FALSE(engine::Engine::IsRunning());
}
