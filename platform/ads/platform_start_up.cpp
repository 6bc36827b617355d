#include "platform/ads/platform_start_up.h"

#include <cstdlib>
#include <memory>

#include "engine/native/desktop_native_host.h"
#include "flow/launcher/qv_native.h"
#include "foundation/setting_reader.h"
#include "pets/pet_services.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/advert_stand_in.h"
#include "platform/ads/yq_source.h"
#include "platform/analytics/init_yq.h"
#include "platform/analytics/lumbrook_setting_asset.h"
#include "platform/analytics/yq_utils.h"

namespace {

// An unset or empty variable leaves the target as it was, so a value already in the settings
// survives.
void ReadEnvironment(const char* name, std::string& into) {
  if (const char* value = std::getenv(name); value && *value) into = value;
}

}  // namespace

void PlatformStartUp::ReadSettings() {
  LumbrookSettingAsset& settings = LumbrookSettingAsset::Instance();
  ReadEnvironment("MOSSFOLD_LUMBROOK_URL_PREFIX", settings.lumBrookUrlPrefix);
  ReadEnvironment("MOSSFOLD_LUMBROOK_ACTIVE_URL", settings.domesticActiveUrl);
  // The client's lines follow the build's log switch, which a release build has off.
  const SettingAsset* game = SettingReader::ScriptableObject();
  // Without a settings asset the client's log stays off.
  settings.logEnable = game && game->IsLogEnabled;
  for (const char* channel : {"APP_STORE", "GOOGLE_PLAY"}) {
    InitYQ::ChannelKeys& keys = InitYQ::channelKeys[channel];
    // For "APP_STORE" the name read is MOSSFOLD_LUMBROOK_APP_ID_APP_STORE. The temporary string
    // lives until the call returns, which keeps its c_str valid.
    ReadEnvironment(("MOSSFOLD_LUMBROOK_APP_ID_" + std::string(channel)).c_str(), keys.appID);
    ReadEnvironment(("MOSSFOLD_LUMBROOK_APP_KEY_" + std::string(channel)).c_str(), keys.appKey);
  }
  ReadEnvironment("MOSSFOLD_REGION_CHECK_URL", YQUtils::regionServiceBase);
}

void PlatformStartUp::Run() {
  ReadSettings();
  if (std::shared_ptr<AdvertStandIn> standIn = AdvertStandIn::FromEnvironment()) {
    if (auto* desktop = dynamic_cast<engine::DesktopNativeHost*>(&QVNative::transport()))
      desktop->SetAdvertProvider(standIn);
  }
  PlatformServices::SetHost(&PlatformHost::Installed());
  // The pets report the total play time with their hatching and growing up.
  PetServices::totalPlayTime = [] {
    // Looked up on each call, with 0 reported while there is no instance.
    YQUtils* utils = YQUtils::Instance();
    return utils ? utils->TotalPlayTime() : 0.0f;
  };
  InitYQ::Initialize();
}

PlatformHost& PlatformHost::Installed() {
  // Built on the first call and kept until the program ends, so the pointer handed over in Run
  // stays valid.
  static PlatformHost host;
  return host;
}

void PlatformHost::StartupAdManager() {
  if (AdManager* ads = AdManager::Instance()) ads->Startup();
}

void PlatformHost::StartPage(const std::string& currentPage, const std::string& lastPage) {
  if (YQUtils* utils = YQUtils::Instance()) utils->StartPage(currentPage, lastPage);
}

void PlatformHost::StartCheckMainlandIP4GooglePlay() {
  if (YQUtils* utils = YQUtils::Instance()) utils->StartCheckMainlandIP4GooglePlay();
}

void PlatformHost::SetInterstitialSource(int source) {
  // The cast checks no range: callers must pass the number of an EInterstitialSource value.
  YQSource::interstitialSource = static_cast<EInterstitialSource>(source);
}

void PlatformHost::ShowInterstitial() {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
}

void PlatformHost::SettleTotalPlayTime() {
  if (YQUtils* utils = YQUtils::Instance()) utils->SettleTotalPlayTime();
}
