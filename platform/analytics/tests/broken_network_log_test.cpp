// The offline log: messages kept while offline in a file with its byte-order mark, resent five a
// frame once the network is back, capped at 3000, brought up to date with the uid and the
// configuration version once the client is ready, and never left half-written.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "analytics_fixture.h"
#include "engine/core/file_io.h"
#include "platform/analytics/broken_network_log.h"

namespace {

class OfflineLogTest : public AnalyticsTest {
 protected:
  std::string File() const { return BrokenNetworkLog::SaveFilePath(); }
  // Written without blanks between tokens, because the rewrites tested below match the text itself
  // and not parsed JSON. The default version 1200 is what application version "1.2" yields.
  static std::string Message(int n, const std::string& uid = "uid-0001", const std::string& conf = "1200") {
    return R"({"$uid":")" + uid + R"(","$client":"Android","$timezone":"GMT+08:00","$events":[{"$action":"e)" +
           std::to_string(n) + R"(","$conf_version":")" + conf + R"("}]})";
  }
  // Writes the mark once at the head and the separator only between messages. The tests call it
  // before they make the client. A failed ASSERT_TRUE leaves only this helper, not the test that
  // called it.
  void WriteLog(const std::vector<std::string>& messages) {
    std::string text = "\xEF\xBB\xBF";
    for (size_t i = 0; i < messages.size(); ++i) text += (i ? "#YQJsonSplit#" : "") + messages[i];
    ASSERT_TRUE(engine::WriteFileAtomic(File(), text));
  }
  std::vector<std::string> SentActions() const {
    std::vector<std::string> actions;
    for (const auto& event : PostedEvents()) actions.push_back(event["$action"]);
    return actions;
  }
};

TEST_F(OfflineLogTest, APostWithoutNetworkIsSavedWithItsByteOrderMarkOnceASecond) {
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  LumbrookHelper* client = MakeClient();
  Arm(client);
  client->TrackJust("$login", {});
  client->TrackJust("enter", {"P101"});
  // Saving is not immediate: the messages wait in memory until the save gap, one second by
  // default, has passed. The 1.2 seconds below step over it.
  EXPECT_FALSE(std::filesystem::exists(File()));
  host.StepSeconds(1.2f);
  std::optional<std::string> text = engine::ReadFile(File());
  ASSERT_TRUE(text);
  ASSERT_EQ(text->substr(0, 3), "\xEF\xBB\xBF");
  const std::string body = text->substr(3);
  const auto split = body.find("#YQJsonSplit#");
  ASSERT_NE(split, std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(body.substr(0, split))["$events"][0]["$action"], "$login");
  // 13 is the length of "#YQJsonSplit#", so the second message starts right behind the separator.
  EXPECT_EQ(nlohmann::json::parse(body.substr(split + 13))["$events"][0]["$action"], "enter");
  EXPECT_EQ(BrokenNetworkLog::instance()->Messages().size(), 2u);
}

TEST_F(OfflineLogTest, TwelveStoredMessagesLeaveFiveFiveAndTwoOverThreeFrames) {
  std::vector<std::string> stored;
  for (int i = 0; i < 12; ++i) stored.push_back(Message(i));
  WriteLog(stored);
  // The fixture's one-second time-out could expire while twelve posts are under way, and resends
  // would then spoil the exact count of 12.
  Settings().timeOut = 30;
  LumbrookHelper* client = MakeClient();
  Arm(client);
  BrokenNetworkLog* offline = BrokenNetworkLog::instance();
  ASSERT_EQ(offline->Messages().size(), 12u);
  // With the default of five messages a frame, 12 becomes 7, then 2, then 0. A message leaves the
  // list when its post is started, not when the answer arrives.
  host.Step();
  EXPECT_EQ(offline->Messages().size(), 7u);
  host.Step();
  EXPECT_EQ(offline->Messages().size(), 2u);
  host.Step();
  EXPECT_EQ(offline->Messages().size(), 0u);
  ASSERT_TRUE(StepUntil([&] { return PostCount() == 12; }));
  // The transfers run on their own threads, so arrival order is not fixed. The sort goes by the
  // number behind the "e", since as plain text "e10" would come before "e2".
  std::vector<std::string> sent = SentActions();
  std::sort(sent.begin(), sent.end(), [](const std::string& a, const std::string& b) {
    return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
  });
  EXPECT_EQ(sent.front(), "e0");
  EXPECT_EQ(sent.back(), "e11");
  // An emptied log is still a file: the byte-order mark stays.
  EXPECT_EQ(engine::ReadFile(File()), std::optional<std::string>("\xEF\xBB\xBF"));
}

TEST_F(OfflineLogTest, AnEmptyMiddleMessageIsRemovedUnsent) {
  // Two separators in a row enclose an empty message, which loading keeps as an entry of its own.
  ASSERT_TRUE(engine::WriteFileAtomic(File(), "\xEF\xBB\xBF" + Message(1) + "#YQJsonSplit##YQJsonSplit#" + Message(2)));
  LumbrookHelper* client = MakeClient();
  Arm(client);
  ASSERT_EQ(BrokenNetworkLog::instance()->Messages().size(), 3u);
  EXPECT_EQ(BrokenNetworkLog::instance()->Messages()[1], "");
  // Three entries are fewer than the five allowed per frame, so one frame clears them all, the
  // empty one included.
  host.Step();
  EXPECT_TRUE(BrokenNetworkLog::instance()->Messages().empty());
  ASSERT_TRUE(StepUntil([&] { return PostCount() == 2; }));
  // Thirty more frames give a wrongly sent empty message time to show up as a third post.
  host.Step(30);
  EXPECT_EQ(PostCount(), 2);
}

TEST_F(OfflineLogTest, The3001stMessageDropsTheOldest) {
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  MakeClient();
  // Messages 0 to 3000 make 3001, one above the cap, so message 0 goes and message 1 becomes the
  // front. No frame is stepped and the network is off, so nothing else shortens the list.
  for (int i = 0; i < 3001; ++i) BrokenNetworkLog::AddNewLog(Message(i));
  const auto& messages = BrokenNetworkLog::instance()->Messages();
  ASSERT_EQ(messages.size(), 3000u);
  EXPECT_EQ(messages.front(), Message(1));
  EXPECT_EQ(messages.back(), Message(3000));
}

TEST_F(OfflineLogTest, StoredMessagesTakeTheCurrentUidAndFourDigitConfVersionOnceReady) {
  const std::string early = R"({"$uid":"","$events":[{"$conf_version":"1200"}]})";
  WriteLog({Message(1, "old-uid", "1200"), Message(2, "old-uid", "120"), early});
  // Offline, the messages stay in the list, where their rewritten text can be compared instead of
  // being sent.
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  LumbrookHelper* client = MakeClient();
  // A frame before the client is armed must leave the stored text as it was; the rewrite waits
  // until uid and version are settled.
  host.Step();
  EXPECT_EQ(BrokenNetworkLog::instance()->Messages()[0], Message(1, "old-uid", "1200"));
  Arm(client, [] { return std::string("1203"); });
  host.Step();
  const auto& messages = BrokenNetworkLog::instance()->Messages();
  EXPECT_EQ(messages[0], Message(1, "uid-0001", "1203"));
  // A three-digit version is not one the client wrote: it is left alone.
  EXPECT_EQ(messages[1], Message(2, "uid-0001", "120"));
  // An empty uid is not a uid the pattern knows.
  EXPECT_EQ(messages[2], R"({"$uid":"","$events":[{"$conf_version":"1203"}]})");
}

TEST_F(OfflineLogTest, TheRewritesMatchOnlyTheMembersTheClientWrites) {
  LumbrookHelper* client = MakeClient();
  Arm(client, [] { return std::string("1203"); });
  struct Case {
    const char* stored;
    const char* rewritten;
  };
  // The first row shows that every four-digit version is replaced, at whatever depth. In the
  // second a blank inside the uid and a fifth digit prevent a match, in the third a blank after
  // the colon and a letter among the digits. The last has no version to replace.
  const Case cases[] = {
      {R"({"$uid":"a.b_c-9","x":{"$conf_version":"0001"},"y":[{"$conf_version":"1200"}]})",
       R"({"$uid":"uid-0001","x":{"$conf_version":"1203"},"y":[{"$conf_version":"1203"}]})"},
      {R"({"$uid":"has space","$conf_version":"12000"})", R"({"$uid":"has space","$conf_version":"12000"})"},
      {R"({"$uid": "spaced","$conf_version":"12a0"})", R"({"$uid": "spaced","$conf_version":"12a0"})"},
      {R"({"$uid":"x"})", R"({"$uid":"uid-0001"})"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(client->ReplaceDeviceID(client->ReplaceConfVersion(c.stored)), c.rewritten) << c.stored;
  // A quote in the uid must come out escaped, or the rewritten message would no longer be valid
  // JSON. Initialize makes the envelope read the new uid first.
  native.answers[105] = "uid\"quoted";
  client->ReuseYQMessage().Initialize();
  EXPECT_EQ(client->ReplaceDeviceID(R"({"$uid":"old"})"), R"({"$uid":"uid\"quoted"})");
}

TEST_F(OfflineLogTest, ACrashBetweenWritesLeavesTheOldFileWhole) {
  WriteLog({Message(1), Message(2)});
  const std::optional<std::string> before = engine::ReadFile(File());
  // What a process that died mid-write leaves: a temporary file beside the log.
  {
    // The inner block closes the stream, so the half-written bytes are on disk before the client
    // starts.
    std::ofstream half(File() + std::string(engine::kTempFileSuffix), std::ios::binary);
    half << "\xEF\xBB\xBF{\"$uid\":\"half";
  }
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  MakeClient();
  EXPECT_EQ(BrokenNetworkLog::instance()->Messages(), (std::vector<std::string>{Message(1), Message(2)}));
  // Loading alone must not touch the file.
  EXPECT_EQ(engine::ReadFile(File()), before);
  // The next save replaces the file whole.
  BrokenNetworkLog::AddNewLog(Message(3));
  host.StepSeconds(1.2f);
  EXPECT_EQ(engine::ReadFile(File()),
            std::optional<std::string>("\xEF\xBB\xBF" + Message(1) + "#YQJsonSplit#" + Message(2) + "#YQJsonSplit#" + Message(3)));
}

}  // namespace
