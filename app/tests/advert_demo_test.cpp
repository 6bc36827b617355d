// The advert demo with a local analytics service: the run goes welcome, map, snow village and map
// with the desktop advert stand-in set ready; the page change shows the drawn advert card (on its
// screenshot), the next one is refused for its cooldown, and every event reaches the service as a
// signed post of the wire format. The posts the service received are printed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tests/game_run.h"
#include "engine/core/file_io.h"
#include "engine/httptest/http_test_server.h"
#include "foundation/crypt_utils.h"
#include "foundation/invariant.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kAdvertDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/advert_card.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;
// A key made up for the test run; a real build's keys come with its settings.
constexpr const char* kKey = "5f3a9c0e1b2d4f68";

class AdvertDemoTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = new fs::path(kScratch / "advert_demo");
    std::error_code ec;
    fs::remove_all(*home_, ec);
    fs::create_directories(*home_ / "cache");
    fs::create_directories(*home_ / "service");
    engine::WriteFileAtomic(*home_ / "service" / "cn", "1");
    server_ = new engine::HttpTestServer(*home_ / "service");
    ASSERT_TRUE(server_->Start());
    for (int i = 0; i < 200; ++i) server_->QueueReply("/v1/track/9", {200, R"({"errorCode":0})", "application/json"});
    const std::string base = server_->BaseUrl();
    setenv("MOSSFOLD_LUMBROOK_URL_PREFIX", (base + "v1/track/").c_str(), 1);
    setenv("MOSSFOLD_LUMBROOK_ACTIVE_URL", (base + "installs.do/magic/").c_str(), 1);
    setenv("MOSSFOLD_LUMBROOK_APP_ID_GOOGLE_PLAY", "9", 1);
    setenv("MOSSFOLD_LUMBROOK_APP_KEY_GOOGLE_PLAY", kKey, 1);
    setenv("MOSSFOLD_REGION_CHECK_URL", base.substr(0, base.size() - 1).c_str(), 1);
    setenv("MOSSFOLD_ADVERT_READY_SECONDS", "0", 1);
    setenv("MOSSFOLD_ADVERT_SHOW_SECONDS", "8", 1);
    run_ = new game_run::GameRun(game_run::RunScript(kMossfold, *home_, *home_ / "shots", kAdvertDemo));
    for (const char* name : {"MOSSFOLD_LUMBROOK_URL_PREFIX", "MOSSFOLD_LUMBROOK_ACTIVE_URL",
                             "MOSSFOLD_LUMBROOK_APP_ID_GOOGLE_PLAY", "MOSSFOLD_LUMBROOK_APP_KEY_GOOGLE_PLAY",
                             "MOSSFOLD_REGION_CHECK_URL", "MOSSFOLD_ADVERT_READY_SECONDS", "MOSSFOLD_ADVERT_SHOW_SECONDS"})
      unsetenv(name);
    server_->Stop();
    std::cout << "The posts the analytics service received:\n";
    for (const auto& record : server_->Requests()) {
      if (record.method != "POST") continue;
      posts_.push_back(record);
      std::cout << "POST " << record.path << "\n" << record.body << "\n";
    }
  }
  static void TearDownTestSuite() {
    delete run_;
    delete server_;
    delete home_;
    posts_.clear();
  }
  static std::vector<nlohmann::json> Events() {
    std::vector<nlohmann::json> events;
    for (const auto& post : posts_) {
      const nlohmann::ordered_json body = nlohmann::ordered_json::parse(post.body);
      for (const auto& event : body["$events"]) events.push_back(event);
    }
    return events;
  }

  static fs::path* home_;
  static game_run::GameRun* run_;
  static engine::HttpTestServer* server_;
  static std::vector<engine::HttpTestServer::Record> posts_;
};

fs::path* AdvertDemoTest::home_ = nullptr;
game_run::GameRun* AdvertDemoTest::run_ = nullptr;
engine::HttpTestServer* AdvertDemoTest::server_ = nullptr;
std::vector<engine::HttpTestServer::Record> AdvertDemoTest::posts_;

// One test: the run is made once for it (CTest runs every test of a suite in its own process).
TEST_F(AdvertDemoTest, TheRunPostsSignedRecordsReportsTheAdvertsAndShowsTheCard) {
  ASSERT_EQ(run_->status, 0) << run_->log;
  // Every post is a signed record of the wire format.
  ASSERT_FALSE(posts_.empty()) << run_->log;
  std::string uid;
  for (const auto& post : posts_) {
    std::string sign;
    for (const auto& [name, value] : post.headers)
      if (name == "sign") sign = value;
    EXPECT_EQ(sign, Invariant::ToLower(CryptUtils::Md5(post.body + kKey)));
    EXPECT_EQ(post.contentType, "application/json");
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(post.body);
    std::vector<std::string> members;
    for (const auto& [name, value] : body.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"$uid", "$client", "$timezone", "$events"}));
    if (uid.empty()) uid = body["$uid"];
    EXPECT_EQ(body["$uid"], uid);
    EXPECT_EQ(body["$client"], "Android");
    for (const auto& event : body["$events"]) {
      std::vector<std::string> head;
      for (const auto& [name, value] : event.items()) head.push_back(name);
      ASSERT_GE(head.size(), 7u);
      EXPECT_EQ(std::vector<std::string>(head.begin(), head.begin() + 6),
                (std::vector<std::string>{"$action", "$time", "$seq", "$network_type", "$app_version", "$conf_version"}));
      EXPECT_EQ(head.back(), "level");
    }
  }
  EXPECT_FALSE(uid.empty());
  // The key signs; it is never written to the log.
  EXPECT_EQ(run_->log.find(kKey), std::string::npos);

  // The pages, the login and the adverts are reported.
  std::set<std::string> actions;
  std::vector<nlohmann::json> adverts;
  for (const auto& event : Events()) {
    actions.insert(event["$action"].get<std::string>());
    if (event["$action"] == "interstitial") adverts.push_back(event);
  }
  for (const char* action : {"$install", "$login", "enter", "leave", "interstitial"})
    EXPECT_TRUE(actions.count(action)) << action;
  bool start = false, finish = false, cooldown = false;
  for (const auto& ad : adverts) {
    start |= ad["v1"] == "1" && ad["v2"] == "1";
    finish |= ad["v1"] == "2" && ad["v5"] == "DesktopStandIn" && ad["v6"] == "0";
    cooldown |= ad["v1"] == "3" && ad["v3"] == "Cooldown";
  }
  EXPECT_TRUE(start);
  EXPECT_TRUE(finish);
  EXPECT_TRUE(cooldown);
  // The region service was asked once and answered outside.
  EXPECT_NE(run_->log.find("Mainland IP Checker Success : 1"), std::string::npos);

  // The advert card covers the map with its close button.
  std::optional<engine::PngCodec::Image> card = Picture(*home_ / "shots" / "advert_card.png");
  ASSERT_TRUE(card) << run_->log;
  // The card's pale sky above the toys, the close button's red, and the shade beside the card.
  EXPECT_TRUE(game_run::Near(AtScreen(*card, 640, 210), engine::Color32(186, 226, 250, 255)));
  EXPECT_TRUE(game_run::Near(AtScreen(*card, 1060, 92), engine::Color32(222, 82, 70, 255)));
  const engine::Color32 shade = AtScreen(*card, 100, 650);
  EXPECT_LT(shade.r + shade.g + shade.b, 270);
  std::optional<engine::PngCodec::Image> after = Picture(*home_ / "shots" / "map_after_advert.png");
  ASSERT_TRUE(after);
  EXPECT_FALSE(game_run::Near(AtScreen(*after, 1060, 92), engine::Color32(222, 82, 70, 255)));
  const size_t closed = run_->log.find("the advert card is closed");
  const size_t shotAfter = run_->log.find("map_after_advert.png");
  EXPECT_NE(closed, std::string::npos);
  EXPECT_LT(closed, shotAfter);
}

}  // namespace
