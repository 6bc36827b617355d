/*
 * Answers what time it is, from the device clock or from a time server. After a scene load
 * InitLoader settles the on/off switch and starts FetchNow, which turns the server's answer into
 * the server time at real time 0 of this run. Now and UtcNow then add the real time elapsed since
 * start-up to it, without another request. While the switch is off or no fetch has succeeded, both
 * fall back to the device clock.
 */
#include "foundation/time_setting_asset.h"

#include <cmath>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "engine/net/web_request.h"
#include "foundation/coroutine_manager.h"
#include "foundation/invariant.h"
#include "foundation/runtime_debug.h"

using OSTREL::Time::DateTime;
using OSTREL::Time::LocalDateTime;
using OSTREL::Time::UtcDateTime;

namespace {

constexpr const char* kTag = "TimeSettingAsset";

bool IsEditor() {
  engine::RuntimePlatform p = engine::Application::Platform();
  return p == engine::RuntimePlatform::OSXEditor || p == engine::RuntimePlatform::WindowsEditor ||
         p == engine::RuntimePlatform::LinuxEditor;
}

UtcDateTime DeviceUtcNow() { return DateTime::FromSeconds(engine::Time::WallClockSeconds()); }

// Rounds to the nearest microsecond, since a plain cast would cut the fraction and could land one
// too low.
std::chrono::microseconds RealSinceStartup() {
  return std::chrono::microseconds(
      static_cast<int64_t>(std::llround(engine::Time::RealtimeSinceStartup() * 1e6)));
}

std::string Trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r\n");
  // Text made only of blanks has no first character to cut from and becomes empty, which then
  // fails to parse as a number.
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

void TimeSettingAsset::RegisterRunOnLoad() {
  engine::SceneManager::RegisterRunOnLoad(engine::RunOnLoad::AfterSceneLoad, [] { InitLoader(); });
}

void TimeSettingAsset::InitLoader() {
  TimeSettingAsset& asset = Instance();
  // In a running player the saved choice wins over the asset's value, and without one the asset's
  // value is saved as the starting choice. The editor skips this and uses the asset as it is set.
  if (engine::Application::IsPlaying() && !IsEditor()) {
    if (engine::Prefs::HasKey(_ENABLE_SERVER_TIME)) {
      asset.enableServerTime = EnableServerTime();
    } else {
      SetEnableServerTime(asset.enableServerTime);
    }
  }
  // Fetched whether or not the server time is on, so that switching it on later has a time.
  CoroutineManager::Instance()->DoAction(asset.FetchNow());
  // The handler ignores the bool it is given and flips the current state.
  RuntimeDebug::CreateRuntimeCommand(kValidatorName, asset.commands,
                                     [](bool) { Instance().ToggleServerTime(); });
}

engine::Routine TimeSettingAsset::FetchNow() {
  // Cleared first, so that readings during a new fetch, or after one that failed, use the device
  // clock.
  _isFetchedServerTime = false;
  double t0 = engine::Time::RealtimeSinceStartup();
  auto request = std::make_shared<engine::WebRequest>(url);
  request->Send();
  // Delivering finished exchanges here keeps the wait independent of who else polls. The wait is
  // a named local: this compiler destroys a capturing lambda in a temporary co_await operand twice.
  engine::WaitUntil answered{[request] {
    engine::HttpClient::Default().Poll();
    return request->IsDone();
  }};
  co_await answered;
  double t1 = engine::Time::RealtimeSinceStartup();
  if (request->GetResult() != engine::WebRequest::Result::Success) {
    engine::Log::Error("TIME_SYNC_FAILED:" + request->Error());
    co_return;
  }
  std::optional<double> seconds = Invariant::TryParseDouble(Trim(request->Body()));
  if (!seconds) {
    engine::Log::Error(engine::Tagged(kTag, "TIME_SYNC_FAILED:the answer is not a number of seconds"));
    co_return;
  }
  // The whole round trip is added to the answer. With an answer of 1000, t0 = 5 and t1 = 7 this is
  // 1002, while the start below is 1000 - 5 = 995; at real time 7 UtcNow gives 995 + 7, the same
  // 1002.
  _serverUtcTime = DateTime::FromSeconds(*seconds + (t1 - t0));
  _serverLocalTime = DateTime::ToLocal(*_serverUtcTime);
  // The server time at real time 0 of this run: the answer less the real time its request left at.
  gameStartUtcTime = DateTime::FromSeconds(*seconds - t0);
  gameStartLocalTime = DateTime::ToLocal(*gameStartUtcTime);
  // Set last, because Now and UtcNow read the optional start times without checking them once this
  // is true.
  _isFetchedServerTime = true;
}

LocalDateTime TimeSettingAsset::Now() const {
  if (!enableServerTime || !_isFetchedServerTime) return DateTime::ToLocal(DeviceUtcNow());
  return *gameStartLocalTime + RealSinceStartup();
}

UtcDateTime TimeSettingAsset::UtcNow() const {
  if (!enableServerTime || !_isFetchedServerTime) return DeviceUtcNow();
  return *gameStartUtcTime + RealSinceStartup();
}

// A missing key reads as 0, so the server time counts as off until a 1 has been saved.
bool TimeSettingAsset::EnableServerTime() { return engine::Prefs::GetInt(_ENABLE_SERVER_TIME, 0) == 1; }

// Writes the saved value only; the asset's own enableServerTime, which Now and UtcNow read, is not
// changed here.
void TimeSettingAsset::SetEnableServerTime(bool enable) {
  engine::Prefs::SetInt(_ENABLE_SERVER_TIME, enable ? 1 : 0);
}

LocalDateTime TimeSettingAsset::ParseToLocalTime(double seconds) {
  return DateTime::ToLocal(DateTime::FromSeconds(seconds));
}

UtcDateTime TimeSettingAsset::ParseToUtcTime(double seconds) { return DateTime::FromSeconds(seconds); }
