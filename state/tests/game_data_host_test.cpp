#include "state/game_data_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(GameDataHost, RunsWaitsWhenTheirGameTimeHasPassed) {
  GameDataHost& host = GameDataHost::Instance();
  host.Reset();
  std::vector<std::string> ran;
  host.Delay(1.0f, [&] { ran.push_back("b"); });
  host.Delay(0.5f, [&] { ran.push_back("a"); });
  host.Delay(1.0f, [&] {
    ran.push_back("c");
    host.Delay(0.0f, [&] { ran.push_back("later"); });
  });
  host.Update(0.4f);
  EXPECT_TRUE(ran.empty());
  host.Update(0.7f);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(host.WaitingCount(), 1u) << "a wait added by an action runs on a later update";
  host.Update(0.0f);
  EXPECT_EQ(ran.back(), "later");
  host.Reset();
}

TEST(GameDataHost, WithoutATransportTheNetworkIsUnreachable) {
  GameDataHost& host = GameDataHost::Instance();
  host.Reset();
  EXPECT_EQ(host.Transport().Reachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(NetworkReachabilityName(NetworkReachability::NotReachable), "NotReachable");
  host.Reset();
}
