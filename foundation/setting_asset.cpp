/*
 * Derives the values that depend on several settings at once, with ResLoadFrom and DeployTarget
 * steering the choice. Nothing is cached, so a changed field counts from the next call.
 */
#include "foundation/setting_asset.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/foundation_host.h"

namespace {

// Reachability hosts of the three resource sources; fixed, not taken from the URL fields.
constexpr const char* kLoopbackHost = "127.0.0.1";
constexpr const char* kDevelopmentServerHost = "192.168.1.10";
constexpr const char* kContentDeliveryHost = "cdn.mossfold.example";

}  // namespace

const H5ChannelAds* SettingAsset::GetCurrent() const {
  // The first entry wins when two share a channelType. The result points into channels, so
  // changing that vector can leave it dangling.
  for (const H5ChannelAds& channel : channels)
    if (channel.channelType == DeployTarget) return &channel;
  engine::Log::Error("No channel info set for current deploy target");
  return nullptr;
}

std::string SettingAsset::GetBaseUrl() const {
  switch (ResLoadFrom) {
    case WebResLoadFrom::LocalStreamingAssets:
      return "file:///" + FoundationHost::DataPath() +
             (DeployTarget == DeployTargetEnum::InstantGame ? "/../CustomCloudAssets/" : "/");
    case WebResLoadFrom::CDNServer:
      // RootFolder and BuildTime play no part for this target.
      if (DeployTarget == DeployTargetEnum::InstantGame) return InstantGameCDN + "/CUS%252F";
      return CDNBaseUrl + "/" + RootFolder + "/" + BuildTime + "/";
    case WebResLoadFrom::LocalServer:
      break;
  }
  // LocalServer ends here, as does a number outside the enum. RootFolder "res" and BuildTime "7"
  // give LocalBaseUrl plus "/res/7/".
  return LocalBaseUrl + "/" + RootFolder + "/" + BuildTime + "/";
}

std::string SettingAsset::PingUrl() const {
  switch (ResLoadFrom) {
    case WebResLoadFrom::LocalStreamingAssets:
      return kLoopbackHost;
    case WebResLoadFrom::LocalServer:
      return kDevelopmentServerHost;
    case WebResLoadFrom::CDNServer:
      return kContentDeliveryHost;
  }
  return "";
}

std::string SettingAsset::GetCopyRightString() const {
  return fmt::format("{0} {1} {2}\n{3} {4} {5}", code6, code3, code2, code1, code4, code5);
}
