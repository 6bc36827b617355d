#pragma once
// The analytics client's settings: the service's addresses, the application id and key of the
// store channel, the log switch, the queue and the timings of batches, resends and time-outs.
// Loaded from the built-in resource "LumbrookSetting"; the hosts, ids and keys are supplied with
// the build (never kept in the repository) or set at start-up.

#include <memory>
#include <string>

class LumbrookSettingAsset {
 public:
  static constexpr const char* kResourceName = "LumbrookSetting";

  std::string appID;
  // A secret: mixed into every "sign" header, never sent or logged.
  std::string appKey;
  // The tracking endpoint, whose path ends in "/v1/track/"; empty: no host is set.
  std::string lumBrookUrlPrefix;
  std::string lumBrookUrl;
  // The attribution endpoint, whose path ends in "/installs.do/magic/".
  std::string domesticActiveUrl;
  bool overrideSendDomesticActiveUser = false;
  bool trackDeviceInfo = false;
  bool logEnable = true;
  int maxCacheEventCount = 50;
  bool useSdk = false;
  std::string facebookId;
  std::string androidAdjustId;
  std::string otherAdjustId;
  float sendGapTime = 2.0f;
  float noNetworkSaveGapTime = 1.0f;
  int noNetworkPerFrameSendCount = 5;
  int resendNum = 2;
  int timeOut = 40;

  // The resource, read on first use; when it is missing the error is logged once and the
  // constructor's defaults serve (no host, so nothing is ever sent).
  static LumbrookSettingAsset& Instance();
  // Replaces the instance; none makes the next read load the resource again (tests, start-up).
  static void SetInstance(std::unique_ptr<LumbrookSettingAsset> instance);

  // The post address: the prefix followed directly by the application id (kept in lumBrookUrl).
  const std::string& LumbrookUrl();

  template <class V>
  void VisitFields(V& v) {
    v("appID", appID);
    v("appKey", appKey);
    v("lumBrookUrlPrefix", lumBrookUrlPrefix);
    v("lumBrookUrl", lumBrookUrl);
    v("domesticActiveUrl", domesticActiveUrl);
    v("overrideSendDomesticActiveUser", overrideSendDomesticActiveUser);
    v("trackDeviceInfo", trackDeviceInfo);
    v("logEnable", logEnable);
    v("maxCacheEventCount", maxCacheEventCount);
    v("useSdk", useSdk);
    v("facebookId", facebookId);
    v("androidAdjustId", androidAdjustId);
    v("otherAdjustId", otherAdjustId);
    v("sendGapTime", sendGapTime);
    v("noNetworkSaveGapTime", noNetworkSaveGapTime);
    v("noNetworkPerFrameSendCount", noNetworkPerFrameSendCount);
    v("resendNum", resendNum);
    v("timeOut", timeOut);
  }
};
