/*
 * Checks the life of scenes: building them from registered functions, replacing, adding and
 * unloading them, and which objects survive. The tests register the scenes anew with their own
 * host, load them and compare the order of hooks in the Recorder journal. A load asked for between
 * frames happens at once, while one asked for during a frame, or an async one, waits for the end
 * of the frame. The last test checks the casts between component types instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/tests/recorder.h"
#include "engine/testing/test_host.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Scene;
using engine::SceneManager;
using engine::testing::TestHost;
using test_support::Journal;
using test_support::Recorder;
using test_support::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

// Finds its sibling at Awake: a scene's objects all exist before any of them wakes.
class Finder : public Recorder {
 public:
  // Filled at Awake and read by the first test, which thereby learns whether the later object
  // already existed.
  Ref<GameObject> found;
  void Awake() override {
    // The base call keeps the "Awake" line in the journal, which the expected lists count on.
    Recorder::Awake();
    found = GameObject::Find("Late");
  }
};

// Moves its object out of the loaded scene as soon as it wakes, so it belongs on a root object.
class Keeper : public Recorder {
 public:
  void Awake() override {
    Recorder::Awake();
    Object::DontDestroyOnLoad(gameObject());
  }
};

// The functions run only when their scene is loaded. "Early" is created before "Late" on purpose:
// its Finder looks for an object that is built after it.
void RegisterScenes() {
  SceneManager::RegisterScene("Home", [](Scene) {
    GameObject::Create("Early")->AddComponent<Finder>();
    GameObject::Create("Late")->AddComponent<Recorder>();
  });
  SceneManager::RegisterScene("Map", [](Scene) { GameObject::Create("Pin")->AddComponent<Recorder>(); });
}

// The name is taken by value because the routine outlives the call that starts it. The load is
// requested before the first wait, thus already inside StartCoroutine.
Routine LoadAndNote(std::string name, bool* done, int64_t* frame) {
  std::shared_ptr<engine::AsyncOperation> load = SceneManager::LoadSceneAsync(name);
  co_await load;
  *done = load->IsDone();
  *frame = engine::Time::FrameCount();
}

}  // namespace

TEST(Scenes, ABuiltSceneWakesInRootOrderOnceItsObjectsExist) {
  TestHost host;
  RegisterScenes();
  SceneManager::LoadScene("Home");
  EXPECT_EQ(TakeJournal(), (Lines{"Early:Awake", "Early:OnEnable", "Late:Awake", "Late:OnEnable"}));
  GameObject* early = GameObject::Find("Early");
  ASSERT_NE(early, nullptr);
  EXPECT_TRUE(early->GetComponent<Finder>()->found) << "Awake saw an object created after its own";
  Scene active = SceneManager::GetActiveScene();
  EXPECT_EQ(active.Name(), "Home");
  EXPECT_EQ(active.RootCount(), 2);
  EXPECT_EQ(SceneManager::SceneCount(), 1) << "the first load replaced the start-up scene";
}

TEST(Scenes, KeptObjectsSurviveASingleLoadOthersAreDestroyed) {
  TestHost host;
  RegisterScenes();
  SceneManager::LoadScene("Home");
  GameObject* boot = GameObject::Create("Boot");
  boot->AddComponent<Keeper>();
  // The child has no Keeper of its own; it survives only because its parent does.
  GameObject* child = GameObject::Create("Child", boot->transform());
  // Refs are used because they turn false on destruction, so the test can ask about objects that
  // may be gone without touching them.
  Ref<GameObject> bootRef = boot, childRef = child, late = GameObject::Find("Late");
  TakeJournal();

  SceneManager::LoadScene("Map");
  Lines journal = TakeJournal();
  // The old scene's objects are disabled and destroyed, one object after the other, before the new
  // scene's objects wake. Boot leaves no line, as it is not touched.
  EXPECT_EQ(journal, (Lines{"Early:OnDisable", "Early:OnDestroy", "Late:OnDisable", "Late:OnDestroy",
                            "Pin:Awake", "Pin:OnEnable"}));
  EXPECT_FALSE(late);
  EXPECT_TRUE(bootRef);
  EXPECT_TRUE(childRef);
  EXPECT_EQ(boot->scene().Name(), "DontDestroyOnLoad");
  EXPECT_EQ(Object::FindObjectOfType<Keeper>(), boot->GetComponent<Keeper>())
      << "kept objects are searched too";
  // Keeper derives from Recorder, so the search by base type finds it along with the plain one on
  // Pin.
  EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 2u) << "Pin's and Boot's";

  engine::LogCapture capture;
  Object::DontDestroyOnLoad(child);
  EXPECT_TRUE(capture.Contains("only works for root objects"));
}

TEST(Scenes, AdditiveLoadsUnloadsAndCreatedScenes) {
  TestHost host;
  RegisterScenes();
  SceneManager::LoadScene("Home");
  SceneManager::LoadScene("Map", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home") << "an added scene does not become active";
  EXPECT_EQ(GameObject::Find("Pin")->scene().Name(), "Map");

  Scene temp = SceneManager::CreateScene("Temp");
  ASSERT_TRUE(temp.IsValid());
  EXPECT_TRUE(SceneManager::SetActiveScene(temp));
  // New objects go to the active scene, so making Temp active decides where "Fresh" lands.
  EXPECT_EQ(GameObject::Create("Fresh")->scene(), temp);
  engine::LogCapture capture;
  // Scene names are unique among loaded scenes: a second "Temp" gives an invalid scene.
  EXPECT_FALSE(SceneManager::CreateScene("Temp").IsValid());

  Ref<GameObject> pin = GameObject::Find("Pin");
  std::shared_ptr<engine::AsyncOperation> unload = SceneManager::UnloadSceneAsync("Map");
  ASSERT_TRUE(unload);
  EXPECT_TRUE(pin) << "the unload happens at the end of the frame";
  host.Step();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_FALSE(pin);
  // Home, Map and Temp were loaded; without Map two are left.
  EXPECT_EQ(SceneManager::SceneCount(), 2);

  SceneManager::UnloadSceneAsync("Home");
  host.Step();
  // Only Temp remains after Home has gone, and unloading it is refused with a null operation and a
  // log line.
  EXPECT_EQ(SceneManager::UnloadSceneAsync(temp), nullptr) << "the last scene stays";
  EXPECT_TRUE(capture.Contains("cannot be unloaded"));
  SceneManager::LoadScene("Nowhere");
  EXPECT_TRUE(capture.Contains("'Nowhere' is not registered"));
}

TEST(Scenes, AsyncLoadsCompleteAtTheEndOfTheFrameAndResumeTheirRoutine) {
  TestHost host;
  RegisterScenes();
  SceneManager::LoadScene("Home");
  GameObject* loader = GameObject::Create("Loader");
  // Without the Keeper the loader would be destroyed along with Home, and its waiting routine
  // would end before it could note anything.
  loader->AddComponent<Keeper>();
  bool done = false;
  int64_t resumedAt = 0;
  loader->GetComponent<Keeper>()->StartCoroutine(LoadAndNote("Map", &done, &resumedAt));
  host.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Map") << "loaded at the end of the first frame";
  // The routine's turn in frame 1 came before the load at the end of that frame, so it sees the
  // finished operation only in frame 2.
  EXPECT_FALSE(done);
  host.Step();
  EXPECT_TRUE(done);
  EXPECT_EQ(resumedAt, 2);
}

TEST(Scenes, LoadsAskedForDuringAFrameWaitForItsEnd) {
  TestHost host;
  RegisterScenes();
  SceneManager::LoadScene("Home");
  struct Switcher : Recorder {
    void Update() override {
      Recorder::Update();
      // Called from within a frame, this only asks for the change; a direct switch would destroy
      // the objects whose hooks are still to run.
      SceneManager::LoadScene("Map");
    }
  };
  GameObject* early = GameObject::Find("Early");
  early->AddComponent<Switcher>();
  TakeJournal();
  host.Step(1, 0.001f);
  Lines journal = TakeJournal();
  ASSERT_FALSE(journal.empty());
  // The new scene wakes last of all, so Pin gets no Update or LateUpdate in the frame that loaded
  // it.
  EXPECT_EQ(journal.back(), "Pin:OnEnable");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Late:LateUpdate"), journal.end())
      << "the frame finished before the scene changed";
}

TEST(Scenes, RunOnLoadHooksRunOnceAroundTheFirstLoad) {
  TestHost host;
  RegisterScenes();
  // The hooks are registered before any load, since the first load is the one they surround.
  SceneManager::RegisterRunOnLoad(engine::RunOnLoad::BeforeSceneLoad, [] {
    Journal().push_back("before");
    // Created before the first scene is built and kept from then on, so it must still be found
    // after both loads.
    Object::DontDestroyOnLoad(GameObject::Create("QV_Audio_2D"));
  });
  SceneManager::RegisterRunOnLoad(engine::RunOnLoad::AfterSceneLoad, [] { Journal().push_back("after"); });
  SceneManager::LoadScene("Home");
  SceneManager::LoadScene("Map");
  // "before" and "after" appear once each, although two scenes are loaded; "after" comes when the
  // first scene's objects have woken.
  EXPECT_EQ(TakeJournal(), (Lines{"before", "Early:Awake", "Early:OnEnable", "Late:Awake", "Late:OnEnable",
                                  "after", "Early:OnDisable", "Early:OnDestroy", "Late:OnDisable",
                                  "Late:OnDestroy", "Pin:Awake", "Pin:OnEnable"}));
  EXPECT_NE(GameObject::Find("QV_Audio_2D"), nullptr);
}

namespace {
// Adds a second step of inheritance below Recorder, so the casts are tried across more than one
// level.
class Kept : public Keeper {};
}  // namespace

// A component's answer to As is a dynamic_cast's, for its own type, a base, a derived type and an
// unrelated one, the second time (when the type's answer is remembered) as the first.
TEST(Scenes, AComponentIsAsWhatADynamicCastFindsItToBe) {
  TestHost host;
  GameObject* go = GameObject::Create("Toy");
  engine::Component* components[] = {go->transform(), go->AddComponent<Recorder>(), go->AddComponent<Keeper>(),
                                     go->AddComponent<Kept>(), go->AddComponent<Finder>()};
  for (int pass = 0; pass < 2; ++pass)
    for (engine::Component* c : components) {
      SCOPED_TRACE(c->Type().name);
      // For the Transform both sides are null; for the four others both give the same object, as
      // they all derive from Recorder.
      EXPECT_EQ(c->As<Recorder>(), dynamic_cast<Recorder*>(c));
      EXPECT_EQ(c->As<Keeper>(), dynamic_cast<Keeper*>(c));
      EXPECT_EQ(c->As<Kept>(), dynamic_cast<Kept*>(c));
      EXPECT_EQ(c->As<engine::Behaviour>(), dynamic_cast<engine::Behaviour*>(c));
      EXPECT_EQ(c->As<engine::Transform>(), dynamic_cast<engine::Transform*>(c));
    }
}
