/*
 * Follows a MonoSingleton from its creation under the "Boot" object through scene loads,
 * duplicates, quitting and restart. Instance returns the live component, adopts one already
 * placed, or creates one. Once the live instance is destroyed during play, Instance returns null
 * until Initializer::InitLoader runs again. That block outlives a single test, so the fixture
 * calls InitLoader before and after each one.
 */
#include "foundation/mono_singleton.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/test_host.h"
#include "foundation/initializer.h"

namespace singletontest {

// Counts the Init and Dispose calls. The counters are static, so they add up over all instances
// and have to be zeroed for each test.
class AdManager : public MonoSingleton<AdManager> {
 public:
  static inline int inits = 0;
  static inline int disposes = 0;
  void Init() override { ++inits; }
  void Dispose() override { ++disposes; }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Initializer::InitLoader();
    AdManager::inits = 0;
    AdManager::disposes = 0;
  }
  // Some tests end with Instance blocked; this lifts the block for whatever runs next.
  void TearDown() override { Initializer::InitLoader(); }

  // As a member, the host exists before SetUp and is destroyed after TearDown, so both InitLoader
  // calls run while it is alive.
  engine::testing::TestHost host_;
};

TEST_F(SingletonTest, InstanceCreatesOneObjectUnderBoot) {
  AdManager* ad = AdManager::Instance();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(AdManager::inits, 1);  // Init ran before Instance returned
  EXPECT_EQ(ad->gameObject()->Name(), "AdManager");
  engine::GameObject* boot = engine::GameObject::Find("Boot");
  ASSERT_NE(boot, nullptr);
  EXPECT_EQ(ad->transform()->Parent(), boot->transform());
  EXPECT_EQ(AdManager::Instance(), ad);
  EXPECT_EQ(AdManager::inits, 1);
  ad->Startup();
  // The name comes without the namespace singletontest, and the created object bears the same
  // name.
  EXPECT_EQ(AdManager::SimpleTypeName(), "AdManager");
}

TEST_F(SingletonTest, BootSurvivesSceneLoads) {
  engine::SceneManager::RegisterScene("Next", [](engine::Scene) {});
  AdManager* ad = AdManager::Instance();
  engine::SceneManager::LoadScene("Next");
  host_.Step(2);
  EXPECT_EQ(AdManager::Instance(), ad);
  EXPECT_NE(engine::GameObject::Find("Boot"), nullptr);
}

TEST_F(SingletonTest, ExistingComponentIsFoundInsteadOfCreated) {
  engine::GameObject* placed = engine::GameObject::Create("PlacedAd");
  AdManager* ad = placed->AddComponent<AdManager>();
  EXPECT_EQ(AdManager::Instance(), ad);
  // A created instance would sit on an object named "AdManager"; finding none shows that the
  // placed component was adopted.
  EXPECT_EQ(engine::GameObject::Find("AdManager"), nullptr);
}

TEST_F(SingletonTest, DuplicatesAreDestroyedWithAWarning) {
  AdManager* ad = AdManager::Instance();
  // A scene holds its own manager on a holder with one child, and another one beside a sibling.
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  engine::GameObject* lonely = engine::GameObject::Create("LonelyAd", holder->transform());
  engine::GameObject* crowded = engine::GameObject::Create("Crowded");
  engine::GameObject* sibling = engine::GameObject::Create("Sibling", crowded->transform());
  engine::GameObject* second = engine::GameObject::Create("SecondAd", crowded->transform());

  // These references turn false once their object is destroyed. The raw pointers would dangle
  // after the steps below, so they could not be tested.
  engine::Ref<engine::GameObject> holderRef = holder, crowdedRef = crowded, secondRef = second, siblingRef = sibling;
  engine::LogCapture log;
  lonely->AddComponent<AdManager>();
  host_.Step();  // as when a second scene loads: the first duplicate is gone by then
  EXPECT_FALSE(holderRef);  // emptied holder removed with its only child
  second->AddComponent<AdManager>();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("Destroy unused instances of AdManager   Boot has/have 1 child(ren)"));
  EXPECT_TRUE(log.Contains("Destroy unused instances of AdManager   Boot has/have 2 child(ren)"));
  // One Init comes from Instance and two from the duplicates. The second duplicate has had no step
  // yet, so its Init ran inside AddComponent.
  EXPECT_EQ(AdManager::inits, 3);  // every instance that wakes runs Init

  host_.Step();
  // Crowded still has a child, so only the duplicate's own object goes, unlike Holder, which was
  // left empty.
  EXPECT_TRUE(crowdedRef);
  EXPECT_TRUE(siblingRef);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(AdManager::Instance(), ad);
  // Dispose is tied to the end of the live instance, as the next tests show with a count of 1.
  EXPECT_EQ(AdManager::disposes, 0);  // destroyed duplicates change nothing
}

TEST_F(SingletonTest, NoInstanceAfterTheQuitHook) {
  AdManager* ad = AdManager::Instance();
  ad->OnApplicationQuit();
  // Destroy is deferred, so a step must pass before Dispose is counted.
  engine::Object::Destroy(ad->gameObject());
  host_.Step();
  EXPECT_EQ(AdManager::disposes, 1);
  EXPECT_EQ(AdManager::Instance(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("AdManager"), nullptr);
  Initializer::InitLoader();  // the next start of play
  EXPECT_NE(AdManager::Instance(), nullptr);
}

TEST_F(SingletonTest, NoInstanceAfterTheLiveInstanceWasDestroyed) {
  engine::Object::DestroyImmediate(AdManager::Instance());
  // DestroyImmediate runs Dispose within the call, so no step is needed.
  EXPECT_EQ(AdManager::disposes, 1);
  EXPECT_EQ(AdManager::Instance(), nullptr);
}

TEST_F(SingletonTest, OutsidePlayModeTheFlagNeverBlocks) {
  engine::Object::DestroyImmediate(AdManager::Instance());
  // The destruction above happened during play and would block Instance; leaving play mode lifts
  // that. Play mode is restored at the end, before TearDown runs.
  engine::Application::SetIsPlaying(false);
  EXPECT_NE(AdManager::Instance(), nullptr);
  engine::Application::SetIsPlaying(true);
}

TEST_F(SingletonTest, InitLoaderRunsAfterTheFirstSceneLoads) {
  engine::Object::DestroyImmediate(AdManager::Instance());
  // Confirms the block first. The test never calls InitLoader itself, so the instance at the end
  // shows that the registered hook ran with the scene load.
  ASSERT_EQ(AdManager::Instance(), nullptr);
  host_.Restart();
  Initializer::RegisterRunOnLoad();
  engine::SceneManager::RegisterScene("First", [](engine::Scene) {});
  engine::SceneManager::LoadScene("First");
  host_.Step(2);
  EXPECT_NE(AdManager::Instance(), nullptr);
}

}  // namespace singletontest
