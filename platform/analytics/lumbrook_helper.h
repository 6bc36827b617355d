#pragma once
// The analytics client: queues the game's events until the device identity is known, sends them in
// batches every few seconds (some at once), retries timed-out and server-failed posts, hands posts
// that find no network to the offline log, and makes the service's automatic events (install,
// logins, backgrounding, play sessions, the midnight rollover). One persistent component under
// "Boot"; every subsystem reaches it through the game's one analytics route.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/mono_singleton.h"
#include "platform/analytics/lumbrook_records.h"

enum class AdsFailReason { None = 0, NetworkNotReachable = 1, NotReady = 2, UserCancel = 3, Timeout = 4, Cooldown = 5 };
const char* AdsFailReasonName(AdsFailReason reason);

class LumbrookHelper : public MonoSingleton<LumbrookHelper> {
 public:
  static constexpr const char* SESSION_INDEX_KEY = "SessionIndex";
  static constexpr const char* SESSION_OVER_KEY = "SessionOver";
  static constexpr int SESSION_INTERUPTION_THRESHOLD = 60;

  // The singleton host's entry (HelperSingleton.Instance): created on first use, none while the
  // client is being destroyed.
  static LumbrookHelper* Instance() { return MonoSingleton<LumbrookHelper>::Instance(); }

  std::function<int(const std::string&)> getYQLevel;
  std::function<bool()> isReadyToSendYQ;
  std::function<std::string()> getABTestConfVersion;
  // Values appended to every "background" event; none by default.
  std::function<std::vector<std::string>()> getBackgroundYQParams;

  void Init() override;
  void Dispose() override;
  void Update() override;
  void OnApplicationPause(bool pause) override;

  void Initialize(std::function<int(const std::string&)> getYQLevelMethod, std::function<bool()> isReadyToSendYQMethod,
                  std::function<std::string()> getABTestConfVersionMethod);
  bool CheckYQReady();
  engine::Routine WaitReadyToSendYQ();
  void RefreshCachedYQ();
  void OnTickBySecond();
  void CheckEmptyUIDTrigger();
  void Track(const std::string& eventName, const std::vector<std::string>& values);
  void TrackJust(const std::string& eventName, const std::vector<std::string>& values);
  void AddDelayEvent(const std::string& eventName, const std::vector<std::string>& values);
  void SetEvent(const std::string& eventName, const std::vector<std::string>& values);
  LumbrookEvent CreateEvent(const std::string& eventName, const std::vector<std::string>& values);
  bool IsUIDValid();
  void DoSend(bool isJust);
  engine::Routine Post(std::string url, std::string json, int sendNum);
  engine::Routine CheckAndResend(std::string url, std::string json, int sendNum);
  void Resend(const std::string& json);
  int64_t GetSeq();
  void TimeSend();
  void TriggerAppStartEvent();
  void TrackAds(const std::string& eventName, int actionID, int originID, AdsFailReason failed);
  // The four values of an advert event: action, source, the failure's name ("" for none) and the
  // network state ("ReachableViaLocalAreaNetwork", "ReachableViaCarrierDataNetwork", "NotReachable").
  static std::vector<std::string> AdsValues(int actionID, int originID, AdsFailReason failed);
  static std::string NetworkStateText();
  void TrackDeviceInfo();
  // Supported texture-format values (ascending) as runs: each run's first value in upper-case
  // hexadecimal, with "-" and its length when longer than one, joined by "|" (1-5|7|A).
  static std::string TextureFormatRuns(const std::vector<int>& supported);
  void TrackDomesticActiveUser(const std::string& channelName);
  engine::Routine Get(std::string url, std::string header);
  bool IsLumbrookEnabled() { return true; }
  std::string GetConfVersion();
  static std::string GetBaseConfVersion();
  static std::string GetLocalTimeZone();
  // Seconds since the epoch taken as universal time, whole (floor).
  static int64_t ConvertToUnixTimestamp(double dateSeconds);
  static double ConvertFromUnixTimestamp(double seconds) { return seconds; }
  static bool CheckDateChange(double a, double b);
  void UpdateSessionIndex();
  void TrackSessionRecord2();
  static void YQLog(const std::string& text);
  static void YQLogError(const std::string& text);
  static void YQLogWarning(const std::string& text);
  std::string ReplaceConfVersion(const std::string& json);
  std::string ReplaceDeviceID(const std::string& json);
  // The lower-case hexadecimal MD5 of the text followed by the key.
  static std::string Sign(const std::string& text, const std::string& key);
  // The attribution query of the first install.
  std::string DomesticActiveQuery(const std::string& channelName);

  bool IsInitialized() const { return isInitialized; }
  bool IsYQReady() const { return isYQReady; }
  LumbrookMessage& ReuseYQMessage() { return _reuseYQMessage; }
  const std::vector<LumbrookEvent>& ReuseDelayYQEvents() const { return _reuseDelayYQEvents; }
  bool IsSending() const { return isSending; }
  static bool IsEmptyUIDUser() { return isEmptyUIDUser; }
  // Forgets the run's cut-off and stopwatch (tests; a new run starts with them clear).
  static void ResetStatics();

 private:
  void SendPause();
  void StartSession();

  bool isSending = false;
  float costTime = 0.0f;
  int onApplicationPauseNum = 1;
  double firstOnApplicationPauseTime = 0.0;
  bool isYQReady = false;
  bool isInitialized = false;
  engine::RoutineHandle waitReadyToSendYQCoroutine;
  bool isSendDomesticActiveUser = false;
  LumbrookMessage _reuseYQMessage;
  LumbrookEvent _reuseJustYQEvent;
  std::vector<LumbrookEvent> _reuseDelayYQEvents;
  double sessionStartTime = 0.0;
  float tickTimer = 0.0f;
  bool ticking = false;

  // The stopwatch of the empty-uid cut-off: accumulated real seconds and the running start.
  static inline double emptyUIDElapsed = 0.0;
  static inline double emptyUIDStartedAt = -1.0;
  static inline bool isEmptyUIDUser = false;
};

using HelperSingleton = LumbrookHelper;
