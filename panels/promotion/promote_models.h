#pragma once
// The cross-promotion service's wire records (requests, replies, report records), the records the
// client keeps (interstitials, the more-games page data) and the display models it hands to the
// user interface. Wire records read leniently: unknown keys are ignored, a missing number reads
// as 0, a missing text as empty, a missing array as empty and a missing object as its defaults.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ref.h"

namespace engine {
class Texture2D;
}

namespace MoreGame {

struct MoreGameEntryDataRequestModel {
  std::string channel, appId, language;
  std::string ToJson() const;
};

struct MoreGameEntryData {
  std::string markType;
  int roundAngle = 0;
  std::string highIconUrl, lowIconUrl, appLaunchUrl, appName;
};

struct MoreGameEntryDataList {
  std::vector<MoreGameEntryData> appInfo;
};

struct MoreGameEntryDataResponseModel {
  int act = 0;
  MoreGameEntryDataList data;
  // False for a text that is not a JSON object.
  static bool Read(const std::string& text, MoreGameEntryDataResponseModel& out);
};

struct InterstitialRequestModel {
  std::string appId, channel, deviceType, landOrPort, language, udid, launchTime;
  std::vector<std::string> installList;
  std::string ToJson() const;
};

struct PicMaterialModel {
  std::string pic;
};

struct VidMaterialModel {
  std::string vid, name, pic, desc;
};

struct InterstitialDataModel {
  std::string appLink, appName, appId;
  PicMaterialModel materialsPic;
  VidMaterialModel materialsVid;
  bool hasPic = false;
  bool hasVid = false;
  bool isRecycled = false;
  int triedCount = 0;
  bool willDrop = false;
  std::string materialType;
  std::string icon, linkType, appLaunchUrl;
  float videoJumpDelay = 0.0f;
  bool isVideoSkip = false;
};

// The show and click record of the promotion-report endpoint, fields in their wire order.
struct ReportRequestModel {
  std::string udid, appId, promoteAppId, deviceType, channel, version, actionType, adSource, adShowType,
      entranceSource, pictureId, videoName, videoId, pictureName, adLocation, localTime, localTimeZone;
  std::string ToJson() const;
};

struct MoreGameBaseItem {
  std::string desc, appName, icon, banPic, launchUrl, link, appId, isNew, linkType;
};
struct TableItem : MoreGameBaseItem {};
struct BannerItem : MoreGameBaseItem {};

struct MoreGameDataModel {
  bool ifMoreGameOpen = false;
  int bannerRolliInterval = 0;
  int jumpOutTime = 0;
  std::vector<BannerItem> appBannerData;
  std::vector<TableItem> appTableData;
};

// What a button, a banner or a row shows.
struct DisplayModel {
  std::string desc;
  engine::Ref<engine::Texture2D> icon;
  std::string iconUrl;
  engine::Ref<engine::Texture2D> banner;
  engine::Ref<engine::Texture2D> interstitial;
  std::string textureId, launchUrl, link, appName, packageName, buttonText;
  bool isNew = false;
  std::string markType;
  int roundAngle = 0;
};

// What an interstitial panel shows.
struct DisplayInterstitialModel {
  std::string videoUrl;
  float duration = 0.0f;
  float videoSkipDelay = 0.0f;
  std::string gameIconUrl, gameName, gameDesc;
  bool isShowSkip = false;
  std::string bgUrl, appLink, packageName, pictureId, pictureName, videoName, videoId;
};

// The last "/"-separated segment of a URL (the whole text without one).
std::string LastSegment(const std::string& url);

}  // namespace MoreGame
