/*
 * Checks that GameDataHost::Instance keeps handing out one host across a scene load, with its
 * coroutines still running, and makes a usable one again after the object is destroyed. The second
 * test swaps the reachability provider, where null restores the default answer.
 */
#include "state/game_data_host.h"

#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/testing/test_host.h"

TEST(GameDataHost, OneHostOutlivesPageChanges) {
  engine::testing::TestHost host;
  engine::SceneManager::RegisterScene("Page", [](engine::Scene) {});
  GameDataHost* first = GameDataHost::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->Name(), "GameHost");
  EXPECT_EQ(GameDataHost::Instance(), first);
  int ticks = 0;
  // The counter is a parameter and not a capture: the coroutine frame keeps its parameters, while
  // the lambda object dies at the end of this statement.
  first->StartCoroutine([](int& t) -> engine::Routine {
    for (;;) {
      co_await engine::NextFrame{};
      ++t;
    }
  }(ticks));
  engine::SceneManager::LoadScene("Page");
  host.Step(3);
  EXPECT_EQ(GameDataHost::Instance(), first) << "kept across the page change";
  EXPECT_GE(ticks, 2) << "its routines keep running";

  engine::Object::DestroyImmediate(first->gameObject());
  GameDataHost* second = GameDataHost::Instance();
  ASSERT_NE(second, nullptr);
  // Not compared with the first pointer, since a new object may reuse the freed address.
  EXPECT_NE(engine::Ref<GameDataHost>(second).Get(), nullptr);
}

TEST(GameDataHost, TheNetworkIsReachableUntilThePlatformSaysOtherwise) {
  GameDataHost::SetReachabilityProvider(nullptr);
  EXPECT_EQ(GameDataHost::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  GameDataHost::SetReachabilityProvider([] { return NetworkReachability::NotReachable; });
  EXPECT_EQ(GameDataHost::Reachability(), NetworkReachability::NotReachable);
  GameDataHost::SetReachabilityProvider(nullptr);
  EXPECT_EQ(NetworkReachabilityName(NetworkReachability::NotReachable), "NotReachable");
  EXPECT_EQ(NetworkReachabilityName(NetworkReachability::ReachableViaCarrierDataNetwork),
            "ReachableViaCarrierDataNetwork");
}
