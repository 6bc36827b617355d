#include "flow/pages/platform_hooks.h"

#include "engine/core/object.h"
#include "flow/launcher/launch_scene_script.h"
#include "flow/launcher/unity_game_launcher.h"

namespace {

template <class H>
H& Installed(H* installed) {
  static H fallback;
  return installed ? *installed : fallback;
}

PlatformServices::Host* s_platform = nullptr;
DebugButtons::Host* s_debug = nullptr;
GameSettingManager::Host* s_settings = nullptr;
GameLauncherLink::Host* s_launcher = nullptr;

}  // namespace

void PlatformServices::SetHost(Host* host) { s_platform = host; }
PlatformServices::Host& PlatformServices::host() { return Installed(s_platform); }

void PlatformServices::ShowInterstitial(int source) {
  host().SetInterstitialSource(source);
  host().ShowInterstitial();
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

void GameLauncherLink::Host::OnError(int code, std::function<void()> retry) {
  UnityGameLauncher::OnError(static_cast<UnityGameLauncher::EErrorCode>(code), std::move(retry));
}

ILaunchSceneScript* GameLauncherLink::Host::FindLaunchSceneScript() {
  return engine::Object::FindObjectOfType<LaunchSceneScript>();
}
