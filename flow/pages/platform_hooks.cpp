#include "flow/pages/platform_hooks.h"

namespace {

template <class H>
H& Installed(H* installed) {
  static H fallback;
  return installed ? *installed : fallback;
}

QVNative::Host* s_native = nullptr;
PlatformServices::Host* s_platform = nullptr;
DebugButtons::Host* s_debug = nullptr;
UnityGameLauncher::Host* s_launcher = nullptr;

}  // namespace

void QVNative::SetHost(Host* host) { s_native = host; }
QVNative::Host& QVNative::host() { return Installed(s_native); }

void PlatformServices::SetHost(Host* host) { s_platform = host; }
PlatformServices::Host& PlatformServices::host() { return Installed(s_platform); }

void DebugButtons::SetHost(Host* host) { s_debug = host; }
void DebugButtons::AddButton(const std::string& text, engine::Color color, std::function<void()> action) {
  Installed(s_debug).AddButton(text, color, std::move(action));
}
void DebugButtons::Show() { Installed(s_debug).Show(); }

void UnityGameLauncher::SetHost(Host* host) { s_launcher = host; }
UnityGameLauncher::Host& UnityGameLauncher::host() { return Installed(s_launcher); }
