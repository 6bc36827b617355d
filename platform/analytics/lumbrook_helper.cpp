/*
 * Collects the game's events, stamps them and posts them as signed JSON. Track queues an event for
 * the batch that Update sends at intervals; TrackJust posts at once when the client is ready and
 * queues otherwise. Both ways end in DoSend, which starts Post. A post that finds no network gives
 * its JSON to BrokenNetworkLog, which later returns it through Resend. Sending stays closed until
 * Initialize has succeeded and the coroutine it starts has found a valid uid. Pauses, resumes and
 * a one-second tick add the session events.
 */
#include "platform/analytics/lumbrook_helper.h"

#include <cctype>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <regex>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/percent_encode.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/native/network_reachability.h"
#include "engine/render/texture_2d.h"
#include "engine/net/http_client.h"
#include "flow/launcher/qv_native.h"
#include "foundation/crypt_utils.h"
#include "foundation/invariant.h"
#include "platform/analytics/analytics_clock.h"
#include "platform/analytics/analytics_http.h"
#include "platform/analytics/broken_network_log.h"
#include "platform/analytics/lumbrook_setting_asset.h"

namespace {

LumbrookSettingAsset& Settings() { return LumbrookSettingAsset::Instance(); }

engine::NetworkReachability Reachability() { return engine::Network::InternetReachability(); }

const char* ReachabilityName(engine::NetworkReachability reachability) {
  switch (reachability) {
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
    default:
      return "NotReachable";
  }
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Blank text has no first character to keep, so it ends here; past this point the last one is
  // sure to exist.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Every compact member `"name":"value"` whose value is made only of characters `accept` takes
// (exactly `length` of them when given, else at least one) gets `value` in its place, already
// written as JSON text. A scan rather than a pattern: a full offline log is rewritten in one frame.
std::string ReplaceMemberValues(const std::string& json, std::string_view name, bool (*accept)(char),
                                std::optional<size_t> length, const std::string& value) {
  const std::string head = "\"" + std::string(name) + "\":\"";
  std::string result;
  size_t done = 0;
  for (size_t at = json.find(head); at != std::string::npos; at = json.find(head, at + 1)) {
    const size_t first = at + head.size();
    size_t end = first;
    while (end < json.size() && accept(json[end])) ++end;
    const size_t count = end - first;
    // A refused value leaves `done` where it is, so its text is copied unchanged with the next
    // piece or the tail.
    if (end >= json.size() || json[end] != '"' || count == 0 || (length && count != *length)) continue;
    // Copies what lies between the previous replacement and this one. `done` then moves past the
    // closing quote, because `value` brings its own quotes.
    result.append(json, done, at - done);
    result += "\"" + std::string(name) + "\":" + value;
    done = end + 1;
  }
  // Nothing matched, since a replacement leaves `done` above 0.
  if (done == 0) return json;
  result.append(json, done, std::string::npos);
  return result;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUidCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'; }

// Seconds as the engine's whole numbers: nearest, halves to even.
int64_t RoundHalfEven(double seconds) {
  // The rounding mode belongs to the whole thread, so it is put back afterwards. 2.5 gives 2 and
  // 3.5 gives 4.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(seconds);
  std::fesetround(mode);
  return static_cast<int64_t>(rounded);
}

}  // namespace

const char* AdsFailReasonName(AdsFailReason reason) {
  switch (reason) {
    case AdsFailReason::None:
      return "None";
    case AdsFailReason::NetworkNotReachable:
      return "NetworkNotReachable";
    case AdsFailReason::NotReady:
      return "NotReady";
    case AdsFailReason::UserCancel:
      return "UserCancel";
    case AdsFailReason::Timeout:
      return "Timeout";
    case AdsFailReason::Cooldown:
      return "Cooldown";
  }
  return "None";
}

// ---------------------------------------------------------------- lifecycle

void LumbrookHelper::Init() {
  firstOnApplicationPauseTime = AnalyticsClock::LocalNow();
  sessionStartTime = firstOnApplicationPauseTime;
  // Filled before the uid is logged below and before any event is tracked.
  _reuseYQMessage.Initialize();
  // The hooks keep `this`, and the log's object is made a child of this one.
  BrokenNetworkLog::Initialize(
      transform(), [this](const std::string& json) { Resend(json); }, [this] { return isYQReady; },
      {[this](const std::string& json) { return ReplaceConfVersion(json); },
       [this](const std::string& json) { return ReplaceDeviceID(json); }});
  isYQReady = false;
  // The uid line obeys the client's log switch like every other line.
  YQLog("==========> 供代码使用的UID:" + _reuseYQMessage.uid + " <==========");
  // The mark is saved before the events are tracked, so a run that ends early does not report the
  // installation twice. The client is not ready at this point, so TrackJust puts these events in
  // the queue.
  if (engine::Prefs::GetInt("_YQ_INSTALL", 0) == 0) {
    engine::Prefs::SetInt("_YQ_INSTALL", 1);
    engine::Prefs::Save();
    QVNative& native = QVNative::Instance();
    TrackJust("$install",
              {native.GetCompassBIStyleDeviceType(), native.GetDeviceOSFullname(), "0", AnalyticsClock::StandardZoneName()});
    if (Settings().trackDeviceInfo) TrackDeviceInfo();
    if (!Settings().overrideSendDomesticActiveUser) TrackDomesticActiveUser(native.GetChannelName());
  }
  ticking = true;
  tickTimer = 0.0f;
}

void LumbrookHelper::Dispose() { BrokenNetworkLog::SaveToLocalFile(); }

// The timing of a missing uid is static and would otherwise carry over to the next client.
void LumbrookHelper::ResetStatics() {
  emptyUIDElapsed = 0.0;
  emptyUIDStartedAt = -1.0;
  isEmptyUIDUser = false;
}

void LumbrookHelper::Update() {
  const float delta = engine::Time::UnscaledDeltaTime();
  if (ticking) {
    tickTimer += delta;
    // A long frame is caught up in whole seconds: 3.4 s on the timer gives three ticks and leaves
    // 0.4.
    while (tickTimer >= 1.0f) {
      tickTimer -= 1.0f;
      OnTickBySecond();
    }
  }
  // While a post is under way the batch timer stands still, so the next batch waits for it.
  if (isSending) return;
  costTime += delta;
  if (costTime >= Settings().sendGapTime) {
    costTime = 0.0f;
    TimeSend();
  }
}

// ---------------------------------------------------------------- readiness

void LumbrookHelper::Initialize(std::function<int(const std::string&)> getYQLevelMethod,
                                std::function<bool()> isReadyToSendYQMethod,
                                std::function<std::string()> getABTestConfVersionMethod) {
  LumbrookSettingAsset& settings = Settings();
  // The settings are checked before the client is marked initialized, so a refused call can be
  // repeated once they are filled in.
  if (settings.appID.empty()) {
    YQLogError("[Lumbrook]没有设置appID，不允许执行初始化");
    return;
  }
  if (settings.appKey.empty()) {
    YQLogError("[Lumbrook]没有设置appKey，不允许执行初始化");
    return;
  }
  // A build without the service's host: nothing could be delivered, so the client stays unready.
  if (Trim(settings.lumBrookUrlPrefix).empty()) {
    YQLogError("[Lumbrook]没有设置lumBrookUrlPrefix，不允许执行初始化");
    return;
  }
  // A second successful call would start another waiting coroutine, so the first call's hooks
  // stay.
  if (isInitialized) return;
  isInitialized = true;
  isReadyToSendYQ = std::move(isReadyToSendYQMethod);
  isYQReady = false;
  waitReadyToSendYQCoroutine = StartCoroutine(WaitReadyToSendYQ());
  getYQLevel = std::move(getYQLevelMethod);
  getABTestConfVersion = std::move(getABTestConfVersionMethod);
  if (!getYQLevel) YQLogError("[Lumbrook]请传入getYQLevelMethod");
}

engine::Routine LumbrookHelper::WaitReadyToSendYQ() {
  while (!CheckYQReady()) co_await engine::WaitForSecondsRealtime{1.0f};
  // The queued events get their final version before the flag lets Update send them.
  RefreshCachedYQ();
  isYQReady = true;
}

// A missing ready hook counts as ready. Initialization and a valid uid are still required.
bool LumbrookHelper::CheckYQReady() {
  if (isReadyToSendYQ && !isReadyToSendYQ()) return false;
  if (!isInitialized) return false;
  return IsUIDValid();
}

// A uid made only of zeros and dashes, such as "0000-0000", counts as missing; "00a0" is valid.
bool LumbrookHelper::IsUIDValid() {
  static const std::regex kZerosAndDashes("^[0-]+$|^[-0]+$");
  const std::string& uid = _reuseYQMessage.uid;
  return !uid.empty() && !std::regex_search(uid, kZerosAndDashes);
}

// Events queued before the version hook was supplied carry the base version, so the whole queue is
// stamped again. The message is initialized again before the first batch goes out.
void LumbrookHelper::RefreshCachedYQ() {
  YQLog("[Lumbrook]准备发送缓存YQ，YQ计数：" + std::to_string(_reuseDelayYQEvents.size()));
  _reuseYQMessage.Initialize();
  const std::string version = GetConfVersion();
  for (LumbrookEvent& event : _reuseDelayYQEvents) event.confVersion = version;
}

// Adds up the time without a valid uid, measured between calls rather than by a timer. With calls
// at 10, 25 and 45 seconds, the first starts the count, the second adds 15 s and the third brings
// it to 35 s. That is 0.58 minutes, above the limit of 0.5, so the run is given up.
void LumbrookHelper::CheckEmptyUIDTrigger() {
  if (isEmptyUIDUser || IsUIDValid()) return;
  const double now = engine::Time::RealtimeSinceStartup();
  if (emptyUIDStartedAt < 0.0) {
    emptyUIDStartedAt = now;
    YQLog("[Lumbrook]UID为空开始计时");
    return;
  }
  emptyUIDElapsed += now - emptyUIDStartedAt;
  // -1 means that no interval is open. If the uid turns out valid just below, it stays that way.
  emptyUIDStartedAt = -1.0;
  YQLog("[Lumbrook]UID为空计时：" + Invariant::FormatDouble(emptyUIDElapsed / 60.0));
  // Tries for the uid again before the elapsed time is judged.
  _reuseYQMessage.Initialize();
  if (IsUIDValid()) return;
  if (emptyUIDElapsed / 60.0 > 0.5) {
    YQLog("[Lumbrook]长时间获取不到UID，不再发送YQ");
    // Stays set until ResetStatics; from here on Track and TrackJust drop their events.
    isEmptyUIDUser = true;
    return;
  }
  emptyUIDStartedAt = now;
  YQLog("[Lumbrook]UID为空继续计时");
}

// ---------------------------------------------------------------- events

void LumbrookHelper::Track(const std::string& eventName, const std::vector<std::string>& values) {
  if (!IsLumbrookEnabled()) return;
  CheckEmptyUIDTrigger();
  if (isEmptyUIDUser) {
    YQLog("[Lumbrook]长时间获取不到UID，本轮游戏不再发送YQ");
    return;
  }
  // When the queue is full the new event is dropped and the older ones stay.
  if (static_cast<int>(_reuseDelayYQEvents.size()) < Settings().maxCacheEventCount) AddDelayEvent(eventName, values);
  if (!isYQReady) {
    YQLog("[Lumbrook]等待YQ准备好中，所有YQ会先缓存起来，当前缓存数量" + std::to_string(_reuseDelayYQEvents.size()));
  }
}

void LumbrookHelper::TrackJust(const std::string& eventName, const std::vector<std::string>& values) {
  if (!IsLumbrookEnabled()) return;
  CheckEmptyUIDTrigger();
  if (isEmptyUIDUser) {
    YQLog("[Lumbrook]长时间获取不到UID，本轮游戏不再发送YQ");
    return;
  }
  if (isYQReady) {
    // SetEvent fills the single slot that DoSend(true) empties, so the two calls belong directly
    // together.
    SetEvent(eventName, values);
    DoSend(true);
    return;
  }
  // Not ready yet: the event joins the queue under the same limit as in Track and leaves with a
  // timed batch.
  if (static_cast<int>(_reuseDelayYQEvents.size()) < Settings().maxCacheEventCount) AddDelayEvent(eventName, values);
  YQLog("[Lumbrook]等待YQ准备好中，所有YQ会先缓存起来，当前缓存数量" + std::to_string(_reuseDelayYQEvents.size()));
}

namespace {

void LogEvent(const char* kind, LumbrookEvent& event, const std::string& uid) {
  const std::string line = std::string("[Lumbrook]<color=#00FF00>") + kind + "</color> <color=#F020F0>" + event.action +
                           "</color>\nUID:" + uid + "," + CompactJson(event.GetJsonObject());
  LumbrookHelper::YQLog(line);
  QVNative& native = QVNative::Instance();
  // Listeners get the line even when the log switch is off, since only YQLog looks at that switch.
  if (!native.OnYqLogTracked.Empty()) native.OnYqLogTracked.Invoke(line);
}

}  // namespace

void LumbrookHelper::AddDelayEvent(const std::string& eventName, const std::vector<std::string>& values) {
  LumbrookEvent event = CreateEvent(eventName, values);
  LogEvent("缓存事件一会再发:", event, _reuseYQMessage.uid);
  _reuseDelayYQEvents.push_back(std::move(event));
}

void LumbrookHelper::SetEvent(const std::string& eventName, const std::vector<std::string>& values) {
  LumbrookEvent event = CreateEvent(eventName, values);
  LogEvent("设置事件立刻发送:", event, _reuseYQMessage.uid);
  _reuseJustYQEvent = std::move(event);
}

LumbrookEvent LumbrookHelper::CreateEvent(const std::string& eventName, const std::vector<std::string>& values) {
  LumbrookEvent event;
  event.action = eventName;
  event.time = RoundHalfEven(AnalyticsClock::UtcNow());
  // Each created event uses up a sequence number, whether it is queued or posted at once.
  event.seq = GetSeq();
  // Any state other than the local network is written as "4G", no connection included.
  event.networkType = Reachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork ? "WIFI" : "4G";
  event.confVersion = GetConfVersion();
  event.parameters = values;
  event.level = getYQLevel ? getYQLevel(eventName) : 0;
  return event;
}

// Runs from 1 to 1000000 and then starts again: 1000000 is handed out, 1000001 is stored, and the
// next call returns 1. Saving on each call lets the count go on after a restart.
int64_t LumbrookHelper::GetSeq() {
  int v = engine::Prefs::GetInt("LumbrookSeq", 1);
  if (v > 1000000) v = 1;
  engine::Prefs::SetInt("LumbrookSeq", v + 1);
  engine::Prefs::Save();
  return v;
}

std::string LumbrookHelper::GetConfVersion() {
  return getABTestConfVersion ? getABTestConfVersion() : GetBaseConfVersion();
}

// Drops the points and pads on the right: "1.2.3" gives "1230". A version with more than four
// characters is not cut, so "10.2.34" gives "10234".
std::string LumbrookHelper::GetBaseConfVersion() {
  std::string version;
  for (char c : engine::Application::Version())
    if (c != '.') version += c;
  while (version.size() < 4) version += '0';
  return version;
}

std::string LumbrookHelper::GetLocalTimeZone() {
  const int offset = AnalyticsClock::OffsetSeconds(AnalyticsClock::UtcNow());
  // The sign is written separately, so the parts come from the absolute offset: -12600 s is 210
  // minutes and gives "GMT-03:30".
  const int minutes = std::abs(offset) / 60;
  char text[16];
  std::snprintf(text, sizeof text, "GMT%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return text;
}

int64_t LumbrookHelper::ConvertToUnixTimestamp(double dateSeconds) {
  return static_cast<int64_t>(std::floor(dateSeconds));
}

// Compares calendar days with no zone applied, so both values must already be in the same
// calendar. 86399 and 86400 are one second apart and count as a change.
bool LumbrookHelper::CheckDateChange(double a, double b) {
  const AnalyticsClock::Civil x = AnalyticsClock::ToCivil(a);
  const AnalyticsClock::Civil y = AnalyticsClock::ToCivil(b);
  return x.year != y.year || x.month != y.month || x.day != y.day;
}

// ---------------------------------------------------------------- sending

void LumbrookHelper::TimeSend() {
  if (!_reuseDelayYQEvents.empty() && isYQReady && !isEmptyUIDUser) DoSend(false);
}

// Moves either the single event or the whole queue into the shared message, turns it into JSON and
// starts a post. The JSON is built before the message is reset, so the next send can reuse the
// message while this post is still running.
void LumbrookHelper::DoSend(bool isJust) {
  _reuseYQMessage.timezone = GetLocalTimeZone();
  _reuseYQMessage.events.clear();
  if (isJust) {
    _reuseYQMessage.events.push_back(_reuseJustYQEvent);
  } else {
    _reuseYQMessage.events = std::move(_reuseDelayYQEvents);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    _reuseDelayYQEvents.clear();
  }
  std::string json = _reuseYQMessage.ToJson();
  _reuseYQMessage.Reset();
  if (isJust) _reuseJustYQEvent = LumbrookEvent();
  StartCoroutine(Post(Settings().LumbrookUrl(), std::move(json), 0));
}

// The key goes after the text, and the digest is written in lower case. The text must be exactly
// what is sent, or the signature no longer matches it.
std::string LumbrookHelper::Sign(const std::string& text, const std::string& key) {
  return Invariant::ToLower(CryptUtils::Md5(text + key));
}

// Takes its texts by value, because the coroutine outlives the call that started it.
engine::Routine LumbrookHelper::Post(std::string url, std::string json, int sendNum) {
  while (!isYQReady && isSending) co_await engine::NextFrame{};
  const engine::NetworkReachability reachability = Reachability();
  YQLog(std::string("[Lumbrook]POST网络状态:") + ReachabilityName(reachability));
  // Without a network the message goes to the offline log instead of being lost, and the sending
  // flag is released so that Update's timer runs on.
  if (reachability == engine::NetworkReachability::NotReachable) {
    isSending = false;
    BrokenNetworkLog::AddNewLog(json);
    YQLog("[Lumbrook]<color=#00FF00>网络异常暂缓发送:" + json + "</color>");
    co_return;
  }
  isSending = true;
  YQLog("[Lumbrook]将要发送的Json文本：" + json);
  const LumbrookSettingAsset& settings = Settings();
  engine::HttpRequest request;
  request.url = Trim(url);
  request.postBody = json;
  request.contentType = "application/json";
  // Signs the same string that is the body, so any later change to the JSON would have to come
  // before this line.
  request.headers = {{"sign", Sign(json, settings.appKey)}};
  // One setting bounds the connection, the idle time and the whole transfer.
  request.connectTimeoutSeconds = settings.timeOut;
  request.idleTimeoutSeconds = settings.timeOut;
  request.totalTimeoutSeconds = settings.timeOut;
  std::shared_ptr<AnalyticsExchange> outcome = AnalyticsExchange::Start(std::move(request));
  co_await AnalyticsExchange::Finished(outcome);

  const engine::HttpResult& result = outcome->result;
  if (!result.Ok()) {
    const std::string error = outcome->ErrorText();
    // Only a time-out is tried again; other transfer errors end with the log line below. The
    // resend is awaited, so the flag is cleared after the last attempt.
    if (error == "Request timeout") co_await CheckAndResend(url, json, sendNum);
    isSending = false;
    YQLogError("[Lumbrook]发送YQ失败，发生网络错误：" + error);
    co_return;
  }
  const int status = result.response.status;
  const std::string& body = outcome->body;
  // The first digit marks a server error, so 503 is tried again, while 404 falls to the next
  // branch and is only logged.
  if (status != 200 && std::to_string(status).front() == '5') {
    YQLogError("[Lumbrook]发送YQ失败，服务器连接错误：" + std::to_string(status) + "," + body);
    co_await CheckAndResend(url, json, sendNum);
    isSending = false;
  } else if (status != 200) {
    YQLogError("[Lumbrook]发送YQ失败，存在错误：" + std::to_string(status) + "," + body + "\r\n" + json);
    isSending = false;
  } else if (body.empty()) {
    YQLog("[Lumbrook]<color=#00FF00>发送YQ成功：</color>" + json);
    isSending = false;
  } else {
    // Parsing without exceptions turns malformed text into a discarded value, which fails the
    // object test below instead of throwing inside the coroutine.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    const bool parsed = answer.is_object();
    const auto code = parsed ? answer.find("errorCode") : answer.end();
    // An answer is an error when it is no object or when its "errorCode" is anything but the
    // integer 0, so the string "0" fails too. An object without the member passes without a log
    // line. Rejected messages are not sent again.
    if (!parsed || (code != answer.end() && !(code->is_number_integer() && code->get<int64_t>() == 0))) {
      YQLogError("[Lumbrook]发送YQ失败，后台返回有错误：" + body + "\r\n" + json);
    } else if (code != answer.end()) {
      YQLog("[Lumbrook]<color=#00FF00>发送YQ成功：</color>" + json);
    }
    isSending = false;
  }
}

// `resendNum` limits the posts in total, the first included. With 3, the posts numbered 0, 1 and 2
// are made and the third failure is logged. With 1 the first failure is logged at once, and with 0
// nothing is resent or logged here.
engine::Routine LumbrookHelper::CheckAndResend(std::string url, std::string json, int sendNum) {
  const int resendNum = Settings().resendNum;
  if (sendNum + 1 < resendNum) {
    YQLog("[Lumbrook]发送超时，将重发 ");
    co_await Post(url, json, sendNum + 1);
  } else if (resendNum > 0) {
    YQLogError("[Lumbrook]尝试重新发送失败 " + json);
  }
}

void LumbrookHelper::Resend(const std::string& json) {
  YQLog("[Lumbrook]<color=#00FF00>发送因网络问题暂存的YQ：</color>\n" + json);
  // The attempts start again from 0. If the network is still missing, Post puts the message back
  // in the offline log.
  StartCoroutine(Post(Settings().LumbrookUrl(), json, 0));
}

// ---------------------------------------------------------------- automatic events

std::string LumbrookHelper::NetworkStateText() {
  QVNative& native = QVNative::Instance();
  if (native.IsWifiNetworkAvailable()) return "ReachableViaLocalAreaNetwork";
  return native.IsNetworkAvailable() ? "ReachableViaCarrierDataNetwork" : "NotReachable";
}

// The order is part of the event: action, source, reason, network. No failure is written as an
// empty string rather than "None".
std::vector<std::string> LumbrookHelper::AdsValues(int actionID, int originID, AdsFailReason failed) {
  return {std::to_string(actionID), std::to_string(originID),
          failed == AdsFailReason::None ? "" : AdsFailReasonName(failed), NetworkStateText()};
}

void LumbrookHelper::TrackAds(const std::string& eventName, int actionID, int originID, AdsFailReason failed) {
  Track(eventName, AdsValues(actionID, originID, failed));
}

// Writes each run of consecutive numbers as its start and its length in hexadecimal, not its start
// and end: {4, 5, 6, 10} gives "4-3|A". A single number has no length. The input must be ascending
// for runs to be found, and an empty list gives an empty string.
std::string LumbrookHelper::TextureFormatRuns(const std::vector<int>& supported) {
  std::string text;
  char hex[32];
  for (size_t i = 0; i < supported.size();) {
    size_t end = i + 1;
    while (end < supported.size() && supported[end] == supported[end - 1] + 1) ++end;
    if (!text.empty()) text += '|';
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(supported[i]));
    text += hex;
    if (end - i > 1) {
      std::snprintf(hex, sizeof hex, "-%X", static_cast<unsigned>(end - i));
      text += hex;
    }
    i = end;
  }
  return text;
}

void LumbrookHelper::TrackDeviceInfo() {
  Props props;
  props.GetJsonObject();
  // The renderer's texture formats (RGB24, RGBA32, ARGB32), the size every OpenGL ES 3 device
  // takes and its shader level.
  const std::vector<int> formats = {static_cast<int>(engine::TextureFormat::RGB24),
                                    static_cast<int>(engine::TextureFormat::RGBA32),
                                    static_cast<int>(engine::TextureFormat::ARGB32)};
  TrackJust("deviceinfo", {props.deviceModel, props.os, std::to_string(props.memory), props.gpuName,
                           std::to_string(props.gpuMemory), props.gpuType, TextureFormatRuns(formats),
                           "2048|35|" + props.cpuType});
}

std::string LumbrookHelper::DomesticActiveQuery(const std::string& channelName) {
  QVNative& native = QVNative::Instance();
  std::string osVersion = native.GetDeviceOSFullname();
  // Removes each "Android " with its 8 characters, so "Android 13" becomes "13". The text gets
  // shorter every time, so the loop ends.
  for (std::string::size_type at; (at = osVersion.find("Android ")) != std::string::npos;) osVersion.erase(at, 8);
  // This same text is both signed and appended to the address, so it is built once and passed to
  // both.
  return Settings().appID + "?id=" + _reuseYQMessage.uid + "&network=" + channelName + "&country=CN" +
         "&deviceName=" + engine::PercentEncode(native.GetCompassBIStyleDeviceType()) + "&osName=android" +
         "&osVersion=" + osVersion;
}

void LumbrookHelper::TrackDomesticActiveUser(const std::string& channelName) {
  // The flag is set before the wait, so repeated calls cannot start a second request.
  if (isSendDomesticActiveUser) return;
  isSendDomesticActiveUser = true;
  // The lambda captures nothing and takes its data as parameters, because a coroutine copies its
  // parameters into its frame, while captures would vanish with the lambda object.
  auto wait = [](LumbrookHelper* self, std::string channel) -> engine::Routine {
    co_await engine::WaitUntil{
        [self] { return (self->isYQReady && !self->_reuseYQMessage.uid.empty()) || isEmptyUIDUser; }};
    // The wait also ends when the uid has been given up, and then there is nobody to report.
    if (isEmptyUIDUser) co_return;
    const std::string query = self->DomesticActiveQuery(channel);
    const LumbrookSettingAsset& settings = Settings();
    YQLog("[Lumbrook]发送安卓渠道归因信息: " + settings.domesticActiveUrl + query);
    co_await self->Get(settings.domesticActiveUrl + query, Sign(query, settings.appKey));
  };
  StartCoroutine(wait(this, channelName));
}

// Makes a single attempt; a failure is logged and not tried again.
engine::Routine LumbrookHelper::Get(std::string url, std::string header) {
  engine::HttpRequest request;
  request.url = Trim(url);
  request.headers = {{"sign", std::move(header)}};
  request.connectTimeoutSeconds = Settings().timeOut;
  request.totalTimeoutSeconds = Settings().timeOut;
  std::shared_ptr<AnalyticsExchange> outcome = AnalyticsExchange::Start(std::move(request));
  co_await AnalyticsExchange::Finished(outcome);
  if (outcome->Succeeded())
    YQLog("[Lumbrook]安卓渠道归因信息发送成功");
  else
    YQLog("[Lumbrook]安卓渠道归因信息发送失败：" + outcome->ErrorText());
}

// ---------------------------------------------------------------- sessions

void LumbrookHelper::SendPause() {
  // The first value is the session's length so far in seconds, and the hook's own values follow
  // it.
  std::vector<std::string> values{Invariant::FormatDouble(AnalyticsClock::LocalNow() - sessionStartTime)};
  if (getBackgroundYQParams)
    for (std::string& value : getBackgroundYQParams()) values.push_back(std::move(value));
  TrackJust("background", values);
}

void LumbrookHelper::OnApplicationPause(bool pause) {
  if (pause) {
    // The waiting batch is started first, ahead of the pause and session events.
    TimeSend();
    SendPause();
    TrackSessionRecord2();
    return;
  }
  const double now = AnalyticsClock::LocalNow();
  // Skips the login for a second resume close to the first. If the count is 1 at 100 s, that time
  // is kept and a session starts; a resume at 101.5 s finds the count at 2 and is only counted.
  // Later resumes start sessions whatever their distance.
  if (onApplicationPauseNum == 2 && now - firstOnApplicationPauseTime < 2.0) {
    ++onApplicationPauseNum;
    return;
  }
  if (onApplicationPauseNum == 1) firstOnApplicationPauseTime = now;
  ++onApplicationPauseNum;
  StartSession();
  // Must follow StartSession, because it compares the new start time with the stored end of the
  // last session.
  UpdateSessionIndex();
}

void LumbrookHelper::StartSession() {
  TrackJust("$login", {});
  sessionStartTime = AnalyticsClock::LocalNow();
}

// A launch takes the same path as a resume and so tracks the login and updates the session index.
void LumbrookHelper::TriggerAppStartEvent() { OnApplicationPause(false); }

void LumbrookHelper::TrackSessionRecord2() {
  const double now = AnalyticsClock::LocalNow();
  // The end is stored even when the session is too short to report, since the next resume measures
  // its gap from here.
  engine::Prefs::SetString(SESSION_OVER_KEY, std::to_string(ConvertToUnixTimestamp(now)));
  const int64_t seconds = static_cast<int64_t>(std::floor(now - sessionStartTime));
  // A session of less than a whole second is not reported.
  if (seconds >= 1)
    TrackJust("$session", {std::to_string(seconds), std::to_string(engine::Prefs::GetInt(SESSION_INDEX_KEY, 0))});
}

void LumbrookHelper::UpdateSessionIndex() {
  const int64_t a = Invariant::TryParseInt64(engine::Prefs::GetString(SESSION_OVER_KEY, "0")).value_or(0);
  const int64_t b = ConvertToUnixTimestamp(sessionStartTime);
  // A short break continues the same session index. A gap above the threshold, or a clock set back
  // before the stored end, begins a new one.
  if (b < a || b - a > SESSION_INTERUPTION_THRESHOLD) {
    engine::Prefs::SetInt(SESSION_INDEX_KEY, engine::Prefs::GetInt(SESSION_INDEX_KEY, 0) + 1);
    engine::Prefs::Save();
  }
}

// Splits a session at local midnight: the last second of the day reports the pause and the
// session, and the first second of the next day logs in again.
void LumbrookHelper::OnTickBySecond() {
  const double now = AnalyticsClock::LocalNow();
  const AnalyticsClock::Civil time = AnalyticsClock::ToCivil(now);
  if (time.hour == 23 && time.minute == 59 && time.second == 59) {
    SendPause();
    // Reported under the old index, which is raised only once the new day has begun.
    TrackJust("$session", {std::to_string(static_cast<int64_t>(std::floor(now - sessionStartTime))),
                           std::to_string(engine::Prefs::GetInt(SESSION_INDEX_KEY, 0))});
  } else if (time.hour == 0 && time.minute == 0 && time.second == 0) {
    // Sets a new start time, so the next report counts from midnight and leaves out the previous
    // day.
    StartSession();
    engine::Prefs::SetInt(SESSION_INDEX_KEY, engine::Prefs::GetInt(SESSION_INDEX_KEY, 0) + 1);
    engine::Prefs::Save();
  }
}

// ---------------------------------------------------------------- log and offline rewrites

void LumbrookHelper::YQLog(const std::string& text) {
  if (Settings().logEnable) engine::Log::Message(text);
}

void LumbrookHelper::YQLogError(const std::string& text) {
  if (Settings().logEnable) engine::Log::Error(text);
}

void LumbrookHelper::YQLogWarning(const std::string& text) {
  if (Settings().logEnable) engine::Log::Warning(text);
}

std::string LumbrookHelper::ReplaceConfVersion(const std::string& json) {
  // Four digits: the versions this client writes; others are left as they are.
  return ReplaceMemberValues(json, "$conf_version", IsDecimalDigit, 4, nlohmann::json(GetConfVersion()).dump());
}

// Takes a uid of any length above zero. Bytes that are not valid UTF-8 are replaced when the new
// uid is written, because the default handling would throw.
std::string LumbrookHelper::ReplaceDeviceID(const std::string& json) {
  return ReplaceMemberValues(json, "$uid", IsUidCharacter, std::nullopt,
                             nlohmann::json(_reuseYQMessage.uid).dump(-1, ' ', false,
                                                                       nlohmann::json::error_handler_t::replace));
}
