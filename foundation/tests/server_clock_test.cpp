/*
 * Checks how TimeSettingAsset gets the time from a local HTTP server and which clock DateTime then
 * reports. Simulated time advances only through host_.Step, while the network answer arrives in
 * real time, so waiting is done with frames of length zero. The server's fixed time lies far from
 * the device clock, which makes it plain which of the two answered.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/httptest/http_test_server.h"
#include "engine/net/http_client.h"
#include "engine/testing/test_host.h"
#include "foundation/coroutine_manager.h"
#include "foundation/date_time.h"
#include "foundation/runtime_debug.h"
#include "foundation/time_setting_asset.h"

using OSTREL::Time::DateTime;
using namespace std::chrono_literals;

namespace {

constexpr double kServerSeconds = 1600000000.0;  // the device clock of the test host says 1.7e9

class ServerClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One test switches the zone for the whole process, so each test starts by setting it back;
    // tzset makes the C library read the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    // The trailing newline is part of the test, as the parser has to accept it; the second file is
    // an answer that is no number.
    ASSERT_TRUE(engine::WriteFileAtomic(host_.Root() / "www" / "tm", "1600000000\n"));
    ASSERT_TRUE(engine::WriteFileAtomic(host_.Root() / "www" / "bad", "noon"));
    server_ = std::make_unique<engine::HttpTestServer>(host_.Root() / "www");
    ASSERT_TRUE(server_->Start());
    UseUrl("tm");
  }
  void TearDown() override {
    TimeSettingAsset::SetInstance(nullptr);
    // Running coroutines are disposed of before the server goes away, so that no fetch is left
    // waiting for it.
    CoroutineManager::Instance()->Dispose();
    CoroutineManager::Release();
    server_.reset();
  }

  // Installing a new asset also discards time fetched earlier, so a test can begin again in the
  // middle.
  void UseUrl(const std::string& path) {
    auto asset = std::make_unique<TimeSettingAsset>();
    asset->url = server_->BaseUrl() + path;
    TimeSettingAsset::SetInstance(std::move(asset));
  }
  TimeSettingAsset& Asset() { return TimeSettingAsset::Instance(); }
  // Frames of no time, so that the clock stays where the test put it while the answer arrives.
  bool StepUntilFetchEnds(const std::function<bool()>& done) {
    // The limit keeps a lost answer from hanging the test; done() is asked once more at the end,
    // so the result reflects the last poll.
    for (int i = 0; i < 5000 && !done(); ++i) {
      host_.Step(1, 0.0f);
      engine::HttpClient::Default().WaitAndPoll(0.002);
    }
    return done();
  }
  double DeviceSeconds() const { return engine::Time::WallClockSeconds(); }

  engine::testing::TestHost host_;
  std::unique_ptr<engine::HttpTestServer> server_;
};

}  // namespace

TEST_F(ServerClockTest, ServerTimeAdvancesWithRealTimeFromTheRequestStart) {
  host_.Step(160);  // 2.5 s
  // The server holds the answer back before its first byte, which lets the test decide how much
  // simulated time the request takes.
  server_->SetFault("/tm", {.stallAtByte = 0});
  TimeSettingAsset::InitLoader();  // t0 = 2.5
  // Waiting until the request has reached the server makes sure that it started at 2.5 before the
  // clock moves on.
  ASSERT_TRUE(server_->WaitForStalls(1, 10));
  host_.Step(32);  // the answer arrives at 3.0
  EXPECT_FALSE(Asset().IsFetchedServerTime());
  server_->ReleaseStalls();
  ASSERT_TRUE(StepUntilFetchEnds([&] { return Asset().IsFetchedServerTime(); }));

  EXPECT_EQ(engine::Prefs::GetInt(TimeSettingAsset::_ENABLE_SERVER_TIME), 1);
  // The server's number counts from the start of the request, so at 3.0 the clock reads 3.0 - 2.5
  // = 0.5 s more.
  EXPECT_EQ(*Asset().ServerUtcTime(), DateTime::FromSeconds(kServerSeconds + 0.5));
  // 448 frames are 7 s, so real time is 10 and the clock shows 10 - 2.5 = 7.5 s past the server's
  // number.
  host_.Step(448);  // real time 10
  EXPECT_EQ(Asset().UtcNow(), DateTime::FromSeconds(kServerSeconds + 7.5));
  EXPECT_DOUBLE_EQ(DateTime::NowTotalSeconds(), kServerSeconds + 7.5);
  EXPECT_EQ(Asset().Now().time_since_epoch(), Asset().UtcNow().time_since_epoch());
}

TEST_F(ServerClockTest, TheStoredSwitchDecidesWhichClockAnswers) {
  struct Case {
    std::optional<int> stored;
    bool assetDefault;
    bool server;
  };
  // A stored value wins over the asset's default in both directions; the default decides only when
  // nothing is stored.
  const Case cases[] = {{0, true, false}, {1, false, true}, {std::nullopt, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or(-1));
    engine::Prefs::DeleteKey(TimeSettingAsset::_ENABLE_SERVER_TIME);
    if (c.stored) engine::Prefs::SetInt(TimeSettingAsset::_ENABLE_SERVER_TIME, *c.stored);
    UseUrl("tm");
    Asset().enableServerTime = c.assetDefault;
    TimeSettingAsset::InitLoader();
    // The fetch is completed in each case, including the one that ends on the device clock, so the
    // switch alone explains the difference.
    ASSERT_TRUE(StepUntilFetchEnds([&] { return Asset().IsFetchedServerTime(); }));
    double now = DateTime::ToSeconds(Asset().UtcNow());
    // No frame with a length has run, so the request began at real time zero and the whole real
    // time is added.
    EXPECT_NEAR(now, c.server ? kServerSeconds + engine::Time::RealtimeSinceStartup() : DeviceSeconds(),
                1e-3);
  }
}

TEST_F(ServerClockTest, AFailedFetchKeepsTheDeviceClock) {
  struct Case {
    std::string path;
    int failStatus;
    std::string logged;
  };
  // The first case fails by HTTP status. The second has status 0, for which the server delivers
  // the file, and fails when the text is parsed.
  const Case cases[] = {{"tm", 503, "TIME_SYNC_FAILED:"},
                        {"bad", 0, "TIME_SYNC_FAILED:the answer is not a number"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    UseUrl(c.path);
    server_->FailEverything(c.failStatus);
    // A new capture for each case keeps the message of the previous failure from ending the wait
    // early.
    engine::LogCapture capture;
    int before = server_->RequestCount();
    CoroutineManager::Instance()->DoAction(Asset().FetchNow());
    ASSERT_TRUE(StepUntilFetchEnds([&] { return capture.Contains(c.logged); }));
    // Exactly one more request: the failure is logged without a second attempt before it.
    EXPECT_EQ(server_->RequestCount(), before + 1);
    EXPECT_FALSE(Asset().IsFetchedServerTime());
    EXPECT_NEAR(DateTime::ToSeconds(Asset().UtcNow()), DeviceSeconds(), 1e-3);
  }
}

TEST_F(ServerClockTest, TheHiddenSwitchFlipsTheClockForThisRunOnly) {
  engine::Prefs::SetInt(TimeSettingAsset::_ENABLE_SERVER_TIME, 1);
  TimeSettingAsset::InitLoader();
  ASSERT_TRUE(StepUntilFetchEnds([&] { return Asset().IsFetchedServerTime(); }));
  // The start-up registered the switch under its name; firing it is what the tap sequence does.
  engine::GameObject* validator = engine::GameObject::Find(TimeSettingAsset::kValidatorName);
  ASSERT_TRUE(validator);
  RuntimeDebug* debug = validator->GetComponent<RuntimeDebug>();
  ASSERT_TRUE(debug);
  EXPECT_EQ(debug->CommandPositions, Asset().commands);
  // Turning the hidden switch on selects the device clock, and turning it off returns to the
  // server time already fetched, with no new request.
  debug->OnEnableStateChanged.Invoke(true);
  EXPECT_NEAR(DateTime::ToSeconds(Asset().UtcNow()), DeviceSeconds(), 1e-3);
  EXPECT_TRUE(TimeSettingAsset::EnableServerTime());  // the stored switch is left alone
  debug->OnEnableStateChanged.Invoke(false);
  EXPECT_NEAR(DateTime::ToSeconds(Asset().UtcNow()), kServerSeconds, 1e-3);
}

TEST_F(ServerClockTest, EpochSecondsConvertToUtcAndLocalTimes) {
  setenv("TZ", "CST-8", 1);  // eight hours east of UTC, without daylight saving
  tzset();
  EXPECT_EQ(DateTime::StandardUtcTime().time_since_epoch(), 0us);
  // 1.5 s is 1,500,000 microseconds; the local variant adds the eight hours of the zone to the
  // time itself.
  EXPECT_EQ(TimeSettingAsset::ParseToUtcTime(1.5).time_since_epoch(), 1500000us);
  EXPECT_EQ(TimeSettingAsset::ParseToLocalTime(1.5).time_since_epoch(), 8h + 1500000us);
  // A quarter second is exact in binary, so the round trip loses nothing.
  EXPECT_DOUBLE_EQ(DateTime::ToSeconds(TimeSettingAsset::ParseToUtcTime(kServerSeconds + 0.25)),
                   kServerSeconds + 0.25);
}
