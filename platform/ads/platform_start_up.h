#pragma once
// Installs the platform layer into the game at start-up: the analytics settings from the build's
// settings and the environment, the desktop advert stand-in when its setting is given, the
// platform host of the pages (advert rules, play time, the region check), and the analytics
// set-up, which fills the game's one analytics route with the client.
//
// Settings read from the environment of a desktop run (never logged):
//   MOSSFOLD_LUMBROOK_URL_PREFIX    the tracking endpoint, ending in "/v1/track/"
//   MOSSFOLD_LUMBROOK_ACTIVE_URL    the attribution endpoint, ending in "/installs.do/magic/"
//   MOSSFOLD_LUMBROOK_APP_ID_<CHANNEL>, MOSSFOLD_LUMBROOK_APP_KEY_<CHANNEL>
//                                   the id and key of "APP_STORE" and "GOOGLE_PLAY"
//   MOSSFOLD_REGION_CHECK_URL       the region service's address before its "/cn"
//   MOSSFOLD_ADVERT_READY_SECONDS, MOSSFOLD_ADVERT_SHOW_SECONDS   the advert stand-in

#include "flow/pages/platform_hooks.h"

class PlatformStartUp {
 public:
  static void Run();
  // Reads the settings named above into the analytics settings, the channel keys and the region
  // service (also for tests).
  static void ReadSettings();
};

// What the pages ask of the platform layer.
class PlatformHost : public PlatformServices::Host {
 public:
  static PlatformHost& Installed();

  void StartupAdManager() override;
  void StartPage(const std::string& currentPage, const std::string& lastPage) override;
  void StartCheckMainlandIP4GooglePlay() override;
  void SetInterstitialSource(int source) override;
  void ShowInterstitial() override;
  void SettleTotalPlayTime() override;
};
