/*
 * Measures play time as slices: a start time is kept for the page, the mini game and the total,
 * and a settlement adds the time since that start and moves the start to now. A restart moves the
 * starts without adding, so the span from the last settlement to a restart is dropped; adverts and
 * pauses use this pair. Page and mini game time live in memory with fractions, the total in the
 * preferences as whole seconds. Apart from that, a coroutine asks the region service about the
 * device and keeps retrying with growing delays until it gets an answer.
 */
#include "platform/analytics/yq_utils.h"

#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "flow/launcher/qv_native.h"
#include "foundation/setting_reader.h"
#include "platform/analytics/analytics_clock.h"
#include "platform/analytics/analytics_http.h"

namespace {

double Now() { return AnalyticsClock::LocalNow(); }

}  // namespace

// The slices must start here: their start times are 0.0 until then, and a first settlement would
// add the whole clock value.
void YQUtils::Init() {
  RestartSlices();
  QVNative& native = QVNative::Instance();
  // Time under an advert counts nowhere: a start settles every slice, a close starts them anew.
  subscriptions_ = {
      native.OnInterstitialStart.Add([this](const std::string&) { SettleAll(); }),
      native.OnInterstitialClose.Add([this](const std::string&) { RestartSlices(); }),
      native.OnRewardedVideoStart.Add([this](const std::string&, int, const std::string&) { SettleAll(); }),
      native.OnRewardedVideoClose.Add([this](const std::string&, int, const std::string&) { RestartSlices(); }),
  };
}

void YQUtils::Dispose() {
  // Init fills in four tokens at once, so another size means there is nothing to remove, as on a
  // second call. The indexes below follow the order of Init's list, since a token belongs to the
  // event that issued it.
  if (subscriptions_.size() != 4) return;
  QVNative& native = QVNative::Instance();
  native.OnInterstitialStart.Remove(subscriptions_[0]);
  native.OnInterstitialClose.Remove(subscriptions_[1]);
  native.OnRewardedVideoStart.Remove(subscriptions_[2]);
  native.OnRewardedVideoClose.Remove(subscriptions_[3]);
  subscriptions_.clear();
}

void YQUtils::OnApplicationPause(bool paused) {
  if (paused)
    SettleAll();
  else
    RestartSlices();
}

void YQUtils::SettleAll() {
  SettleMiniGamePlayTime();
  SettlePagePlayTime();
  SettleTotalPlayTime();
}

void YQUtils::RestartSlices() {
  const double now = Now();
  m_SessionMiniGameStartTime = now;
  m_SessionPageStartTime = now;
  m_SessionTotalStartTime = now;
}

// ---------------------------------------------------------------- pages

void YQUtils::StartPage(const std::string& pageNumber, const std::string& lastPageNumber) {
  // Without a last page only the name changes and the slice keeps its start, so time since the
  // last restart goes to this page once it is settled.
  m_CurrentPage = pageNumber;
  if (!lastPageNumber.empty()) {
    const double now = Now();
    m_TempPagePlayTime += now - m_SessionPageStartTime;
    m_SessionPageStartTime = now;
    auto it = std::find_if(m_PagePlayTimeDict.begin(), m_PagePlayTimeDict.end(),
                           [&](const auto& entry) { return entry.first == lastPageNumber; });
    if (it == m_PagePlayTimeDict.end())
      m_PagePlayTimeDict.emplace_back(lastPageNumber, m_TempPagePlayTime);
    else
      it->second += m_TempPagePlayTime;
  }
  m_TempPagePlayTime = 0.0;
}

// Leaving the current page for itself books its time and keeps it open. With no page set the name
// is empty and nothing is booked.
void YQUtils::SettlePagePlayTime() { StartPage(m_CurrentPage, m_CurrentPage); }

double YQUtils::GetPagePlayTime(const std::string& page) const {
  for (const auto& [name, seconds] : m_PagePlayTimeDict)
    if (name == page) return seconds;
  return 0.0;
}

void YQUtils::ResetPagePlayTime() {
  m_PagePlayTimeDict.clear();
  m_SessionPageStartTime = Now();
}

// Pages appear in the order they were first booked, with fractions cut and a comma after each
// entry: 12.7 s on P101 gives "{P101:12,}".
std::string YQUtils::GetPagePlayTimeDictString() const {
  std::string text = "{";
  for (const auto& [name, seconds] : m_PagePlayTimeDict)
    text += name + ":" + std::to_string(static_cast<int64_t>(seconds)) + ",";
  return text + "}";
}

// ---------------------------------------------------------------- total and mini game

std::string YQUtils::TotalPlayTimeKey() {
  // The game's name is part of the key, so another name starts its own total from 0.
  const SettingAsset* settings = SettingReader::ScriptableObject();
  return (settings ? settings->GameName : std::string()) + "YQUtilsTotalTime";
}

void YQUtils::SettleTotalPlayTime() {
  const double now = Now();
  // The fraction is lost because the start moves to now: 2.5 s adds 2, and settling four times at
  // 0.25 s adds nothing.
  const int whole = static_cast<int>(now - m_SessionTotalStartTime);
  const std::string key = TotalPlayTimeKey();
  engine::Prefs::SetInt(key, engine::Prefs::GetInt(key, 0) + whole);
  m_SessionTotalStartTime = now;
}

float YQUtils::TotalPlayTime() {
  SettleTotalPlayTime();
  return static_cast<float>(engine::Prefs::GetInt(TotalPlayTimeKey(), 0));
}

// Discards the previous mini game's time, so that must be settled and read before this call.
void YQUtils::StartMiniGame(const std::string& name) {
  m_MiniGamePlayTime = 0.0;
  m_MiniGameName = name;
  m_SessionMiniGameStartTime = Now();
}

void YQUtils::ResetMiniGamePlayTime() {
  m_MiniGameName.clear();
  m_MiniGamePlayTime = 0.0;
  m_SessionMiniGameStartTime = Now();
}

void YQUtils::SettleMiniGamePlayTime() {
  const double now = Now();
  m_MiniGamePlayTime += now - m_SessionMiniGameStartTime;
  m_SessionMiniGameStartTime = now;
}

// ---------------------------------------------------------------- region check

void YQUtils::StartCheckMainlandIP4GooglePlay() { StartCoroutine(CheckMainlandIP4GooglePlay()); }

engine::Routine YQUtils::CheckMainlandIP4GooglePlay() {
  // A stored answer ends later checks. A failed request leaves the value at 0, which lets the
  // retry pass this line.
  if (QVNative::Instance().GetChannelName() != "GOOGLE_PLAY" || IsMainlandIPChecked != 0) co_return;
  if (regionServiceBase.empty()) {
    engine::Log::Warning("Mainland IP Checker: no region service is set");
    co_return;
  }
  engine::HttpRequest request;
  request.url = MAINLAND_IP_CHECK_URL();
  std::shared_ptr<AnalyticsExchange> outcome = AnalyticsExchange::Start(std::move(request));
  co_await AnalyticsExchange::Finished(outcome);
  if (outcome->Succeeded()) {
    engine::Log::Message("Mainland IP Checker Success : " + outcome->body);
    // The body is compared as a whole; a successful answer other than exactly "2" lets the game
    // run.
    if (outcome->body == "2") {
      IsMainlandIPChecked = 2;
      // The quit sits in the callback so that the player can read the box before the game ends.
      QVNative::Instance().CallAction_Void_Callback(7, -1, "错误|本应用暂不支持在中国大陆地区使用",
                                                    [](int, const std::string&) { QVNative::Instance().QuitApplication(); });
    } else {
      IsMainlandIPChecked = 1;
    }
    co_return;
  }
  const std::string error = outcome->ErrorText();
  engine::Log::Message("Mainland IP Checker Failed : " + (error.empty() ? std::string("No Error Info") : error));
  // Computed before the count goes up: 30 s after the first failure, then 60 s, then 120 s.
  const float delay = 30.0f * std::pow(2.0f, static_cast<float>(MainlandIPCheckTimes));
  ++MainlandIPCheckTimes;
  co_await engine::WaitForSecondsRealtime{delay};
  StartCheckMainlandIP4GooglePlay();
}
