#pragma once
// Named countdown timers that run only while the game runs (by scaled frame time), survive
// restarts through the preference store, and announce each frame's update and their expiry.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class OnlineTimerManager : public engine::Behaviour {
 public:
  struct Timer {
    std::string name;
    double startTime = 0;  // device UTC seconds since the Unix epoch when added
    double duration = 0;   // seconds left; keeps counting below 0 once expired
    bool isExpired = false;
  };

  static constexpr const char* kObjectName = "OnlineTimerManager";
  static constexpr const char* kPrefsKey = "OnlineTimerManager_TimerDict";

  // Made on first use on a persistent object of its own, with the saved timers.
  static OnlineTimerManager* instance();

  engine::Event<const std::string&> onTimerExpired;
  engine::Event<const std::string&> onTimerUpdated;

  // Adds the timer, or replaces the one of that name.
  void AddTimer(const std::string& timerName, double duration);
  // An unknown name is a broken caller contract (std::out_of_range); ask ContainsTimer first.
  Timer& GetTimer(const std::string& timerName);
  void RemoveTimer(const std::string& timerName);
  bool ContainsTimer(const std::string& timerName) const;
  // The seconds left; a negative figure is set to 0 in the timer and answered as 0.
  double GetRemainingTime(const std::string& timerName);
  std::vector<std::string> GetTimerNameList() const;
  static double GetNowTime();

  // The stored form: a JSON object of "name,startTime,duration,isExpired" texts by timer name.
  void Serialize() const;
  void Deserialize();

  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  std::shared_ptr<Timer>* Find(const std::string& timerName);

  // In the order the names were first added.
  std::vector<std::pair<std::string, std::shared_ptr<Timer>>> _timerDict;
  std::vector<std::shared_ptr<Timer>> _tempTimerList;
};
