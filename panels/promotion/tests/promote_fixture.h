/*
 * Sets up static state, canned native answers and a local HTTP server before each test, and undoes
 * the shared parts afterwards. The settings must be in place before a test makes the client, so a
 * test that wants other settings changes them first. Two clocks are at work: the host's frames
 * move game time, while transfers run on their own threads in real time. StepUntil ties the two
 * together, and the request and log helpers then read what the server and the client have
 * recorded.
 */
#pragma once
// A fresh run with the cross-promotion client's world around it: a scripted host layer (package,
// channel, device id), a fixed time zone, and the loopback server as both the cross-promotion
// service and the report endpoint, serving files from the host's folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/httptest/http_test_server.h"
#include "engine/native/network_reachability.h"
#include "engine/native/recording_native_transport.h"
#include "engine/render/png_codec.h"
#include "engine/testing/test_host.h"
#include "flow/launcher/qv_native.h"
#include "foundation/initializer.h"
#include "panels/promotion/promote_manager.h"
#include "panels/promotion/promote_setting_asset.h"
#include "platform/analytics/analytics_clock.h"

class PromoteTest : public ::testing::Test {
 protected:
  static constexpr const char* kPackage = "com.mossfold.game";
  static constexpr const char* kIconPath = "/promote_app/more/icon_info/v1";
  static constexpr const char* kInterPath = "/promote_app/cross/ad_info/v1";
  static constexpr const char* kReportPath = "/v2/promo";

  PromoteTest() {
    Initializer::InitLoader();
    // Client and native bridge live in statics that outlast a test, so both are reset before
    // anything is set on them.
    PromoteManager::ResetStatics();
    QVNative::ResetInstance();
    // Answers looked up by call code. The tests expect them back in the client's JSON as appId,
    // udid and channel.
    native.answers[73] = kPackage;
    native.answers[105] = "uid-0001";
    native.answers[126] = "GOOGLE_PLAY";
    QVNative::SetTransport(&native);
    // Reads the member at each call, so a test may change the offset while it runs. It captures
    // this, so the destructor has to remove it.
    AnalyticsClock::utcOffsetSeconds = [this](double) { return offsetSeconds; };
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // EXPECT and not ASSERT, since a fatal assertion returns from its function, which googletest
    // does not allow in a constructor. The server must be running before its address is read
    // below.
    EXPECT_TRUE(server.Start());
    auto settings = std::make_unique<PromoteSettingAsset>();
    settings->serviceUrl = server.BaseUrl();
    settings->reportUrl = server.BaseUrl();
    PromoteSettingAsset::SetInstance(std::move(settings));
    PromoteManager::isPromoteLogEnabled = true;
    // Drops lines written during the setup, so that counts in a test start from zero.
    log.Clear();
  }

  ~PromoteTest() override {
    // Answers held back by a fault are let go first, so that stopping does not have to wait on
    // them.
    server.ReleaseStalls();
    server.Stop();
    PromoteManager::ResetStatics();
    PromoteSettingAsset::SetInstance(nullptr);
    // The bridge was given the address of the member native, so it is reset here, while that
    // member still exists.
    QVNative::ResetInstance();
    AnalyticsClock::utcOffsetSeconds = nullptr;
    // A test may have switched the network off; the setting is shared, so it is put back.
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // Frames (with a moment of real time each, for the transfers on their threads) until the
  // condition holds or `realSeconds` have passed.
  bool StepUntil(const std::function<bool()>& condition, double realSeconds = 10.0) {
    // The limit is real time, but each pass also moves game time on by one frame, so a long wait
    // can carry the client into its next cycle. The condition is tested first: if it already
    // holds, no frame runs.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Frames for a moment of real time, for transfers whose outcome leaves no trace.
  void Settle(double realSeconds = 0.3) {
    // The condition never holds, so this runs for its full time and the false it returns has no
    // meaning.
    StepUntil([] { return false; }, realSeconds);
  }

  std::vector<engine::HttpTestServer::Record> Requests(const std::string& path) const {
    std::vector<engine::HttpTestServer::Record> found;
    for (const auto& record : server.Requests())
      if (record.path == path) found.push_back(record);
    return found;
  }
  int Count(const std::string& path) const { return static_cast<int>(Requests(path).size()); }
  int LogCount(const std::string& text) const {
    int n = 0;
    // Counts entries holding the text; an entry with the text twice counts once.
    for (const auto& entry : log.Entries())
      if (entry.line.find(text) != std::string::npos) ++n;
    return n;
  }

  // The act stands at the top level and the entries under data.appInfo, as in
  // {"act":1,"data":{"appInfo":[]}}.
  static std::string IconList(int act, const nlohmann::json& appInfo) {
    return nlohmann::json{{"act", act}, {"data", {{"appInfo", appInfo}}}}.dump();
  }
  // Both icon addresses get the same value, so this entry cannot show which of the two the client
  // took.
  static nlohmann::json Entry(const std::string& low, const std::string& link) {
    return {{"markType", "ad"}, {"roundAngle", 24}, {"highIconUrl", low}, {"lowIconUrl", low},
            {"appLaunchUrl", link}, {"appName", "Bakery"}};
  }
  static std::string PicReply(const std::string& pic, const std::string& appId = "com.other.bakery") {
    return nlohmann::json{{"act", 1},
                          {"data",
                           {{"appLink", "https://store.example/bakery"}, {"appName", "Bakery"}, {"appId", appId},
                            {"materialType", "pic"}, {"linkType", "store"}, {"appLaunchUrl", ""},
                            {"videoJumpDelay", 3}, {"isVideoSkip", true}, {"materials", {{"pic", pic}}}}}}
        .dump();
  }
  static std::string VidReply(const std::string& vid) {
    return nlohmann::json{{"act", 1},
                          {"data",
                           {{"appLink", "https://store.example/farm"}, {"appName", "Farm"}, {"appId", "com.other.farm"},
                            {"materialType", "vid"}, {"icon", ""}, {"linkType", "store"}, {"appLaunchUrl", ""},
                            {"videoJumpDelay", 3}, {"isVideoSkip", true},
                            {"materials", {{"vid", vid}, {"name", "farm"}, {"pic", ""}, {"desc", "A farm"}}}}}}
        .dump();
  }
  // Fills the fields by hand, without a reply to parse. The try counter and the marks keep their
  // defaults.
  static MoreGame::InterstitialDataModel Video(const std::string& vid) {
    MoreGame::InterstitialDataModel data;
    data.materialType = "vid";
    data.materialsVid.vid = vid;
    data.hasVid = true;
    return data;
  }

  // A picture file of the given size served by the loopback server.
  void ServePicture(const std::string& name, int width, int height) {
    // The cast comes before the multiplication, so the product is computed in size_t and not in
    // int.
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * height, engine::Color32{200, 60, 90, 255});
    engine::WriteFileAtomic(host.Root() / name, engine::PngCodec::Encode(pixels, width, height, true));
  }
  void ServeFile(const std::string& name, const std::string& bytes) {
    engine::WriteFileAtomic(host.Root() / name, bytes);
  }
  // Puts the MP4 signature ftyp at bytes 4 to 7. The size must be at least 8 for the length to
  // stay as asked: Mp4(10) is 4 + 4 + 2 bytes.
  static std::string Mp4(size_t size) {
    std::string bytes(size, 'v');
    bytes.replace(4, 4, "ftyp");
    return bytes;
  }

  // The client with the service answering nothing yet (every first request waits for a reply).
  PromoteManager* MakeClient() { return PromoteManager::Instance(); }

  // The name takes no leading slash, as the base address ends in one: icon.png is recorded by the
  // server as /icon.png.
  std::string Url(const std::string& name) const { return server.BaseUrl() + name; }

  int offsetSeconds = 8 * 3600;
  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::RecordingNativeTransport native;
  // Must stay below host, since members are built in order of declaration and this one takes the
  // host's folder.
  engine::HttpTestServer server{host.Root()};
};
