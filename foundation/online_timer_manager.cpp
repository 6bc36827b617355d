/*
 * Keeps named countdowns in a list, ticks them each frame and stores them as JSON text in the
 * preferences. The first instance() call creates the host object and loads the saved timers;
 * losing focus or quitting writes them back. Time spent outside the game is not subtracted, since
 * the countdown uses frame time and startTime is just recorded. Timers are held by shared pointer
 * so that Update can walk a snapshot while handlers change the list.
 */
#include "foundation/online_timer_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "foundation/invariant.h"

namespace {

constexpr const char* kTag = "OnlineTimerManager";

engine::Ref<OnlineTimerManager>& Instance() {
  static engine::Ref<OnlineTimerManager> instance;
  return instance;
}

std::string ToStoredText(const OnlineTimerManager::Timer& t) {
  return t.name + "," + Invariant::FormatDouble(t.startTime) + "," + Invariant::FormatDouble(t.duration) +
         "," + Invariant::FormatBool(t.isExpired);
}

// The last piece is pushed even when empty, so empty text yields one field and fails the count of
// four. Numbers must be written without a decimal comma, which would shift the fields.
std::optional<OnlineTimerManager::Timer> FromStoredText(std::string_view text) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    size_t at = text.find(',', start);
    fields.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  if (fields.size() != 4) return std::nullopt;
  std::optional<double> startTime = Invariant::TryParseDouble(fields[1]);
  std::optional<double> duration = Invariant::TryParseDouble(fields[2]);
  std::optional<bool> expired = Invariant::TryParseBool(fields[3]);
  if (!startTime || !duration || !expired) return std::nullopt;
  return OnlineTimerManager::Timer{std::string(fields[0]), *startTime, *duration, *expired};
}

}  // namespace

OnlineTimerManager* OnlineTimerManager::instance() {
  if (OnlineTimerManager* existing = Instance().Get()) return existing;
  engine::GameObject* host = engine::GameObject::Create(kObjectName);
  engine::Object::DontDestroyOnLoad(host);
  OnlineTimerManager* manager = host->AddComponent<OnlineTimerManager>();
  Instance() = manager;
  // Loading clears the list first, so it runs here, before a caller can add a timer.
  manager->Deserialize();
  return manager;
}

// The result points into the vector, so adding or removing entries can invalidate it; use it at
// once. Null means no such name.
std::shared_ptr<OnlineTimerManager::Timer>* OnlineTimerManager::Find(const std::string& timerName) {
  for (auto& [name, timer] : _timerDict)
    if (name == timerName) return &timer;
  return nullptr;
}

void OnlineTimerManager::AddTimer(const std::string& timerName, double duration) {
  // Replacing puts a new Timer in the old entry's place in the order. If an Update handler does
  // this, the running snapshot still holds the old object, so the new one starts counting next
  // frame.
  auto timer = std::make_shared<Timer>(Timer{timerName, GetNowTime(), duration, false});
  if (std::shared_ptr<Timer>* existing = Find(timerName)) {
    *existing = std::move(timer);
  } else {
    _timerDict.emplace_back(timerName, std::move(timer));
  }
}

OnlineTimerManager::Timer& OnlineTimerManager::GetTimer(const std::string& timerName) {
  std::shared_ptr<Timer>* timer = Find(timerName);
  if (!timer) throw std::out_of_range("no online timer named " + timerName);
  return **timer;
}

void OnlineTimerManager::RemoveTimer(const std::string& timerName) {
  std::erase_if(_timerDict, [&](const auto& entry) { return entry.first == timerName; });
}

bool OnlineTimerManager::ContainsTimer(const std::string& timerName) const {
  return std::any_of(_timerDict.begin(), _timerDict.end(),
                     [&](const auto& e) { return e.first == timerName; });
}

double OnlineTimerManager::GetRemainingTime(const std::string& timerName) {
  Timer& timer = GetTimer(timerName);
  // isExpired is left alone. A call from an onTimerUpdated handler therefore does not stop the
  // expiry, as 0 still passes the check in Update.
  if (timer.duration < 0) timer.duration = 0;
  return timer.duration;
}

std::vector<std::string> OnlineTimerManager::GetTimerNameList() const {
  std::vector<std::string> names;
  for (const auto& entry : _timerDict) names.push_back(entry.first);
  return names;
}

double OnlineTimerManager::GetNowTime() { return engine::Time::WallClockSeconds(); }

void OnlineTimerManager::Update() {
  // A copy, so that the handlers may add and remove timers.
  _tempTimerList.clear();
  // Copying the shared pointers also keeps a timer alive through the loop when a handler removes
  // it.
  for (const auto& entry : _timerDict) _tempTimerList.push_back(entry.second);
  for (const std::shared_ptr<Timer>& timer : _tempTimerList) {
    // Subtracted before the expiry check, which is why expired timers go on below zero. With 0.01
    // left and a 0.016 frame, the timer reaches -0.006 and announces its update and then its
    // expiry in the same frame.
    timer->duration -= engine::Time::DeltaTime();
    if (timer->isExpired) continue;
    onTimerUpdated.Invoke(timer->name);
    // The update handler may have marked the timer expired through GetTimer; then no expiry is
    // announced. It may also have changed the duration, which is read afresh below.
    if (timer->isExpired) continue;
    if (timer->duration <= 0) {
      // Set before the event, so handlers see the timer as expired and later frames skip it.
      timer->isExpired = true;
      onTimerExpired.Invoke(timer->name);
    }
  }
}

void OnlineTimerManager::OnApplicationFocus(bool focused) {
  // A game in the background may be ended without a quit call, so progress is saved on losing
  // focus.
  if (!focused) Serialize();
}

void OnlineTimerManager::OnApplicationQuit() { Serialize(); }

void OnlineTimerManager::Serialize() const {
  nlohmann::ordered_json stored = nlohmann::ordered_json::object();
  // The ordered JSON type keeps insertion order, so a reload restores the same timer order.
  for (const auto& [name, timer] : _timerDict) stored[name] = ToStoredText(*timer);
  engine::Prefs::SetString(kPrefsKey, stored.dump(4));
}

void OnlineTimerManager::Deserialize() {
  _timerDict.clear();
  std::string text = engine::Prefs::GetString(kPrefsKey);
  if (text.empty()) return;
  // With exceptions turned off, malformed text gives a discarded value, which fails the object
  // test below.
  nlohmann::ordered_json stored = nlohmann::ordered_json::parse(text, nullptr, false);
  if (!stored.is_object()) {
    engine::Log::Error(
        engine::Tagged(kTag, "the saved timers are not a JSON object; starting without timers"));
    return;
  }
  for (const auto& [name, value] : stored.items()) {
    std::optional<Timer> timer = value.is_string() ? FromStoredText(value.get<std::string>()) : std::nullopt;
    if (!timer) {
      engine::Log::Error(engine::Tagged(kTag, "skipped a saved timer that cannot be read: " + name));
      continue;
    }
    // No Find is needed, as keys in a parsed object are unique. The expired flag comes back too,
    // so an old expiry is not announced again.
    _timerDict.emplace_back(name, std::make_shared<Timer>(std::move(*timer)));
  }
}
