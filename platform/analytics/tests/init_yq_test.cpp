// The set-up at launch: the channel's id and key into the settings, the client armed and logging
// in, the game's one route ending in the client, and the key never in a log line.
#include "analytics_fixture.h"
#include "foundation/coroutine_manager.h"
#include "platform/analytics/init_yq.h"
#include "state/sandbox_analytics.h"

namespace {

class InitYQTest : public AnalyticsTest {
 protected:
  InitYQTest() {
    // The routine runner of an earlier test's run is gone with its objects.
    CoroutineManager::Release();
    Settings().appID.clear();
    Settings().appKey.clear();
    InitYQ::channelKeys = {{"GOOGLE_PLAY", {"7", kKey}}, {"APP_STORE", {"8", "fedcba9876543210"}}};
  }
  ~InitYQTest() override {
    InitYQ::Reset();
    InitYQ::channelKeys.clear();
    Sandbox::SandboxAnalytics::SetTracker({});
    CoroutineManager::Release();
  }
};

TEST_F(InitYQTest, TheChannelsKeysArmTheClientAndTheRouteEndsInIt) {
  InitYQ::Initialize();
  EXPECT_EQ(Settings().appID, "7");
  EXPECT_TRUE(log.Contains("YQInit"));
  LumbrookHelper* client = LumbrookHelper::Instance();
  ASSERT_TRUE(client);
  EXPECT_TRUE(client->IsInitialized());
  Sandbox::SandboxAnalytics::Track("enter", {"P101"});
  ASSERT_TRUE(StepUntil([&] { return PostCount() >= 2; }));
  std::vector<std::string> actions;
  for (const auto& event : PostedEvents()) actions.push_back(event["$action"]);
  // The first run's install waited in the queue for the uid; the login went at once.
  EXPECT_EQ(actions, (std::vector<std::string>{"$login", "$install", "enter"}));
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.line.find(kKey), std::string::npos) << entry.line;
  // A second call does nothing.
  Settings().appID = "changed";
  InitYQ::Initialize();
  EXPECT_EQ(Settings().appID, "changed");
}

TEST_F(InitYQTest, AChannelWithoutKeysNeverBecomesReady) {
  native.answers[126] = "HUAWEI";
  InitYQ::Initialize();
  EXPECT_TRUE(log.Contains("[Lumbrook]没有设置appID，不允许执行初始化"));
  host.StepSeconds(5.0f);
  EXPECT_FALSE(LumbrookHelper::Instance()->IsYQReady());
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(InitYQTest, ABuildWithoutTheServiceHostLogsOnceAndQueues) {
  Settings().lumBrookUrlPrefix.clear();
  InitYQ::Initialize();
  EXPECT_EQ(LogCount("[Lumbrook]没有设置lumBrookUrlPrefix，不允许执行初始化"), 1);
  for (int i = 0; i < 60; ++i) Sandbox::SandboxAnalytics::Track("interact", {});
  EXPECT_EQ(LumbrookHelper::Instance()->ReuseDelayYQEvents().size(), 50u);
  host.StepSeconds(5.0f);
  EXPECT_EQ(LogCount("[Lumbrook]没有设置lumBrookUrlPrefix，不允许执行初始化"), 1);
}

// "0.0.1" pads to "0010", which reads as 10 (the example of "1" does not follow its own rule).
TEST_F(InitYQTest, TheConfigurationVersionDropsLeadingZeros) {
  struct Case {
    const char* version;
    const char* conf;
  };
  for (const Case& c : {Case{"2.10", "2100"}, Case{"0.0.1", "10"}, Case{"0.9", "900"}, Case{"1.0.3", "1030"}}) {
    engine::Application::SetVersion(c.version);
    EXPECT_EQ(InitYQ::ConfVersion(), c.conf) << c.version;
  }
}

}  // namespace
