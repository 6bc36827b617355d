/*
 * Routes the pages' requests to hosts that other layers install, with a built-in host standing in
 * until then. Analytics takes another path: each parameter is turned into text and handed to
 * SandboxAnalytics, whose tracker InstallAnalytics fills when it is empty. Asset delivery events
 * are converted in the same way and join that route.
 */
#include "flow/pages/platform_hooks.h"

#include <cstdint>
#include <type_traits>
#include <variant>

#include "assets/addressable_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "foundation/invariant.h"
#include "state/sandbox_analytics.h"
#include "flow/launcher/launch_scene_script.h"
#include "flow/launcher/unity_game_launcher.h"

namespace {

// Picks the installed host or a default one. The fallback is a static inside a template, so each
// host type has its own, built on first use.
template <class H>
H& Installed(H* installed) {
  static H fallback;
  return installed ? *installed : fallback;
}

// Plain pointers without ownership: an installed host must outlive its use here, and setting null
// brings the default host back.
PlatformServices::Host* s_platform = nullptr;
DebugButtons::Host* s_debug = nullptr;
GameSettingManager::Host* s_settings = nullptr;
GameLauncherLink::Host* s_launcher = nullptr;

}  // namespace

void PlatformServices::SetHost(Host* host) { s_platform = host; }
PlatformServices::Host& PlatformServices::host() { return Installed(s_platform); }

void PlatformServices::ShowInterstitial(int source) {
  // ShowInterstitial takes no source and works with the current one, so the source has to be set
  // first.
  host().SetInterstitialSource(source);
  host().ShowInterstitial();
}

void PlatformServices::Track(const std::string& eventName, const std::vector<std::any>& parameters) {
  std::vector<std::string> values;
  values.reserve(parameters.size());
  for (const std::any& parameter : parameters) values.push_back(AnalyticsText(parameter));
  Sandbox::SandboxAnalytics::Track(eventName, values);
}

// any_cast matches the exact stored type and converts nothing, so each accepted type needs its own
// line. A string literal arrives as const char*, and an unsigned number would match none of them
// and give an empty text.
std::string PlatformServices::AnalyticsText(const std::any& parameter) {
  if (const auto* text = std::any_cast<std::string>(&parameter)) return *text;
  // A null C string becomes an empty text, because building a std::string from null is undefined.
  if (const auto* text = std::any_cast<const char*>(&parameter)) return *text ? *text : "";
  if (const auto* number = std::any_cast<int>(&parameter)) return std::to_string(*number);
  if (const auto* number = std::any_cast<int64_t>(&parameter)) return std::to_string(*number);
  if (const auto* number = std::any_cast<float>(&parameter)) return Invariant::FormatSingle(*number);
  if (const auto* number = std::any_cast<double>(&parameter)) return Invariant::FormatDouble(*number);
  if (const auto* flag = std::any_cast<bool>(&parameter)) return Invariant::FormatBool(*flag);
  const engine::GameObject* object = nullptr;
  if (const auto* ref = std::any_cast<engine::Ref<engine::GameObject>>(&parameter)) object = ref->Get();
  if (const auto* raw = std::any_cast<engine::GameObject*>(&parameter)) object = *raw;
  // An object named Door gives "Door (GameObject)". A reference whose object is gone leaves the
  // pointer null and falls through to the empty text.
  if (object != nullptr) return object->Name() + " (GameObject)";
  // An object gone by the time of the event, or a kind no event sends.
  return "";
}

void PlatformServices::InstallAnalytics() {
  // A tracker that is already set is kept; the logging one only fills an empty place.
  if (!Sandbox::SandboxAnalytics::HasTracker()) {
    Sandbox::SandboxAnalytics::SetTracker([](const std::string& eventName, const std::vector<std::string>& values) {
      std::string line = eventName;
      // Event "open" with values "a" and "b" becomes "open a,b"; with no values the line is the
      // event name alone.
      for (size_t i = 0; i < values.size(); ++i) line += (i == 0 ? " " : ",") + values[i];
      engine::Log::Message("Analytics", line);
    });
  }
  using OSTREL::Addressable::AddressableHelper;
  // Set on each call, whoever supplied the tracker. It goes through SandboxAnalytics::Track, so
  // these events reach the tracker in force when they are sent.
  AddressableHelper::SetTrack([](const std::string& eventName, const std::vector<AddressableHelper::TrackValue>& values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const AddressableHelper::TrackValue& value : values)
      texts.push_back(std::visit(
          [](const auto& v) -> std::string {
            // The choice must be made at compile time, since std::to_string has no overload for a
            // string and an ordinary if would not compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
              return v;
            else
              return std::to_string(v);
          },
          value));
    Sandbox::SandboxAnalytics::Track(eventName, texts);
  });
}

void GameSettingManager::SetHost(Host* host) { s_settings = host; }
GameSettingManager::Host& GameSettingManager::host() { return Installed(s_settings); }

void DebugButtons::SetHost(Host* host) { s_debug = host; }
void DebugButtons::AddButton(const std::string& text, engine::Color color, std::function<void()> action) {
  Installed(s_debug).AddButton(text, color, std::move(action));
}
void DebugButtons::Show() { Installed(s_debug).Show(); }

void GameLauncherLink::SetHost(Host* host) { s_launcher = host; }
GameLauncherLink::Host& GameLauncherLink::host() { return Installed(s_launcher); }

// Unlike the other default hosts, this one acts. The number is cast unchecked, so callers must
// pass a value of EErrorCode.
void GameLauncherLink::Host::OnError(int code, std::function<void()> retry) {
  UnityGameLauncher::OnError(static_cast<UnityGameLauncher::EErrorCode>(code), std::move(retry));
}

ILaunchSceneScript* GameLauncherLink::Host::FindLaunchSceneScript() {
  return engine::Object::FindObjectOfType<LaunchSceneScript>();
}
