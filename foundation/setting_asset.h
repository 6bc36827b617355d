#pragma once
// The game's build-time settings: identity, language, deployment target, resource server,
// feature switches, the debug tap sequence and the publication notice texts. Every value here is
// a default that the packaged "SettingAsset" (and "settingasset.json") overrides by field name.

#include <string>
#include <vector>

#include "foundation/command_pos.h"
#include "foundation/system_language.h"

enum class DeployTargetEnum : int { Oppo = 0, WebHtml = 1, Vivo = 2, Ostrel = 3, Wechat = 4, InstantGame = 5 };

// Per-platform channel data.
struct H5ChannelAds {
  std::string channelNameRemark;
  DeployTargetEnum channelType = DeployTargetEnum::Oppo;
  std::string appID;
  std::string appSecret;  // authored in the asset; never logged
  std::vector<std::string> ads;
  bool IsKeepDataUnityWebFile = false;
  bool IsKeepCodeUnityWebFile = false;

  template <class V>
  void VisitFields(V& v) {
    v("channelNameRemark", channelNameRemark);
    v("channelType", channelType);
    v("appID", appID);
    v("appSecret", appSecret);
    v("ads", ads);
    v("IsKeepDataUnityWebFile", IsKeepDataUnityWebFile);
    v("IsKeepCodeUnityWebFile", IsKeepCodeUnityWebFile);
  }
};

struct keyValuePair {
  std::string key;
  std::string value;

  bool operator==(const keyValuePair&) const = default;
  template <class V>
  void VisitFields(V& v) {
    v("key", key);
    v("value", value);
  }
};

// Kept so that older assets that carry it still read.
struct SoundBaseInfo {
  template <class V>
  void VisitFields(V&) {}
};

class SettingAsset {
 public:
  enum class WebResLoadFrom : int { LocalStreamingAssets = 0, LocalServer = 1, CDNServer = 2 };

  SystemLanguage Language = SystemLanguage::English;
  bool isSingleGameApp = false;
  bool isLoadFromAssetBundle = false;
  std::string GameName = "GameTemplate";
  std::string MainAppName = "com.mossfold.game";
  bool isUseProductionServerInDebug = false;
  std::vector<std::string> nativeInstallGame;
  bool IsNeedHotFix = true;
  bool IsRealtimeHotFix = false;
  bool IsStaging = true;
  bool IsEducationalApp = false;
  bool IsUsingServer = false;
  bool IsClearCache = false;
  std::vector<keyValuePair> PromoteGames;
  bool IsLogEnabled = false;
  std::vector<CommandPosEnum> CommandPostions;
  bool IsParentControlEnable = false;
  bool showHealthNotice = false;
  bool showOstrelGameCode = false;
  std::string code1 = "新广出审[2000]0000号";
  std::string code2 = "ISBN 999-9-999-99999-9";
  std::string code3 = "著作权人：Mossfold 工作室";
  std::string code4 = "出版服务单位：Mossfold 出版服务有限公司";
  std::string code5 = "网文[0000]0000-000号";
  std::string code6 = "游戏备案号：0000000000";
  std::string code7 = "0000000000";
  WebResLoadFrom ResLoadFrom = WebResLoadFrom::LocalServer;
  std::string LocalBaseUrl = "http://192.168.1.10:8080";
  std::string CDNBaseUrl = "https://cdn.mossfold.example";
  std::string InstantGameCDN;
  std::string RootFolder;
  std::string BuildTime;
  DeployTargetEnum DeployTarget = DeployTargetEnum::Oppo;
  std::vector<H5ChannelAds> channels;
  std::string channelName = "APP_STORE";
  std::string appID = "APP_STORE";

  // The channel entry of DeployTarget; null (logged) when there is none.
  const H5ChannelAds* GetCurrent() const;
  std::string GetBaseUrl() const;
  // The host that reachability is tested against, by ResLoadFrom.
  std::string PingUrl() const;
  // Filing number, holder line and book number; then approval number, publishing-service line and
  // licence number.
  std::string GetCopyRightString() const;

  template <class V>
  void VisitFields(V& v) {
    v("Language", Language);
    v("isSingleGameApp", isSingleGameApp);
    v("isLoadFromAssetBundle", isLoadFromAssetBundle);
    v("GameName", GameName);
    v("MainAppName", MainAppName);
    v("isUseProductionServerInDebug", isUseProductionServerInDebug);
    v("nativeInstallGame", nativeInstallGame);
    v("IsNeedHotFix", IsNeedHotFix);
    v("IsRealtimeHotFix", IsRealtimeHotFix);
    v("IsStaging", IsStaging);
    v("IsEducationalApp", IsEducationalApp);
    v("IsUsingServer", IsUsingServer);
    v("IsClearCache", IsClearCache);
    v("PromoteGames", PromoteGames);
    v("IsLogEnabled", IsLogEnabled);
    v("CommandPostions", CommandPostions);
    v("IsParentControlEnable", IsParentControlEnable);
    v("showHealthNotice", showHealthNotice);
    v("showOstrelGameCode", showOstrelGameCode);
    v("code1", code1);
    v("code2", code2);
    v("code3", code3);
    v("code4", code4);
    v("code5", code5);
    v("code6", code6);
    v("code7", code7);
    v("ResLoadFrom", ResLoadFrom);
    v("LocalBaseUrl", LocalBaseUrl);
    v("CDNBaseUrl", CDNBaseUrl);
    v("InstantGameCDN", InstantGameCDN);
    v("RootFolder", RootFolder);
    v("BuildTime", BuildTime);
    v("DeployTarget", DeployTarget);
    v("channels", channels);
    v("channelName", channelName);
    v("appID", appID);
  }
};
