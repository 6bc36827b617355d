/*
 * Converts between the promotion service's JSON and the plain records of the header. Requests and
 * report records are written key by key into an ordered JSON object and dumped as one line of
 * text. The icon-list reply is read in the other direction through Text and Int, which turn an
 * absent or wrongly typed value into an empty text or 0 instead of throwing.
 */
#include "panels/promotion/promote_models.h"

namespace MoreGame {

namespace {

using Json = nlohmann::ordered_json;

std::string Text(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Takes fractional numbers too and cuts them: 12.7 reads as 12. A number sent as text, such as
// "12", reads as 0.
int Int(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<int>() : 0;
}

}  // namespace

std::string MoreGameEntryDataRequestModel::ToJson() const {
  Json j;
  j["channel"] = channel;
  j["appId"] = appId;
  j["language"] = language;
  return j.dump();
}

// On false, `out` keeps its old content. A JSON object without a usable "data" or "appInfo" still
// counts as read and gives an empty list.
bool MoreGameEntryDataResponseModel::Read(const std::string& text, MoreGameEntryDataResponseModel& out) {
  // With exceptions turned off, malformed text gives a discarded value, which fails the object
  // check below.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return false;
  out = {};
  out.act = Int(j, "act");
  auto data = j.find("data");
  if (data == j.end() || !data->is_object()) return true;
  auto list = data->find("appInfo");
  if (list == data->end() || !list->is_array()) return true;
  for (const nlohmann::json& item : *list) {
    if (!item.is_object()) continue;
    MoreGameEntryData entry;
    entry.markType = Text(item, "markType");
    entry.roundAngle = Int(item, "roundAngle");
    entry.highIconUrl = Text(item, "highIconUrl");
    entry.lowIconUrl = Text(item, "lowIconUrl");
    entry.appLaunchUrl = Text(item, "appLaunchUrl");
    entry.appName = Text(item, "appName");
    out.data.appInfo.push_back(std::move(entry));
  }
  return true;
}

std::string InterstitialRequestModel::ToJson() const {
  Json j;
  j["appId"] = appId;
  j["channel"] = channel;
  j["deviceType"] = deviceType;
  j["landOrPort"] = landOrPort;
  j["language"] = language;
  j["udid"] = udid;
  j["launchTime"] = launchTime;
  j["installList"] = installList;
  return j.dump();
}

std::string ReportRequestModel::ToJson() const {
  Json j;
  j["udid"] = udid;
  j["appId"] = appId;
  j["promoteAppId"] = promoteAppId;
  j["deviceType"] = deviceType;
  j["channel"] = channel;
  j["version"] = version;
  j["actionType"] = actionType;
  j["adSource"] = adSource;
  j["adShowType"] = adShowType;
  j["entranceSource"] = entranceSource;
  j["pictureId"] = pictureId;
  j["videoName"] = videoName;
  j["videoId"] = videoId;
  j["pictureName"] = pictureName;
  j["adLocation"] = adLocation;
  j["localTime"] = localTime;
  j["localTimeZone"] = localTimeZone;
  return j.dump();
}

// "a/b/c.png" gives "c.png", and a URL ending in "/" gives an empty text.
std::string LastSegment(const std::string& url) {
  size_t slash = url.rfind('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace MoreGame
