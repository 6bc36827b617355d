// Play time without adverts and pauses, the stored total in whole seconds, the mini game, and the
// region check of the "GOOGLE_PLAY" channel against the loopback region service.
#include "analytics_fixture.h"
#include "engine/core/file_io.h"
#include "platform/analytics/yq_utils.h"

namespace {

// Points the region check at the loopback server and reads results the way the game stores them:
// the total from the preferences, the requests from the server's own list.
class PlayTimeTest : public AnalyticsTest {
 protected:
  // The last character of the base address is cut because MAINLAND_IP_CHECK_URL adds its own
  // slash, and RegionRequests matches the path "/cn" exactly.
  PlayTimeTest() { YQUtils::regionServiceBase = server.BaseUrl().substr(0, server.BaseUrl().size() - 1); }
  // The address is static and would otherwise outlive this test's server.
  ~PlayTimeTest() override { YQUtils::regionServiceBase.clear(); }
  YQUtils* utils = YQUtils::Instance();
  int Total() const { return engine::Prefs::GetInt(YQUtils::TotalPlayTimeKey()); }
  int RegionRequests() const {
    int n = 0;
    for (const auto& r : server.Requests()) n += r.path == "/cn";
    return n;
  }
};

TEST_F(PlayTimeTest, AnAdvertBetweenDoesNotCountTowardThePage) {
  utils->StartPage("P101", "");
  host.StepSeconds(5.0f);
  QVNative::Instance().OnInterstitialStart.Invoke("net");
  host.StepSeconds(30.0f);
  QVNative::Instance().OnInterstitialClose.Invoke("net");
  host.StepSeconds(7.7f);
  utils->StartPage("P102", "P101");
  EXPECT_NEAR(utils->GetPagePlayTime("P101"), 12.7, 0.02);
  // A page gets its entry when it is left or settled, so P102 reads as 0.0 while it is still open.
  EXPECT_EQ(utils->GetPagePlayTime("P102"), 0.0);
  EXPECT_EQ(utils->GetPagePlayTimeDictString(), "{P101:12,}");
  // The total drops fractions at each settlement: 5 s before the advert, 7 s of the rest so far.
  utils->SettleTotalPlayTime();
  EXPECT_EQ(Total(), 12);
}

TEST_F(PlayTimeTest, APauseOfTenMinutesCountsNowhere) {
  utils->StartPage("P102", "");
  utils->StartMiniGame("sled");
  host.StepSeconds(3.0f);
  utils->OnApplicationPause(true);
  host.StepSeconds(600.0f);
  utils->OnApplicationPause(false);
  host.StepSeconds(2.0f);
  // The page and mini game getters return settled time only, so both are settled first.
  // TotalPlayTime settles by itself.
  utils->SettlePagePlayTime();
  utils->SettleMiniGamePlayTime();
  EXPECT_NEAR(utils->GetPagePlayTime("P102"), 5.0, 0.02);
  EXPECT_NEAR(utils->miniGamePlayTime(), 5.0, 0.02);
  EXPECT_EQ(utils->miniGameName(), "sled");
  EXPECT_NEAR(utils->TotalPlayTime(), 5.0f, 0.01f);
}

// The first settlement stores 2 and drops the half second. Each later slice of 0.25 s is cut to 0
// and starts anew, so a full second passes without a change.
TEST_F(PlayTimeTest, SettlementsWithinOneSecondAddNothing) {
  host.StepSeconds(2.5f);
  utils->SettleTotalPlayTime();
  EXPECT_EQ(Total(), 2);
  for (int i = 0; i < 4; ++i) {
    host.StepSeconds(0.25f);
    utils->SettleTotalPlayTime();
  }
  EXPECT_EQ(Total(), 2);
  utils->ResetPagePlayTime();
  EXPECT_EQ(utils->GetPagePlayTimeDictString(), "{}");
}

TEST_F(PlayTimeTest, TheRegionCheckAsksNothingOffItsChannel) {
  native.answers[126] = "APP_STORE";
  utils->StartCheckMainlandIP4GooglePlay();
  host.Step(30);
  EXPECT_EQ(RegionRequests(), 0);
}

TEST_F(PlayTimeTest, AnAnswerOfTwoShowsTheBoxAndQuitsWhenItCloses) {
  // The file "cn" holds the body the server answers with for "/cn".
  ASSERT_TRUE(engine::WriteFileAtomic(host.Root() / "cn", "2"));
  native.replyValues[7] = "Y";
  utils->StartCheckMainlandIP4GooglePlay();
  ASSERT_TRUE(StepUntil([&] { return native.Count(7) == 1; }));
  EXPECT_EQ(native.Parameters(7), std::vector<std::string>{"错误|本应用暂不支持在中国大陆地区使用"});
  EXPECT_EQ(utils->IsMainlandIPChecked, 2);
  // Stepping on without a reply shows that the quit waits for the box and does not follow from the
  // answer itself.
  host.Step(3);
  EXPECT_FALSE(engine::Application::QuitRequested());
  // The box is closed: the host's reply comes.
  ASSERT_EQ(native.replies.size(), 1u);
  QVNative::Instance().Native_Callback(native.replies[0]);
  EXPECT_TRUE(engine::Application::QuitRequested());
  EXPECT_TRUE(log.Contains("Mainland IP Checker Success : 2"));
}

TEST_F(PlayTimeTest, AnyOtherAnswerLetsTheGameRun) {
  ASSERT_TRUE(engine::WriteFileAtomic(host.Root() / "cn", "1"));
  utils->StartCheckMainlandIP4GooglePlay();
  ASSERT_TRUE(StepUntil([&] { return utils->IsMainlandIPChecked == 1; }));
  EXPECT_EQ(native.Count(7), 0);
  EXPECT_FALSE(engine::Application::QuitRequested());
}

// The waits are 30 s and then 60 s. Stepping 29 s and 59 s stops just short of each, so a retry
// that came too early would show up in the request count.
TEST_F(PlayTimeTest, AFailedCheckIsRetriedWithADoublingDelay) {
  server.FailEverything(500);
  utils->StartCheckMainlandIP4GooglePlay();
  ASSERT_TRUE(StepUntil([&] { return utils->MainlandIPCheckTimes == 1; }));
  EXPECT_TRUE(log.Contains("Mainland IP Checker Failed : "));
  host.StepSeconds(29.0f);
  EXPECT_EQ(RegionRequests(), 1);
  ASSERT_TRUE(StepUntil([&] { return utils->MainlandIPCheckTimes == 2; }));
  EXPECT_EQ(RegionRequests(), 2);
  host.StepSeconds(59.0f);
  EXPECT_EQ(RegionRequests(), 2);
  // Turns the forced failures off, so the third request gets the body written below.
  server.FailEverything(0);
  ASSERT_TRUE(engine::WriteFileAtomic(host.Root() / "cn", "1"));
  ASSERT_TRUE(StepUntil([&] { return utils->IsMainlandIPChecked == 1; }));
  EXPECT_EQ(RegionRequests(), 3);
}

}  // namespace
