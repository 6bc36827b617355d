/*
 * Carries the game's requests to the host platform as numbered actions with one text parameter,
 * and turns the host's text replies back into events and callbacks. Instance() builds the variant
 * chosen by SetVariant on first use, and the Android variant forwards each action to one shared
 * transport, which is silent until SetTransport installs another. Replies enter through
 * Native_Callback: first the fixed events of HandleActionCallback, then the callback kept for that
 * action, then the general handlers. File access under the writable folder, local reminders and
 * the channel switches of ZKChannelUtils sit beside this traffic. ResetInstance returns the shared
 * static state to its starting point.
 */
#include "flow/launcher/qv_native.h"

#include <charconv>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/message.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/native/network_reachability.h"
#include "engine/render/screen.h"
#include "foundation/date_time.h"
#include "flow/launcher/qv_native_variants.h"
#include "foundation/invariant.h"
#include "flow/launcher/zk_application.h"

namespace {

constexpr std::string_view kTag = "QVNative";

// Sends nothing and answers empty texts: the host layer before one is installed.
class SilentTransport : public engine::INativeTransport {
 public:
  void CallAction_Void(int, const std::string&) override {}
  void CallAction_Void_Callback(int, int, const std::string&) override {}
  std::string CallAction_Retstr(int, const std::string&) override { return {}; }
};

// The transport lives in a function-local static, so it is built on first use and does not depend
// on the order in which other translation units initialise their statics. TheInstance and
// TheVariant work the same way.
std::shared_ptr<engine::INativeTransport>& InstalledTransport() {
  static std::shared_ptr<engine::INativeTransport> transport;
  return transport;
}

std::unique_ptr<QVNative>& TheInstance() {
  static std::unique_ptr<QVNative> instance;
  return instance;
}

QVNative::Variant& TheVariant() {
  static QVNative::Variant variant = QVNative::Variant::Android;
  return variant;
}

// The whole text as a decimal integer (an optional sign and digits only).
std::optional<int> ParseDecimal(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // std::from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand.
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  // The number must use up the whole text and fit an int: "12" gives 12, while "12a", an empty
  // text and an overflowing number give nullopt.
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

// The host's switches travel as the digits "1" and "0" inside the joined parameter texts.
const char* Flag(bool on) { return on ? "1" : "0"; }

// "0.00" as the host reads it: culture-invariant, rounded half away from zero.
std::string Fixed2(float value) { return Invariant::FormatFixed(value, 2); }

// Cuts at each separator and keeps empty pieces, so the positions of the fields survive:
// "a||||||b" cut at "|||" gives "a", "" and "b". A text without the separator comes back whole, so
// the result has at least one piece. The separator must not be empty, since the search would then
// not move forward.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type at = text.find(separator, start);
    if (at == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

}  // namespace

// Both delegates are static and shared by all variants. An unset one counts as "no" in the methods
// that ask it, and ResetInstance clears them.
std::function<bool()> QVNative::IsMoreGameEnabledDelegate;
std::function<bool()> QVNative::IsPromoteInterstitialReadyDelegate;
std::string QVNative_Android::s_storeName;

// ---------------------------------------------------------------- the instance and transport

QVNative::CaptureHooks& QVNative::captureHooks() {
  // One set of hooks serves every variant. The album methods check that the hook they need is set
  // before calling it.
  static CaptureHooks hooks;
  return hooks;
}

QVNative::QVNative() = default;

// The variant is read only when the object is built, so SetVariant has to come before the first
// call. A later change takes no effect until ResetInstance drops the object, and that also sets
// the variant back to Android, so choose it again after a reset.
QVNative& QVNative::Instance() {
  std::unique_ptr<QVNative>& instance = TheInstance();
  if (!instance) {
    switch (TheVariant()) {
      case Variant::IOS:
        instance = std::make_unique<QVNative_IOS>();
        break;
      case Variant::H5:
        instance = std::make_unique<QVNative_H5>();
        break;
      case Variant::Android:
        instance = std::make_unique<QVNative_Android>();
        break;
    }
  }
  return *instance;
}

void QVNative::SetVariant(Variant variant) { TheVariant() = variant; }
QVNative::Variant QVNative::ChosenVariant() { return TheVariant(); }

void QVNative::SetTransport(std::shared_ptr<engine::INativeTransport> transport) {
  InstalledTransport() = std::move(transport);
}

// The caller keeps ownership: the empty deleter means the object is not freed here, so it must
// outlive its installation. A null pointer uninstalls the current transport, and the next
// transport() call puts the silent one in its place.
void QVNative::SetTransport(engine::INativeTransport* transport) {
  InstalledTransport() =
      transport ? std::shared_ptr<engine::INativeTransport>(transport, [](engine::INativeTransport*) {}) : nullptr;
}

// Fills an empty slot with the silent transport, so callers can use the result without a null
// check. The reference holds only while that transport stays installed, so fetch it anew for each
// call rather than storing it.
engine::INativeTransport& QVNative::transport() {
  std::shared_ptr<engine::INativeTransport>& transport = InstalledTransport();
  if (!transport) transport = std::make_shared<SilentTransport>();
  return *transport;
}

// References obtained earlier from Instance() or transport() are dangling after this. New static
// state in these classes needs a line here too, or it leaks into the next instance.
void QVNative::ResetInstance() {
  TheInstance().reset();
  InstalledTransport().reset();
  TheVariant() = Variant::Android;
  s_canClickLastTimeMap().Clear();
  ClickDebounce::UnityHelperClicks().Clear();
  QVNative_Android::s_storeName.clear();
  QVNative_H5::WebGL_Platform = "browser";
  IsMoreGameEnabledDelegate = nullptr;
  IsPromoteInterstitialReadyDelegate = nullptr;
  captureHooks() = {};
}

// One callback is kept per action, so a second request with the same action replaces the first
// one's callback. The copy into lastCallbackDelegate must come before the move into the map, which
// leaves the parameter without its target.
void QVNative::KeepCallback(int actiontype, Callback callback) {
  lastCallbackDelegate = callback;
  lastCallbackAction_ = actiontype;
  callbackDelegateDict[actiontype] = std::move(callback);
}

// ---------------------------------------------------------------- replies

void QVNative::Native_Callback(const std::string& message) {
  // The layout is tag, value, action, joined by the separator. The action decides the route, and
  // the tag is handed back to the callback so that it can tell its requests apart.
  std::vector<std::string> fields = SplitKeepingEmpty(message, ACTION_MESSAGE_SEPARATOR[0]);
  // A value that holds the separator itself yields more than three fields, and such a message is
  // dropped without a log.
  if (fields.size() != 3) return;
  std::optional<int> tag = ParseDecimal(fields[0]);
  std::optional<int> action = ParseDecimal(fields[2]);
  // A reply with a broken number is dropped here rather than thrown out of the receiver.
  ENGINE_FAIL_COND_MSG(!tag || !action, kTag, "a reply with a tag or action that is not a number: " + message);
  const std::string& value = fields[1];

  if (*action == 56) {
    // "name,value": only a name some receiver knows is delivered; anything else is logged.
    std::string::size_type comma = value.find(',');
    ENGINE_FAIL_COND_MSG(comma == std::string::npos, kTag, "a broadcast reply without a message name: " + message);
    // Only the first comma divides name from value, so "name,1,2" calls "name" with "1,2".
    if (!Broadcast(value.substr(0, comma), value.substr(comma + 1)))
      engine::Log::Warning(kTag, "a broadcast reply no receiver knows: " + value.substr(0, comma));
    return;
  }
  // An action handled there ends here: neither a kept callback nor handleMessageExtra sees it. A
  // new case in that switch therefore cuts off callbacks registered for the same number.
  if (HandleActionCallback(*tag, value, *action)) return;

  if (auto it = callbackDelegateDict.find(*action); it != callbackDelegateDict.end()) {
    // The callback is taken out of the map before it runs. It may then send the same action again,
    // and the callback kept for that new request is not erased by this reply. Each kept callback
    // thus answers one reply.
    Callback callback = std::move(it->second);
    callbackDelegateDict.erase(it);
    // The last callback is the one just completed: a later -1 reply must not run it again.
    if (lastCallbackAction_ == *action) lastCallbackDelegate = nullptr;
    if (callback) callback(*tag, value);
  }
  // Runs for each action the event switch did not take, even when a kept callback has just
  // answered it, and receives the whole unsplit message.
  if (handleMessageExtra) handleMessageExtra(*action, message);
  // Action -1 names no request of its own, so it goes to the callback of the latest one still
  // unanswered.
  if (*action == -1 && lastCallbackDelegate) {
    // A moved-from std::function has an unspecified state, so it is set to null explicitly. Doing
    // this before the call also keeps a new request made inside the callback from being wiped.
    Callback callback = std::move(lastCallbackDelegate);
    lastCallbackDelegate = nullptr;
    callback(*tag, value);
  }
}

bool QVNative::HandleActionCallback(int tag, const std::string& value, int action) {
  // True means the reply is used up, and Native_Callback stops there. False passes it on to the
  // kept callbacks.
  switch (action) {
    case 16:
      // The listeners run before the quit starts, so they can still act on a live application.
      OnUserConfirmQuit.Invoke();
      QuitApplication();
      return true;
    case 53:
      // The three video replies are reported under the key SendRewardedVideo stored last, because
      // the reply itself is passed on only as tag and value.
      OnRewardedVideoReward.Invoke(s_lastRewardedVideoKey, tag, value);
      return true;
    case 54:
      OnRewardedVideoStart.Invoke(s_lastRewardedVideoKey, tag, value);
      return true;
    case 55:
      OnRewardedVideoClose.Invoke(s_lastRewardedVideoKey, tag, value);
      return true;
    case 68:
    case 69:
    case 70:
      // Actions 68, 69 and 70 become the event values 0, 1 and 2, so the order of MoreGameEvent is
      // tied to these numbers. Without an application instance the reply is still used up.
      if (ZKApplication* receiver = ZKApplication::AppInstance())
        receiver->OnMoreGameEvent(static_cast<ZKApplication::MoreGameEvent>(action - 68));
      return true;
    case 74:
    case 94:
    case 95:
    case 121:
      // These replies raise no event, but answering true keeps them away from the kept callbacks
      // and handleMessageExtra.
      return true;
    case 119:
      OnInterstitialStart.Invoke(value);
      return true;
    case 120:
      OnInterstitialClose.Invoke(value);
      return true;
    case 122: {
      if (OnAdsClick.Empty()) return true;
      // The kind is a single character, and the rest starts after the one that follows it: "1,abc"
      // gives kind 1 and "abc". A value of one or two characters gives an empty rest.
      std::optional<int> kind = ParseDecimal(value.size() > 1 ? value.substr(0, 1) : value);
      ENGINE_FAIL_COND_V_MSG(!kind, true, kTag, "an advert click without its kind: " + value);
      OnAdsClick.Invoke(*kind, value.size() > 2 ? value.substr(2) : std::string());
      return true;
    }
    case 131:
      OnShowGDPRDialog.Invoke();
      return true;
    case 141:
      OnFeedListShow.Invoke();
      return true;
    case 142:
      OnFeedListHide.Invoke();
      return true;
    case 153:
      OnBannerShow.Invoke(value);
      return true;
    case 154:
      OnBannerHide.Invoke(value);
      return true;
    case 180:
      OnBannerLoaded.Invoke(value);
      return true;
    case 181:
      OnBannerLoadFail.Invoke(value);
      return true;
    case 182:
      OnInterstitialLoaded.Invoke(value);
      return true;
    case 183:
      OnInterstitialLoadFail.Invoke(value);
      return true;
    case 184:
      OnRewardedVideoLoaded.Invoke(value);
      return true;
    case 185:
      OnRewardedVideoLoadFail.Invoke(value);
      return true;
    case 186:
      OnFeedListLoaded.Invoke(value);
      return true;
    case 187:
      OnFeedListLoadFail.Invoke(value);
      return true;
    case 188: {
      // With no listener the JSON is not parsed at all.
      if (OnAdRevenue.Empty()) return true;
      try {
        nlohmann::json info = nlohmann::json::parse(value);
        // Absent keys take the defaults given here, but a key of the wrong type or a value that is
        // not an object throws. The handler below logs that and the event is not raised.
        int adFormat = info.value("adFormat", 0);
        double adRevenue = info.value("adRevenue", 0.0);
        std::string adCurrency = info.value("adCurrency", std::string("USD"));
        std::string adNetwork = info.value("adNetwork", std::string("AppLovin"));
        OnAdRevenue.Invoke(adFormat, adRevenue, adCurrency, adNetwork, "");
      } catch (const nlohmann::json::exception& error) {
        engine::Log::Error(std::string("Failed To Parse Ad Revenue Info : ") + error.what());
      }
      return true;
    }
    case 8002:
      OnRealNameAuthenticationSuceess.Invoke();
      return true;
    case 8003:
      OnRealNameAuthenticationUIClose.Invoke();
      return true;
    case 10010:
      onTrimMemory.Invoke(value);
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------- requests of the base

bool QVNative::IsFirstRunAfterInstall() { return engine::Prefs::GetInt("isFirstRunAfterInstall", 1) == 1; }

// The base only writes the address to the log; the Android variant overrides this and sends it to
// the host.
void QVNative::OpenURL(const std::string& url, bool) { engine::Log::Message(kTag, "open " + url); }

void QVNative::SendEMail(const std::string& toAddress, const std::string& subject, const std::string& content,
                         const std::string& attachment) {
  // The fields are joined without escaping, so a "|" inside one of them would shift those after
  // it. The same holds for the other requests that join their parameters with a separator.
  CallAction_Void(2, toAddress + "|" + subject + "|" + content + "|" + attachment);
}

void QVNative::SendEMail(const std::string& allInOne) { CallAction_Void(2, allInOne); }

void QVNative::FacebookUploadPhoto(const std::string& photoFileName, const std::string& description,
                                   const std::string& facebookId) {
  // The id goes first on the wire although it is the last parameter.
  CallAction_Void(8, facebookId + "|" + photoFileName + "|" + description);
}

void QVNative::SharePhoto(const std::string& photoFileName, const std::string& description,
                          const std::string& facebookId) {
  FacebookUploadPhoto(photoFileName, description, facebookId);
}

void QVNative::RichSharePhoto(const std::string& photoFileName, const std::string& description, const std::string& url,
                              const std::string& hashTag) {
  CallAction_Void(125, photoFileName + "|" + description + "|" + url + "|" + hashTag);
}

std::string QVNative::GetThisAppVerName() { return engine::Application::Version(); }

bool QVNative::Broadcast(const std::string& funcName) { return Broadcast(funcName, std::string()); }

bool QVNative::Broadcast(const std::string& funcName, const std::string& param) {
  // The objects are gathered before the first message goes out, so those a receiver creates
  // meanwhile are not visited.
  std::vector<engine::GameObject*> objects;
  for (engine::Transform* transform : engine::Object::FindObjectsOfType<engine::Transform>())
    objects.push_back(transform->gameObject());
  // Only components that know the name by registration answer it; the others ignore it.
  bool heard = false;
  // The send stands left of the "||" on purpose: the other way round, the first receiver to answer
  // would stop the remaining objects from getting the message.
  for (engine::GameObject* object : objects)
    heard = engine::SendMessage(object, funcName, param, engine::SendMessageOptions::DontRequireReceiver) || heard;
  return heard;
}

// Uses the callback route with tag -1 and an empty callback. On the Android variant that also
// replaces the last callback, so a later -1 reply runs nothing.
void QVNative::ShowMessageBox(const std::string& titleAndMessage) { CallAction_Void_Callback(7, -1, titleAndMessage, nullptr); }

void QVNative::ShowMessageBox(const std::string& title, const std::string& message) {
  ShowMessageBox(title + "|" + message);
}

void QVNative::ShowMessageBoxYesNo(const std::string& titleAndMessage, int tag, Callback callback) {
  CallAction_Void_Callback(3, tag, titleAndMessage, std::move(callback));
}

void QVNative::ShowMessageBoxYesNo(const std::string& title, const std::string& message, int tag, Callback callback) {
  ShowMessageBoxYesNo(title + "|" + message, tag, std::move(callback));
}

void QVNative::ShowMessageBoxCustomYes(const std::string& json, int tag, Callback callback) {
  CallAction_Void_Callback(10011, tag, json, std::move(callback));
}

void QVNative::HideBanner() {
  // The hook runs before the request leaves, as in the other methods that have an onCall hook.
  if (onCallHideBanner) onCallHideBanner();
  CallAction_Void(13, "");
}

void QVNative::RemoveBanner() { CallAction_Void(35, ""); }
// The expected answer differs by action, "Y" here and "1" for IsInterstitialReady, and any other
// text counts as no. IsMoreGameEnabled is the reverse: all but "0" means yes, so an empty answer
// enables it.
bool QVNative::IsBannerVisible() { return CallAction_Retstr(36, "") == "Y"; }
bool QVNative::IsBannerReallyVisible() { return CallAction_Retstr(57, "") == "Y"; }
void QVNative::PrepareAdsFullScreen(const std::string& interstitialId) { CallAction_Void(41, interstitialId); }
void QVNative::ShowAdsFullScreen() { CallAction_Void(42, ""); }
bool QVNative::IsInterstitialReady() { return CallAction_Retstr(118, "") == "1"; }

void QVNative::ShowInterstitial(InterstitialLocation location) {
  if (onCallShowInterstitial) onCallShowInterstitial();
  // The location travels as its enumerator's number, so reordering InterstitialLocation changes
  // what the host receives.
  CallAction_Void(31, std::to_string(static_cast<int>(location)));
}

// Shows the startup advert on the first accepted press that is not the player's very first play.
// On a new install, press one only stores isFirstPlay = 0, press two shows the advert and sets the
// flag, and press three does nothing. A press that is not accepted changes no state.
void QVNative::ShowInterstitialOnPlayButtonWith(bool accepted, bool showAdvert) {
  if (!accepted) return;
  const bool firstPlay = engine::Prefs::GetInt("isFirstPlay", 1) == 1;
  // The flag is set even when showAdvert is false, so such a press uses up the turn.
  if (!mIsShowChartboostOnPlayButtonPlayed && !firstPlay) {
    if (showAdvert) ShowInterstitial(InterstitialLocation::Startup);
    mIsShowChartboostOnPlayButtonPlayed = true;
  }
  if (firstPlay) {
    engine::Prefs::SetInt("isFirstPlay", 0);
    engine::Prefs::Save();
  }
}

void QVNative::ChartboostParentControlPass(bool didPass) { CallAction_Void(82, Flag(didPass)); }
void QVNative::ShowOstrelCrossInterstitial() { CallAction_Void(135, ""); }

void QVNative::ShowFeedList(float x, float y, float width, float height) {
  // Two decimals and "|||" between the fields: an x of 1.5 is sent as "1.50".
  CallAction_Void(139, Fixed2(x) + "|||" + Fixed2(y) + "|||" + Fixed2(width) + "|||" + Fixed2(height));
}

void QVNative::HideFeedList() { CallAction_Void(140, ""); }
void QVNative::StartFeedList() { CallAction_Void(7004, ""); }
void QVNative::ShowFloatAds(float x, float y) { CallAction_Void(7021, Fixed2(x) + "," + Fixed2(y)); }
void QVNative::HideFloaterAds() { CallAction_Void(7022, ""); }

void QVNative::CallRating(bool prompt, const std::string& title, const std::string& msg, const std::string& rateUrl,
                          bool again) {
  // Both rating requests share one layout and differ only in the action: 23 prompts, 22 is the
  // startup check.
  CallAction_Void(prompt ? 23 : 22, title + "," + msg + "," + rateUrl + "," + Flag(again));
}

void QVNative::CheckRatingOnStartup(const std::string& title, const std::string& msg, const std::string& rateUrl,
                                    bool again) {
  CallRating(false, title, msg, rateUrl, again);
}

void QVNative::PromptForRating(const std::string& title, const std::string& msg, const std::string& rateUrl,
                               bool again) {
  CallRating(true, title, msg, rateUrl, again);
}

void QVNative::SetRateClickCallbackEnabled(bool enabled) { CallAction_Void(86, Flag(enabled)); }
// The two leading commas stand for an empty title and message, keeping the address in the same
// third position as in CallRating.
void QVNative::RateDoRating(const std::string& rateUrl) { CallAction_Void(88, ",," + rateUrl); }

void QVNative::RequestPermission(const std::string& permission, std::function<void(bool granted)> onResult) {
  // The reply comes after this method has returned, so onResult is captured by value. Only "Y"
  // counts as granted; a refusal and any other text both report false.
  CallAction_Void_Callback(6001, 0, permission, [onResult](int, const std::string& value) {
    if (onResult) onResult(value == "Y");
  });
}

void QVNative::ShowARCamera(int tag, const std::string& topFileName, bool topTouchAble, bool topFullscreen,
                            bool bgTouchAble, bool bgFullscreen, Callback callback, bool cameraFrame,
                            const std::string& otherParams) {
  // The flags follow in a fixed order with cameraFrame last, then the free text: "a" with true,
  // false, true, false, true and "x" gives "a|1|0|1|0|1|x".
  std::string param = topFileName + "|" + Flag(topTouchAble) + "|" + Flag(topFullscreen) + "|" + Flag(bgTouchAble) +
                      "|" + Flag(bgFullscreen) + "|" + Flag(cameraFrame) + "|" + otherParams;
  CallAction_Void_Callback(30, tag, param, std::move(callback));
}

std::string QVNative::GetDeviceModel() { return CallAction_Retstr(26, ""); }

// Judges by the screen's shape alone, width over height, without asking the host: 1080 by 2400 is
// 0.45 and counts, while 1080 by 1920 is exactly 0.5625 and does not.
bool QVNative::IsAndroidNotchSupport() {
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) < 0.5625f;
}

std::string QVNative::GetPackageName() { return CallAction_Retstr(73, ""); }
// The base has no id to give; the Android variant asks the host for one.
std::string QVNative::GetDeviceUID() { return {}; }
void QVNative::RegisterNotification() { CallAction_Void(123, ""); }
void QVNative::ClearAllLocalNotifications() { CallAction_Void(49, ""); }

// Plans seven reminders from the local time: one for about a day ahead, three at noon and three at
// 18:00 on alternating days. Each draws its own random piece from a "|||" list, so texts may
// repeat.
void QVNative::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                           const std::string& day468Msg) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Before 06:00 the night still counts as the day before, which moves the planned days forward by
  // one.
  const bool early = local.tm_hour < 6;
  // Seconds from now to the hour of the day `days` from today.
  auto until = [&](int days, int hour) {
    // std::mktime normalises the fields, so a day past the end of the month rolls into the next.
    // With tm_isdst at -1 it works out daylight saving for the target day itself, and the hour
    // stays right across a clock change.
    std::tm at = local;
    at.tm_mday += days;
    at.tm_hour = hour;
    at.tm_min = 0;
    at.tm_sec = 0;
    at.tm_isdst = -1;
    return static_cast<int>(std::difftime(std::mktime(&at), now));
  };
  // Normally exactly 24 hours. At 03:00 it becomes 22:00 the same day, 68400 seconds, and at 23:00
  // it becomes 22:00 the next day, 82800 seconds, barring a clock change. At 22:30 the hour is not
  // above 22, so the 24 hours stay.
  int morrow = 86400;
  if (early) morrow = until(0, 22);
  else if (local.tm_hour > 22) morrow = until(1, 22);
  AddLocalNotification(getRandomString(morrowMsg), morrow, false, "notifi.mp3");
  // These fall 2, 4 and 6 days from today, or 1, 3 and 5 when it is early; the next line does the
  // same with 3, 5 and 7. The days come from these lists, not from the digits in the parameter
  // names.
  for (int day : {2, 4, 6}) AddLocalNotification(getRandomString(day357Msg), until(early ? day - 1 : day, 12), false, "notifi.mp3");
  for (int day : {3, 5, 7}) AddLocalNotification(getRandomString(day468Msg), until(early ? day - 1 : day, 18), false, "notifi.mp3");
}

void QVNative::GameCenterLogin() { CallAction_Void(58, ""); }
void QVNative::GameCenterShowLeaderBoard() { CallAction_Void(59, ""); }
void QVNative::GameCenterShowAchievement() { CallAction_Void(60, ""); }

void QVNative::GameCenterSubmitScore(int64_t score, const std::string& category) {
  CallAction_Void(61, std::to_string(score) + "," + category);
}

void QVNative::GameCenterSubmitAchievement(float percent, const std::string& achievement) {
  CallAction_Void(62, Fixed2(percent) + "," + achievement);
}

void QVNative::ShowAwardDialog(const std::string& thisAppId, const std::string& url) {
  CallAction_Void(29, thisAppId + "|" + url);
}

void QVNative::ShowForParentDialog(const std::string& thisAppId, const std::string& url) {
  CallAction_Void(63, thisAppId + "|" + url);
}

bool QVNative::IsNetworkAvailable() {
  // Any kind of connection counts here, while IsWifiNetworkAvailable accepts only a local area
  // network.
  return engine::Network::InternetReachability() != engine::NetworkReachability::NotReachable;
}

bool QVNative::IsWifiNetworkAvailable() {
  return engine::Network::InternetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void QVNative::UmengEvent(const std::string& eventId, const std::vector<std::string>& values) {
  // The id leads and each value follows after a comma, as in "id,a,b"; without values the bare id
  // is sent.
  std::string param = eventId;
  for (const std::string& value : values) param += "," + value;
  CallAction_Void(43, param);
}

void QVNative::ShowHuaweiSignInButton() { CallAction_Void(115, ""); }
void QVNative::HideHuaweiSignInButton() { CallAction_Void(116, ""); }
std::string QVNative::GetLocaleCountryCode() { return CallAction_Retstr(134, ""); }
void QVNative::SetMaxUserID(const std::string& userID) { CallAction_Void(7031, userID); }

void QVNative::ShowMoreGameButton(int x, int y, int w, int h, const std::string& thisAppId, const std::string& defUrl,
                                  char textColor, bool clickCallback) {
  // The parts go out in an order of their own, with the colour before the application id:
  // "10,20,100,40,w,app,url,1".
  CallAction_Void(19, std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," + std::to_string(h) +
                          "," + std::string(1, textColor) + "," + thisAppId + "," + defUrl + "," + Flag(clickCallback));
}

void QVNative::HideMoreGameButton() { CallAction_Void(20, ""); }
void QVNative::ShowMoreGameDialog(const std::string& thisAppId, const std::string& defUrl) {
  CallAction_Void(25, thisAppId + "," + defUrl);
}
bool QVNative::IsMoreGameEnabled() { return CallAction_Retstr(79, "") != "0"; }
void QVNative::NavigateToMiniGame(const std::string& packageId) { CallAction_Void(3003, packageId); }
void QVNative::ReportNativeAdClick(const std::string& nativeAdId) { CallAction_Void(3004, nativeAdId); }
void QVNative::TryGetNativeAdInfo() { CallAction_Void(3005, ""); }
std::string QVNative::GetNativeAdInfo() { return CallAction_Retstr(3006, ""); }
void QVNative::ReportNativeAdShow(const std::string& nativeAdId) { CallAction_Void(3007, nativeAdId); }
void QVNative::RequestMoreGameData() { CallAction_Void(144, ""); }
void QVNative::ReportMoreGameShow(const std::string& param) { CallAction_Void(145, param); }
void QVNative::ReportMoreGameClick(const std::string& param) { CallAction_Void(146, param); }
void QVNative::ShowChannelMoreGame() { CallAction_Void(7000, ""); }

// ---------------------------------------------------------------- local services

std::string QVNative::CachedChannelName() {
  // An empty answer is not remembered, so the host is asked again next time until it names a
  // channel.
  if (_mCachedChannelName.empty()) _mCachedChannelName = GetChannelName();
  return _mCachedChannelName;
}

// Asks the game's own delegate, unlike IsMoreGameEnabled, which asks the host.
bool QVNative::IsMoreGameEnable() { return IsMoreGameEnabledDelegate && IsMoreGameEnabledDelegate(); }
bool QVNative::IsPromoteInterstitialReady() {
  return IsPromoteInterstitialReadyDelegate && IsPromoteInterstitialReadyDelegate();
}

void QVNative::QuitApplication() {
  // As closing the window does: the pause hooks and then the quit hooks write the saves.
  engine::Engine::SetApplicationPause(true);
  engine::Application::Quit();
}

// Callers without a key share "_default_", so they are debounced together; pass a key of its own
// to keep a button independent.
bool QVNative::CanClick(float t) { return CanClick("_default_", t); }

bool QVNative::CanClick(const std::string& key, float t) { return s_canClickLastTimeMap().CanClick(key, t); }

// The click times are shared by all callers for the life of the program, until ResetInstance
// clears them.
ClickDebounce& QVNative::s_canClickLastTimeMap() {
  static ClickDebounce clicks;
  return clicks;
}

void QVNative::InvokeMoreGameEvent(bool isShow) {
  if (isShow) OnMoreGameShow.Invoke();
  else OnMoreGameHide.Invoke();
}

std::string QVNative::getRandomString(const std::string& str) {
  std::vector<std::string> pieces = SplitKeepingEmpty(str, "|||");
  // The split returns at least one piece even for an empty text, so there is something to pick
  // from; a text without "|||" is returned whole.
  return pieces[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pieces.size())))];
}

// Turns a path given relative to the writable folder, or already starting with it, into one full
// path below that folder. With a root of "/data/app", "/data/app//saves/" becomes "saves" and
// returns "/data/app/saves". An empty path or the root itself gives the root. The file methods
// here all go through it and treat nullopt as failure.
std::optional<std::string> QVNative::ResolveWritablePath(const std::string& path) {
  const std::string& root = engine::Application::PersistentDataPath();
  std::string relative = path;
  while (relative.find("//") != std::string::npos) relative.replace(relative.find("//"), 2, "/");
  // Doubled slashes are already gone by now, or a root written with one would not match. Comparing
  // with the slash appended keeps a sibling such as "/data/app2" from passing as part of
  // "/data/app".
  if (!root.empty() && relative.rfind(root + "/", 0) == 0) relative = relative.substr(root.size() + 1);
  else if (relative == root) relative.clear();
  while (!relative.empty() && relative.back() == '/') relative.pop_back();
  // What is left must be relative and stay inside the folder; the empty text stands for the root
  // and needs no test.
  bool contained = relative.empty() || engine::IsContainedRelativePath(relative);
  ENGINE_FAIL_COND_V_MSG(!contained, std::nullopt, kTag, "a path that leaves the writable folder: " + path);
  return relative.empty() ? root : root + "/" + relative;
}

// Returns the folder with a trailing slash, so a file name can be appended directly, and creates
// it when needed. A refused path gives an empty text. A folder that cannot be made is only logged,
// and its path is still returned.
std::string QVNative::GetWritableFolderPath(const std::string& folder, bool) {
  const std::string root = engine::Application::PersistentDataPath() + "/";
  if (folder.empty()) return root;
  std::optional<std::string> resolved = ResolveWritablePath(folder);
  if (!resolved) return {};
  std::error_code error;
  std::filesystem::create_directories(*resolved, error);
  if (error) engine::Log::Error(kTag, "the folder cannot be made: " + *resolved);
  return *resolved + "/";
}

std::string QVNative::GetCachesFolderPath(const std::string& folder) { return GetWritableFolderPath(folder); }

bool QVNative::CreatePath(const std::string& path, bool useDefault) {
  // Whatever already exists at the path counts as success, a plain file included.
  if (IsPathExist(path, useDefault)) return true;
  std::optional<std::string> resolved = ResolveWritablePath(path);
  if (!resolved) return false;
  std::error_code error;
  std::filesystem::create_directories(*resolved, error);
  return !error;
}

bool QVNative::IsPathExist(const std::string& path, bool) {
  std::optional<std::string> resolved = ResolveWritablePath(path);
  // The error_code overload keeps a failing lookup from throwing; it then counts as not existing.
  // The check of resolved comes first because a refused path has no value to read.
  std::error_code error;
  return resolved && std::filesystem::exists(*resolved, error);
}

bool QVNative::WriteFile(const std::string& path, const std::string& bytes, bool) {
  std::optional<std::string> resolved = ResolveWritablePath(path);
  // False covers both a refused path and a failed write.
  return resolved && engine::WriteFileAtomic(*resolved, bytes);
}

bool QVNative::WriteFileString(const std::string& path, const std::string& content) { return WriteFile(path, content); }

// nullopt means a refused path or a file that could not be read, so an empty file stays distinct
// from a missing one.
std::optional<std::string> QVNative::ReadFile(const std::string& path, int, bool) {
  std::optional<std::string> resolved = ResolveWritablePath(path);
  if (!resolved) return std::nullopt;
  std::optional<std::string> bytes = engine::ReadFile(*resolved);
  if (!bytes) engine::Log::Message("FILE NOT EXIST:" + *resolved);
  return bytes;
}

std::optional<std::string> QVNative::ReadFileString(const std::string& path) { return ReadFile(path); }

void QVNative::DeleteFile(const std::string& path) {
  std::optional<std::string> resolved = ResolveWritablePath(path);
  std::error_code error;
  // Only regular files are removed. Folders, absent files and refused paths are passed over, and a
  // failed removal is not reported.
  if (resolved && std::filesystem::is_regular_file(*resolved, error)) std::filesystem::remove(*resolved, error);
}

// The host names the album folder and the local time to the second gives the file name. An empty
// result means the host named no folder, and both save methods stop on it.
std::string QVNative::AlbumPicturePath(const std::string& folderName) {
  std::string folder = CallAction_Retstr(5, folderName);
  if (folder.empty()) return {};
  std::string name = OSTREL::Time::DateTime::FormatLocalNow("%Y%m%d%H%M%S") + ".png";
  return (std::filesystem::path(folder) / name).string();
}

// ---------------------------------------------------------------- the phone variant

void QVNative_Android::CallAction_Void(int actiontype, const std::string& param) {
  transport().CallAction_Void(actiontype, param);
}

void QVNative_Android::CallAction_Void_Callback(int actiontype, int callbackTag, const std::string& param,
                                                Callback callback) {
  // The callback is stored before the request leaves, so a host that replies during the call
  // already finds it.
  KeepCallback(actiontype, std::move(callback));
  engine::Log::Message("[QVNative_Android]CallAction_Void_Callback " + std::to_string(actiontype) + " " +
                       std::to_string(callbackTag) + " " + param);
  transport().CallAction_Void_Callback(actiontype, callbackTag, param);
}

std::string QVNative_Android::CallAction_Retstr(int actiontype, const std::string& param) {
  return transport().CallAction_Retstr(actiontype, param);
}

void QVNative_Android::SetOstrelNativeAndroidVersion(int version) {
  // Only a "Y" writes the setting. Any other answer leaves an earlier 1 in place, and
  // IsUseNewAndroidAdRule keeps reading it on later runs.
  if (CallAction_Retstr(136, std::to_string(version)) == "Y") engine::Prefs::SetInt("IsNewOstrelAndroidNativeVersion", 1);
}

bool QVNative_Android::IsUseNewAndroidAdRule() { return engine::Prefs::GetInt("IsNewOstrelAndroidNativeVersion", 0) == 1; }

void QVNative_Android::SaveTextureToSystemAlbum(engine::Texture2D* texture, const std::string& folderName) {
  const CaptureHooks& hooks = captureHooks();
  // Each missing step ends the save with a log entry and before the host is told: no hook, no
  // album folder, no written file.
  ENGINE_FAIL_COND_MSG(!hooks.saveTextureToDisk, kTag, "no screen capture to save the picture with");
  std::string path = AlbumPicturePath(folderName);
  ENGINE_FAIL_COND_MSG(path.empty(), kTag, "no album folder for " + folderName);
  // The album hears of the picture only once it is written.
  ENGINE_FAIL_COND_MSG(hooks.saveTextureToDisk(texture, path).empty(), kTag, "the picture cannot be saved: " + path);
  CallAction_Void(17, path);
  CallAction_Void(34, "");
}

void QVNative_Android::SaveLastScreenshotToSystemAlbum(const std::string& folderName) {
  const CaptureHooks& hooks = captureHooks();
  ENGINE_FAIL_COND_MSG(!hooks.saveLastScreenshot, kTag, "no screen capture to save the picture with");
  std::string path = AlbumPicturePath(folderName);
  ENGINE_FAIL_COND_MSG(path.empty(), kTag, "no album folder for " + folderName);
  // A false from the hook ends the save without a log, and the host hears nothing.
  if (!hooks.saveLastScreenshot(path, false)) return;
  CallAction_Void(17, path);
  CallAction_Void(34, "");
}

void QVNative_Android::OpenURL(const std::string& url, bool openInApp) {
  // The suffix is added only for opening inside the app; otherwise the bare address is sent.
  CallAction_Void(1, openInApp ? url + "|||1" : url);
}

void QVNative_Android::StartBanner() { CallAction_Void(7010, ""); }

void QVNative_Android::ShowBanner(const std::string& adsId, char adSize, int x, int y) {
  if (onCallShowBanner) onCallShowBanner();
  // Only size, position and id vary, the rest are fixed zeros: size 'b' at 10, 20 with id "a"
  // gives "b,10,20,0,0,a,0,0".
  CallAction_Void(12, std::string(1, adSize) + "," + std::to_string(x) + "," + std::to_string(y) + ",0,0," + adsId + ",0,0");
}

std::string QVNative_Android::GetBannerRealSize(char adSize) { return CallAction_Retstr(102, std::string(1, adSize)); }

void QVNative_Android::ShowInterstitialOnPlayButton() {
  // The debounce result is passed in as the acceptance, so a press refused under "playClick"
  // leaves the first-play setting and the once-only flag alone.
  ShowInterstitialOnPlayButtonWith(CanClick("playClick", 3.0f), /*showAdvert=*/true);
}

void QVNative_Android::FirstTimeRating(const std::string& title, const std::string& msg, const std::string& rateUrl) {
  CallAction_Void(124, title + "," + msg + "," + rateUrl);
}

std::string QVNative_Android::GetPlatformStoreName() {
  // Kept in a static once the host gives a name; an empty answer leads to another question on the
  // next call.
  if (s_storeName.empty()) s_storeName = CallAction_Retstr(78, "");
  return s_storeName;
}

std::string QVNative_Android::GetChannelName() { return CallAction_Retstr(126, ""); }
std::string QVNative_Android::GetDeviceOSFullname() { return CallAction_Retstr(106, ""); }

void QVNative_Android::AddLocalNotification(const std::string& text, int waitSecond, bool clearAll,
                                            const std::string& soundFileName) {
  // The phone's host schedules its reminders itself: the text is built and nothing is sent.
  (void)(text + "|" + std::to_string(waitSecond) + "|" + Flag(clearAll) + "|" + soundFileName);
}

bool QVNative_Android::IsRewardedVideoReady(const std::string& key) { return CallAction_Retstr(52, key) == "1"; }

void QVNative_Android::ShowRewardedVideo(const std::string& key) {
  // The hook fires before the readiness checks, so it also runs when no video ends up being
  // requested.
  if (onCallShowRewardedVideo) onCallShowRewardedVideo();
  SendRewardedVideo(key);
}

// Checks the network and the video first, but only if a not-ready handler is set and the channel
// is not "AUDIT"; otherwise the request goes out unchecked. The handler gets 1 for no network and
// 2 for no video ready, and nothing is sent.
void QVNative::SendRewardedVideo(const std::string& key) {
  if (CachedChannelName() != "AUDIT" && OnRewardedVideoNotReady) {
    if (!IsNetworkAvailable()) {
      OnRewardedVideoNotReady(1);
      return;
    }
    if (!IsRewardedVideoReady("")) {
      OnRewardedVideoNotReady(2);
      return;
    }
  }
  // Stored before the request, because the replies 53, 54 and 55 are reported under this key and
  // may arrive during the call.
  s_lastRewardedVideoKey = key;
  CallAction_Void(51, key);
}

std::string QVNative_Android::GetDeviceType() { return CallAction_Retstr(33, ""); }
std::string QVNative_Android::GetCompassBIStyleDeviceType() { return CallAction_Retstr(107, ""); }

std::string QVNative_Android::GetDeviceUID() {
  // Action 112 is the fallback, asked only when 105 answers with nothing.
  std::string uid = CallAction_Retstr(105, "");
  return uid.empty() ? CallAction_Retstr(112, "") : uid;
}

int QVNative_Android::GetUserLevel() {
  std::string level = CallAction_Retstr(155, "");
  // Only the exact texts "1", "2" and "3" count; anything else, an empty answer included, is level
  // 0.
  return level == "1" ? 1 : level == "2" ? 2 : level == "3" ? 3 : 0;
}

void QVNative_Android::SetGDPRAdsConsent(bool consent) { CallAction_Void(132, Flag(consent)); }

QVNative::GDPRConsentStatus QVNative_Android::GetGDPRAdsConsent() {
  std::string status = CallAction_Retstr(138, "");
  // "00" and "01" mean not initialised and "10" means no consent. Every other reply, an empty one
  // too, falls through to HAS_USER_CONSENT.
  if (status == "00" || status == "01") return GDPRConsentStatus::SDK_NOT_INITIALIZED;
  if (status == "10") return GDPRConsentStatus::NO_USER_CONSENT;
  return GDPRConsentStatus::HAS_USER_CONSENT;
}

void QVNative_Android::PlayUIImpactFeedback(const std::string& type) { CallAction_Void(133, type); }
bool QVNative_Android::CheckPermission(const std::string& permission) { return CallAction_Retstr(6000, permission) == "Y"; }
// Uses the same action as RequestPermission but keeps no callback, so the result is not reported
// through this call.
void QVNative_Android::RequestCameraPermission() { CallAction_Void(6001, "android.permission.CAMERA"); }

// ---------------------------------------------------------------- channel switches

std::string ZKChannelUtils::CallAction_RetStr(int actiontype, const std::string& param) {
  // Goes straight to the shared transport, so channel questions work without building the QVNative
  // instance.
  return QVNative::transport().CallAction_Retstr(actiontype, param);
}

bool ZKChannelUtils::CallAction_RetBool(int actiontype, const std::string&) {
  return CallAction_RetStr(actiontype, "") == "Y";
}

// The host's channel decides when it answers exactly "chinese" or "english". Otherwise the device
// language does, with its three Chinese values merged into one and everything else taken as
// English, so a French device with no channel answer gets English.
engine::SystemLanguage ZKChannelUtils::GetLanguageByChannel() {
  std::string language = CallAction_RetStr(1402, "");
  if (language == "chinese") return engine::SystemLanguage::Chinese;
  if (language == "english") return engine::SystemLanguage::English;
  engine::SystemLanguage device = engine::Application::SystemLanguage();
  bool chinese = device == engine::SystemLanguage::Chinese || device == engine::SystemLanguage::ChineseSimplified ||
                 device == engine::SystemLanguage::ChineseTraditional;
  return chinese ? engine::SystemLanguage::Chinese : engine::SystemLanguage::English;
}

// An empty or non-numeric answer means no notch: "88" gives 88, "88px" gives 0.
int ZKChannelUtils::GetNotchWidth() { return ParseDecimal(CallAction_RetStr(1502, "")).value_or(0); }
