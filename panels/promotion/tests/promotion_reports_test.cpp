// The show and click reports: their record, the stored queue, its cap, the five posts of a cycle,
// and a failed post that keeps its record.
#include "promote_fixture.h"

#include "foundation/crypt_utils.h"
#include "foundation/invariant.h"
#include "panels/promotion/promote_requests.h"

namespace {

// Reports wait in a static queue of JSON texts, so a test can fill it before the client exists.
class ReportTest : public PromoteTest {
 protected:
  // The client with the icon list settled and two interstitials waiting, so that each cycle only
  // waits and posts reports.
  PromoteManager* MakeQuietClient() {
    // The reply is queued before the client is made, so that the first request finds it.
    server.QueueReply(kIconPath, {200, IconList(1, nlohmann::json::array()), "application/json"});
    PromoteManager* client = MakeClient();
    MoreGame::InterstitialDataModel pic;
    pic.materialType = "pic";
    // Two is the number at which a cycle stops asking for more. They are added straight after the
    // client is made, before this helper runs a frame.
    client->mInterstitialData.assign(2, pic);
    return client;
  }
  // Appends {"n":0}, {"n":1} and so on, so that a record's number tells its place in the queue.
  static void Queue(int n) {
    for (int i = 0; i < n; ++i) PromoteManager::mReportLog.push_back(R"({"n":)" + std::to_string(i) + "}");
  }
};

// The separator +++ stands after each record, the last one included. Splitting therefore leaves an
// empty piece at the end, which must not become a record; the same rule makes "+++" alone load as
// nothing.
TEST_F(ReportTest, AStoredQueueLoadsInOrder) {
  struct Case {
    std::string stored;
    std::vector<std::string> loaded;
  };
  const Case cases[] = {
      {R"({"a":1}+++{"b":2}+++)", {R"({"a":1})", R"({"b":2})"}},
      {"+++", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The queue is shared by the cases, so each starts with it empty.
    PromoteManager::mReportLog.clear();
    engine::Prefs::SetString(PromoteManager::MORE_GAME_REPORT_EVENT, c.stored);
    PromoteManager::InitReportLog();
    EXPECT_EQ(std::vector<std::string>(PromoteManager::mReportLog.begin(), PromoteManager::mReportLog.end()),
              c.loaded);
  }
}

TEST_F(ReportTest, TheManagerLoadsTheStoredQueueAtStartAndStoresItOnPause) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  // Written before the client is made, or its start would find no queue to load.
  engine::Prefs::SetString(PromoteManager::MORE_GAME_REPORT_EVENT, R"({"a":1}+++)");
  PromoteManager* client = MakeClient();
  host.Step();
  ASSERT_EQ(PromoteManager::mReportLog.size(), 1u);
  client->ReportAd("x", "click", "p", "inner", "inter", "inner", "", "v", "vid", "p");
  EXPECT_TRUE(PromoteManager::mNeedToSave);
  // A pause stores the queue at once and clears the mark that says it has changed.
  client->OnApplicationPause(true);
  EXPECT_FALSE(PromoteManager::mNeedToSave);
  const std::string stored = engine::Prefs::GetString(PromoteManager::MORE_GAME_REPORT_EVENT);
  // A match at position 0 means the stored text starts this way: the loaded record first, the new
  // one after it, with udid as its first key.
  EXPECT_EQ(stored.rfind(R"({"a":1}+++{"udid")", 0), 0u);
  EXPECT_EQ(stored.substr(stored.size() - 3), "+++");
}

TEST_F(ReportTest, TheQueueKeepsTheNewest2000) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  PromoteManager* client = MakeClient();
  // Fills the queue to its cap. The report below would be number 2001, so {"n":0} is dropped from
  // the front and {"n":1} takes its place.
  Queue(2000);
  client->ReportAd("x", "show", "p", "inner", "inter", "inner", "", "", "", "p");
  ASSERT_EQ(PromoteManager::mReportLog.size(), 2000u);
  EXPECT_EQ(PromoteManager::mReportLog.front(), R"({"n":1})");
  EXPECT_NE(PromoteManager::mReportLog.back().find(R"("promoteAppId":"x")"), std::string::npos);
}

TEST_F(ReportTest, ARecordCarriesTheDeviceTheGameAndTheLocalTime) {
  PromoteSettingAsset::Instance().serviceUrl.clear();
  PromoteManager* client = MakeClient();
  client->ReportAd("com.other.bakery", "show", "https://cdn/p.png", "inner", "inter", "inner", "", "", "",
                   "https://cdn/p.png");
  const std::string& text = PromoteManager::mReportLog.back();
  // The ordered type keeps the keys as they stand in the text. The plain json type sorts them by
  // name, and the check of their order below would fail.
  nlohmann::ordered_json record = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& item : record.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"udid", "appId", "promoteAppId", "deviceType", "channel", "version",
                                            "actionType", "adSource", "adShowType", "entranceSource", "pictureId",
                                            "videoName", "videoId", "pictureName", "adLocation", "localTime",
                                            "localTimeZone"}));
  EXPECT_EQ(record["udid"], "uid-0001");
  EXPECT_EQ(record["appId"], kPackage);
  EXPECT_EQ(record["deviceType"], "IOS");
  EXPECT_EQ(record["channel"], "GOOGLE_PLAY");
  // The fake clock starts at 2023-11-14 22:13:20 UTC; eight hours east.
  EXPECT_EQ(record["localTime"], "2023-11-15 06:13:20");
  // The offset of 28800 s is 8 hours. The same offset moves 22:13:20 to 06:13:20 on the next day.
  EXPECT_EQ(record["localTimeZone"], "+08:00");
}

TEST_F(ReportTest, TheTimeZoneIsWholeHours) {
  struct Case {
    int offset;
    const char* text;
  };
  // Minutes are dropped toward zero on both sides: 19800 s is 5.5 hours and gives +05:00, and
  // -12600 s is -3.5 hours and gives -03:00, not -04:00. Zero takes the plus sign.
  for (const Case& c : {Case{5 * 3600 + 1800, "+05:00"}, Case{-3 * 3600, "-03:00"}, Case{0, "+00:00"},
                        Case{-(3 * 3600 + 1800), "-03:00"}}) {
    EXPECT_EQ(PromoteManager::TimeZoneText(c.offset), c.text) << c.offset;
  }
}

TEST_F(ReportTest, ACyclePostsFiveSignedRecordsAndStoresTheRest) {
  Queue(7);
  // Seven answers for two cycles: five for the first and two for the second.
  for (int i = 0; i < 7; ++i) server.QueueReply(kReportPath, {200, "{}", "application/json"});
  MakeQuietClient();
  // The replies reach the client after the server has the posts: wait for the queue itself.
  ASSERT_TRUE(StepUntil([&] { return PromoteManager::mReportLog.size() == 2u; }));
  // Frames for the end of the cycle, which stores the two records that are left.
  host.Step(5);
  EXPECT_EQ(Count(kReportPath), 5);
  EXPECT_EQ(engine::Prefs::GetString(PromoteManager::MORE_GAME_REPORT_EVENT), R"({"n":5}+++{"n":6}+++)");
  const auto posts = Requests(kReportPath);
  EXPECT_EQ(posts[0].body, R"({"n":0})");
  EXPECT_EQ(posts[0].contentType, "application/json;charset=utf-8");
  std::string sign;
  // Takes the sign header from the list of name and value pairs; if it is absent, sign stays empty
  // and the comparison fails.
  for (const auto& [name, value] : posts[0].headers)
    if (name == "sign") sign = value;
  // The signature is the MD5 of the body followed by the package name, in lower case. GetSignValue
  // takes the two the other way round, package first, so its arguments are easily swapped.
  EXPECT_EQ(sign, Invariant::ToLower(CryptUtils::Md5(std::string(R"({"n":0})") + kPackage)));
  EXPECT_EQ(sign, OSTREL::Requests::GetSignValue(kPackage, R"({"n":0})"));
  host.StepSeconds(10.5f);
  ASSERT_TRUE(StepUntil([&] { return PromoteManager::mReportLog.empty(); }));
  host.Step(5);
  EXPECT_EQ(Count(kReportPath), 7);
  // The emptied queue is stored too. With "unset" as the default, an empty result means it was
  // written; otherwise posted records could load again at the next start.
  EXPECT_EQ(engine::Prefs::GetString(PromoteManager::MORE_GAME_REPORT_EVENT, "unset"), "");
}

// A record leaves the queue after its post has succeeded, so a failure costs a repeated post and
// not a lost record.
TEST_F(ReportTest, AFailedPostKeepsItsRecord) {
  Queue(3);
  server.QueueReply(kReportPath, {200, "{}", "application/json"});
  // The answers are served in order: the first record gets 200, the second 500.
  server.QueueReply(kReportPath, {500, "down", "text/plain"});
  MakeQuietClient();
  // The server has the second post before its reply reaches the client: wait for the reply.
  ASSERT_TRUE(StepUntil([&] { return log.Contains("<- MOREGAME: HTTP/1.1 500"); }));
  host.Step(5);
  // The first went through; the second failed and stays at the head with the third behind it.
  ASSERT_EQ(PromoteManager::mReportLog.size(), 2u);
  // The cycle stops at the failure and does not go on to {"n":2}, so the order of the records is
  // kept.
  EXPECT_EQ(PromoteManager::mReportLog.front(), R"({"n":1})");
  EXPECT_TRUE(log.Contains("<- MOREGAME: HTTP/1.1 500"));
  server.QueueReply(kReportPath, {200, "{}", "application/json"});
  server.QueueReply(kReportPath, {200, "{}", "application/json"});
  host.StepSeconds(10.5f);
  ASSERT_TRUE(StepUntil([&] { return PromoteManager::mReportLog.empty(); }));
  // The third request overall is the failed record again, which also shows that the first cycle
  // sent no more than two.
  EXPECT_EQ(Requests(kReportPath)[2].body, R"({"n":1})");
}

TEST_F(ReportTest, WithoutNetworkNothingIsPostedAndAChangedQueueIsStored) {
  PromoteManager* client = MakeQuietClient();
  // The icon list must settle while the network is still there; the switch comes after that.
  ASSERT_TRUE(StepUntil([&] { return client->isMoreGameEntryDataFetchFinished; }));
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // Reported after the switch, so no cycle with a network can take the record. The server still
  // runs; it is the reachability setting that holds the client back.
  client->ReportAd("x", "show", "p", "inner", "inter", "inner", "", "", "", "p");
  host.StepSeconds(11.0f);
  EXPECT_EQ(Count(kReportPath), 0);
  // One cycle without a network stores the changed queue and clears the mark, so the record is not
  // lost if the run ends before the network returns.
  EXPECT_FALSE(PromoteManager::mNeedToSave);
  EXPECT_NE(engine::Prefs::GetString(PromoteManager::MORE_GAME_REPORT_EVENT).find(R"("promoteAppId":"x")"),
            std::string::npos);
}

}  // namespace
