// The client against the loopback service: readiness and the queue, the empty-uid cut-off, batches
// and their hold while a post is in flight, time-outs, server failures, and the automatic events
// of sessions on the fake clock.
#include "analytics_fixture.h"
#include "foundation/crypt_utils.h"
#include "foundation/invariant.h"

namespace {

class ClientTest : public AnalyticsTest {};

TEST_F(ClientTest, EventsTrackedBeforeInitializeLeaveInTheFirstBatchOnceTheUidIsKnown) {
  // An empty uid keeps even an armed client from being ready, so all three events gather in the
  // queue and no post leaves.
  native.answers[105] = "";
  LumbrookHelper* client = MakeClient();
  client->Track("enter", {"P100"});
  Arm(client, [] { return std::string("1203"); });
  client->Track("interact", {"P100", "1"});
  host.StepSeconds(3.0f);
  EXPECT_FALSE(client->IsYQReady());
  EXPECT_EQ(PostCount(), 0);
  // The event was queued with 1200, taken from application version "1.2", because no version
  // callback existed yet. The posted copy further down carries 1203, so the version is brought up
  // to date on sending.
  EXPECT_EQ(client->ReuseDelayYQEvents()[0].confVersion, "1200");

  // The host knows the uid now; the envelope reads it again at the next event.
  native.answers[105] = "uid-0001";
  client->Track("leave", {"P100", "3"});
  ASSERT_TRUE(StepUntil([&] { return PostCount() == 1; }));
  const auto post = Posts()[0];
  nlohmann::json body = nlohmann::json::parse(post.body);
  EXPECT_EQ(body["$uid"], "uid-0001");
  ASSERT_EQ(body["$events"].size(), 3u);
  EXPECT_EQ(body["$events"][0]["$action"], "enter");
  EXPECT_EQ(body["$events"][1]["$action"], "interact");
  EXPECT_EQ(body["$events"][2]["$action"], "leave");
  EXPECT_EQ(body["$events"][0]["$conf_version"], "1203");
  // The signed post of the wire format.
  EXPECT_EQ(post.contentType, "application/json");
  std::string sign;
  for (const auto& [name, value] : post.headers)
    if (name == "sign") sign = value;
  // The signature is the lower-case MD5 of the exact body text followed directly by the key.
  // Parsing the body and writing it out again could change the text and with it the hash.
  EXPECT_EQ(sign, Invariant::ToLower(CryptUtils::Md5(post.body + kKey)));
  EXPECT_TRUE(log.Contains("[Lumbrook]准备发送缓存YQ，YQ计数：3"));
}

TEST_F(ClientTest, TheQueueHoldsFiftyAndDropsTheNextSilently) {
  // Without an application id initialisation is refused, so nothing drains the queue while it
  // fills.
  LumbrookSettingAsset::Instance().appID.clear();
  LumbrookHelper* client = MakeClient();
  Arm(client);
  EXPECT_TRUE(log.Contains("[Lumbrook]没有设置appID，不允许执行初始化"));
  // Events "0" to "49" fill the queue and "50" finds it full. The new event is the one dropped,
  // unlike the offline log, which gives up its oldest.
  for (int i = 0; i < 51; ++i) client->Track("interact", {std::to_string(i)});
  ASSERT_EQ(client->ReuseDelayYQEvents().size(), 50u);
  EXPECT_EQ(client->ReuseDelayYQEvents().back().parameters[0], "49");
  EXPECT_EQ(LogCount("当前缓存数量50"), 2);
  host.StepSeconds(5.0f);
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(ClientTest, AnUidOfOnlyZerosAndDashesForThirtySecondsStopsTheRun) {
  for (const char* uid : {"", "0000-0000-0000"}) {
    SCOPED_TRACE(uid);
    // The cut-off is static state that lasts for the run, so the second uid needs it cleared
    // before it can be tested.
    LumbrookHelper::ResetStatics();
    native.answers[105] = uid;
    LumbrookHelper* client = MakeClient();
    Arm(client);
    client->Track("a", {});
    EXPECT_TRUE(log.Contains("[Lumbrook]UID为空开始计时"));
    // Event "b" comes at 20 seconds, still within the thirty allowed; "c" comes at 31 seconds and
    // meets the cut-off.
    host.StepSeconds(20.0f);
    client->Track("b", {});
    EXPECT_FALSE(LumbrookHelper::IsEmptyUIDUser());
    host.StepSeconds(11.0f);
    client->Track("c", {});
    EXPECT_TRUE(LumbrookHelper::IsEmptyUIDUser());
    EXPECT_TRUE(log.Contains("[Lumbrook]长时间获取不到UID，不再发送YQ"));
    // Counted after "c", so that the check on "d" holds whether or not "c" itself was queued.
    const size_t queued = client->ReuseDelayYQEvents().size();
    client->Track("d", {});
    EXPECT_EQ(client->ReuseDelayYQEvents().size(), queued);
    EXPECT_TRUE(log.Contains("[Lumbrook]长时间获取不到UID，本轮游戏不再发送YQ"));
    // Without this the first uid's lines would satisfy the log checks of the second round.
    log.Clear();
  }
}

TEST_F(ClientTest, BatchesLeaveEveryTwoSecondsAndWaitWhileAPostIsInFlight) {
  // The stalled post must stay in flight for the six seconds stepped below; the fixture's
  // one-second time-out would end it early.
  Settings().timeOut = 30;
  // Only the first post is held back; the second batch is answered normally.
  server.SetFault(kTrackPath, {.stallAtByte = 0, .times = 1});
  LumbrookHelper* client = MakeClient();
  Arm(client);
  client->Track("first", {});
  // Just short of the default send gap of two seconds, so the first batch must not have left yet.
  host.StepSeconds(1.9f);
  EXPECT_EQ(PostCount(), 0);
  ASSERT_TRUE(StepUntil([&] { return server.WaitForStalls(1, 0.0); }));
  EXPECT_TRUE(client->IsSending());
  client->Track("second", {});
  // Six seconds cover three send gaps, yet "second" stays queued because one post at a time may be
  // in flight for batches.
  host.StepSeconds(6.0f);
  EXPECT_EQ(PostCount(), 1);
  server.QueueReply(kTrackPath, {200, "", "text/plain"});
  server.ReleaseStalls();
  ASSERT_TRUE(StepUntil([&] { return PostCount() == 2; }));
  EXPECT_EQ(nlohmann::json::parse(Posts()[1].body)["$events"][0]["$action"], "second");
  ASSERT_TRUE(StepUntil([&] { return !client->IsSending(); }));
  EXPECT_TRUE(log.Contains("[Lumbrook]<color=#00FF00>发送YQ成功：</color>"));
}

TEST_F(ClientTest, APostTimingOutTwiceIsResentOnceThenDropped) {
  // With no limit on the fault, the resend stalls just like the first post.
  server.SetFault(kTrackPath, {.stallAtByte = 0});
  LumbrookHelper* client = MakeClient();
  Arm(client);
  client->TrackJust("$login", {});
  ASSERT_TRUE(StepUntil([&] { return log.Contains("[Lumbrook]尝试重新发送失败 "); }, 20.0));
  ASSERT_TRUE(StepUntil([&] { return !client->IsSending(); }));
  // The default resendNum of 2 counts the first post too: two posts, two time-out errors, but only
  // one announcement of a resend.
  EXPECT_EQ(PostCount(), 2);
  EXPECT_EQ(LogCount("[Lumbrook]发送超时，将重发 "), 1);
  EXPECT_EQ(LogCount("[Lumbrook]发送YQ失败，发生网络错误：Request timeout"), 2);
  // The counts do not show the sequence, so the two kinds of line are picked out in log order: the
  // resend is announced before the final failure.
  std::vector<std::string> order;
  for (const auto& entry : log.Entries()) {
    if (entry.line.find("将重发") != std::string::npos) order.push_back("resend");
    if (entry.line.find("尝试重新发送失败") != std::string::npos) order.push_back("failed");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"resend", "failed"}));
  server.ReleaseStalls();
}

TEST_F(ClientTest, ServerAnswersDecideBetweenSuccessResendAndDrop) {
  struct Case {
    std::vector<engine::HttpTestServer::Reply> replies;
    int resendNum;
    int posts;
    const char* line;
    // Whether the line about failed resending is expected, which is not the same as the post
    // having failed.
    bool failedLine;
  };
  // Answers 500 and 503 are tried again, while 404 and a 200 with a bad body are dropped after one
  // post. An empty body or errorCode 0 counts as success. resendNum is the total number of posts,
  // so 1 allows no second one; 0 still sends once but leaves out the final failure line.
  const Case cases[] = {
      {{{500, "busy"}, {500, "busy"}}, 2, 2, "[Lumbrook]发送YQ失败，服务器连接错误：500,busy", true},
      {{{503, ""}, {200, ""}}, 2, 2, "[Lumbrook]<color=#00FF00>发送YQ成功：</color>", false},
      {{{404, "no"}}, 2, 1, "[Lumbrook]发送YQ失败，存在错误：404,no", false},
      {{{500, ""}}, 1, 1, "[Lumbrook]发送YQ失败，服务器连接错误：500,", true},
      {{{500, ""}}, 0, 1, "[Lumbrook]发送YQ失败，服务器连接错误：500,", false},
      {{{200, R"({"errorCode":0})"}}, 2, 1, "[Lumbrook]<color=#00FF00>发送YQ成功：</color>", false},
      {{{200, R"({"errorCode":12})"}}, 2, 1, "[Lumbrook]发送YQ失败，后台返回有错误：{\"errorCode\":12}", false},
      {{{200, "not json"}}, 2, 1, "[Lumbrook]发送YQ失败，后台返回有错误：not json", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Settings().resendNum = c.resendNum;
    for (const auto& reply : c.replies) server.QueueReply(kTrackPath, reply);
    LumbrookHelper* client = MakeClient();
    Arm(client);
    // The server keeps the requests of earlier cases, so each case counts from here.
    const int before = PostCount();
    client->TrackJust("$login", {});
    // The post count rises when the request reaches the server, before the client has handled the
    // answer; waiting for IsSending to end as well makes the log lines complete.
    ASSERT_TRUE(StepUntil([&] { return PostCount() == before + c.posts && !client->IsSending(); }));
    // A few extra frames would bring out a resend that should not happen.
    host.Step(5);
    EXPECT_EQ(PostCount(), before + c.posts);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(log.Contains("[Lumbrook]尝试重新发送失败 "), c.failedLine);
    log.Clear();
  }
}

TEST_F(ClientTest, APostWithoutNetworkGoesToTheOfflineLog) {
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  LumbrookHelper* client = MakeClient();
  Arm(client);
  client->TrackJust("$login", {});
  // No frame has been stepped, so the decision for the offline log falls within TrackJust itself.
  EXPECT_TRUE(log.Contains("[Lumbrook]<color=#00FF00>网络异常暂缓发送:"));
  EXPECT_EQ(server.RequestCount(), 0);
}

TEST_F(ClientTest, TheFirstRunQueuesTheInstallAndSendsTheAttributionOnce) {
  native.answers[107] = "Pixel 7";
  // Leaving the install marker unset makes this a first run: creating the client sets the marker
  // and queues "$install" before anything is armed.
  LumbrookHelper* client = MakeClient(/*firstRun=*/true);
  EXPECT_EQ(engine::Prefs::GetInt("_YQ_INSTALL"), 1);
  EXPECT_EQ(Actions(client->ReuseDelayYQEvents()), std::vector<std::string>{"$install"});
  EXPECT_EQ(client->ReuseDelayYQEvents()[0].parameters,
            (std::vector<std::string>{"Pixel 7", "Android 13", "0", "China Standard Time"}));
  Arm(client);
  // Only the start of the path is compared, up to the application id 7, as the query follows
  // behind it.
  auto attribution = [&] {
    for (const auto& r : server.Requests())
      if (r.method == "GET" && r.path.rfind("/installs.do/magic/7", 0) == 0) return true;
    return false;
  };
  ASSERT_TRUE(StepUntil(attribution));
  ASSERT_TRUE(StepUntil([&] { return PostCount() == 1; }));
  // The signed text starts at the application id, without host or leading path, and is in its
  // encoded form: "Pixel 7" appears as "Pixel%207". The version 13 is taken out of the host's
  // "Android 13".
  const std::string query = "7?id=uid-0001&network=GOOGLE_PLAY&country=CN&deviceName=Pixel%207&osName=android&osVersion=13";
  for (const auto& r : server.Requests()) {
    if (r.method != "GET") continue;
    std::string sign;
    for (const auto& [name, value] : r.headers)
      if (name == "sign") sign = value;
    EXPECT_EQ(sign, LumbrookHelper::Sign(query, kKey));
  }
  EXPECT_EQ(PostedEvents()[0]["$action"], "$install");
}

TEST_F(ClientTest, TheLogSwitchSilencesEveryLineTheUidLineIncluded) {
  struct Case {
    bool logEnable;
    int lines;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    SCOPED_TRACE(c.logEnable);
    Settings().logEnable = c.logEnable;
    // The engine logger is off as a release build has it: nothing switches it on for a line.
    engine::Log::SetEnabled(false);
    LumbrookHelper* client = MakeClient();
    // This call runs with the engine logger off and must neither write nor switch it on. The
    // second call runs with it on, so the setting alone decides between no line and one.
    client->Init();
    EXPECT_FALSE(engine::Log::Enabled());
    engine::Log::SetEnabled(true);
    client->Init();
    EXPECT_EQ(LogCount("==========> 供代码使用的UID:uid-0001 <=========="), c.lines);
    log.Clear();
  }
}

// ---------------------------------------------------------------- sessions (queued, not sent)

class SessionTest : public AnalyticsTest {
 protected:
  // Initialised after the base constructor, so the scripted host and the settings are already in
  // place. The client is never armed, which keeps its events in the queue for inspection, and the
  // install counts as seen, so the queue starts empty.
  LumbrookHelper* client = MakeClient();
  std::vector<std::string> Queued() const { return Actions(client->ReuseDelayYQEvents()); }
  // Searches from the back, so the latest event of that action is returned. The static empty event
  // gives a miss something to refer to after the call ends.
  const LumbrookEvent& Last(const std::string& action) const {
    const auto& events = client->ReuseDelayYQEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->action == action) return *it;
    static LumbrookEvent none;
    return none;
  }
};

TEST_F(SessionTest, AResumeWithinTwoSecondsOfTheStartSendsNoSecondLogin) {
  client->TriggerAppStartEvent();
  // One second after the start the resume is taken as part of the launch; the next one, at six
  // seconds, logs in again.
  host.StepSeconds(1.0f);
  client->OnApplicationPause(false);
  EXPECT_EQ(Queued(), std::vector<std::string>{"$login"});
  host.StepSeconds(5.0f);
  client->OnApplicationPause(false);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"$login", "$login"}));
}

TEST_F(SessionTest, APauseSendsBackgroundWithFractionsAndASessionOnlyAfterASecond) {
  client->TriggerAppStartEvent();
  host.StepSeconds(1.5f);
  client->OnApplicationPause(true);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"$login", "background", "$session"}));
  // For the same 1.5 seconds "background" keeps the fraction, while "$session" gives the whole
  // second and then the session index.
  EXPECT_EQ(Last("background").parameters, std::vector<std::string>{"1.5"});
  EXPECT_EQ(Last("$session").parameters, (std::vector<std::string>{"1", "1"}));

  host.StepSeconds(10.0f);
  client->OnApplicationPause(false);
  // Half a second is too short for a "$session", so this pause adds only "background".
  host.StepSeconds(0.5f);
  client->OnApplicationPause(true);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"$login", "background", "$session", "$login", "background"}));
  EXPECT_EQ(Last("background").parameters, std::vector<std::string>{"0.5"});
}

TEST_F(SessionTest, AResumeMoreThanAMinuteAfterThePauseStartsANewSessionIndex) {
  client->TriggerAppStartEvent();
  EXPECT_EQ(engine::Prefs::GetInt("SessionIndex"), 1);  // "SessionOver" 0: long ago
  struct Case {
    float away;
    int index;
  };
  // The index is expected to stay at 1 after 30 seconds, rise to 2 after 61 and remain there after
  // 59, as only the second absence exceeds a minute.
  for (const Case& c : {Case{30.0f, 1}, Case{61.0f, 2}, Case{59.0f, 2}}) {
    host.StepSeconds(3.0f);
    client->OnApplicationPause(true);
    host.StepSeconds(c.away);
    client->OnApplicationPause(false);
    EXPECT_EQ(engine::Prefs::GetInt("SessionIndex"), c.index) << c.away;
  }
}

TEST_F(SessionTest, MidnightGivesBackgroundSessionThenLoginWithANewIndex) {
  // The client's clock starts at 23:59:58 local time.
  LumbrookHelper::Instance();
  // 86398 is 23:59:58 in seconds of the day. Less the 80000 at which the test clock starts, it
  // gives an offset of 6398 seconds, and the 2.5 seconds stepped below cross midnight.
  offsetSeconds = 86398 - 80000;
  engine::Prefs::SetInt("SessionIndex", 4);
  host.StepSeconds(2.5f);
  EXPECT_EQ(Queued(), (std::vector<std::string>{"background", "$session", "$login"}));
  EXPECT_EQ(engine::Prefs::GetInt("SessionIndex"), 5);
  // The closing session still carries the old index 4; the new one, 5, belongs to the login after
  // it.
  EXPECT_EQ(Last("$session").parameters[1], "4");
}

}  // namespace
