#pragma once
// A fresh engine run with the analytics client's world around it: a scripted host layer (uid,
// channel, operating system), a fixed time zone, the loopback server as the analytics service,
// and settings that point at it with a short time-out.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/httptest/http_test_server.h"
#include "engine/native/network_reachability.h"
#include "engine/native/recording_native_transport.h"
#include "engine/testing/test_host.h"
#include "flow/launcher/qv_native.h"
#include "foundation/initializer.h"
#include "platform/analytics/analytics_clock.h"
#include "platform/analytics/lumbrook_helper.h"
#include "platform/analytics/lumbrook_setting_asset.h"

class AnalyticsTest : public ::testing::Test {
 protected:
  static constexpr const char* kKey = "0123456789abcdef";
  static constexpr const char* kTrackPath = "/v1/track/7";

  AnalyticsTest() {
    Initializer::InitLoader();
    LumbrookHelper::ResetStatics();
    QVNative::ResetInstance();
    native.answers[105] = "uid-0001";
    native.answers[126] = "GOOGLE_PLAY";
    native.answers[106] = "Android 13";
    QVNative::SetTransport(&native);
    AnalyticsClock::utcOffsetSeconds = [this](double) { return offsetSeconds; };
    AnalyticsClock::standardZoneName = [] { return std::string("China Standard Time"); };
    engine::Application::SetVersion("1.2");
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(server.Start());
    auto settings = std::make_unique<LumbrookSettingAsset>();
    settings->appID = "7";
    settings->appKey = kKey;
    settings->lumBrookUrlPrefix = server.BaseUrl() + "v1/track/";
    settings->domesticActiveUrl = server.BaseUrl() + "installs.do/magic/";
    settings->timeOut = 1;
    LumbrookSettingAsset::SetInstance(std::move(settings));
  }

  ~AnalyticsTest() override {
    server.Stop();
    LumbrookHelper::ResetStatics();
    QVNative::ResetInstance();
    LumbrookSettingAsset::SetInstance(nullptr);
    AnalyticsClock::utcOffsetSeconds = nullptr;
    AnalyticsClock::standardZoneName = nullptr;
    YQDelegates::getPackResourceVersion = nullptr;
    YQDelegates::getLastResourceVersion = nullptr;
    engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  static LumbrookSettingAsset& Settings() { return LumbrookSettingAsset::Instance(); }

  // The client made as the game makes it, with the install already seen unless asked.
  LumbrookHelper* MakeClient(bool firstRun = false) {
    if (!firstRun) engine::Prefs::SetInt("_YQ_INSTALL", 1);
    return LumbrookHelper::Instance();
  }
  // Armed as the launch arms it: level 0, always willing.
  static void Arm(LumbrookHelper* client, std::function<std::string()> confVersion = nullptr) {
    client->Initialize([](const std::string&) { return 0; }, [] { return true; }, std::move(confVersion));
  }

  // Frames (with a moment of real time each, for the transfers on their threads) until the
  // condition holds or `realSeconds` have passed.
  bool StepUntil(const std::function<bool()>& condition, double realSeconds = 10.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  std::vector<engine::HttpTestServer::Record> Posts() const {
    std::vector<engine::HttpTestServer::Record> posts;
    for (const auto& record : server.Requests())
      if (record.method == "POST" && record.path == kTrackPath) posts.push_back(record);
    return posts;
  }
  int PostCount() const { return static_cast<int>(Posts().size()); }
  // The events of every post, in order.
  std::vector<nlohmann::json> PostedEvents() const {
    std::vector<nlohmann::json> events;
    for (const auto& post : Posts()) {
      const nlohmann::json body = nlohmann::json::parse(post.body);
      for (const auto& event : body["$events"]) events.push_back(event);
    }
    return events;
  }
  static std::vector<std::string> Actions(const std::vector<LumbrookEvent>& events) {
    std::vector<std::string> actions;
    for (const LumbrookEvent& event : events) actions.push_back(event.action);
    return actions;
  }
  int LogCount(const std::string& text) const {
    int n = 0;
    for (const auto& entry : log.Entries())
      if (entry.line.find(text) != std::string::npos) ++n;
    return n;
  }

  int offsetSeconds = 8 * 3600;
  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::RecordingNativeTransport native;
  engine::HttpTestServer server{host.Root()};
};
