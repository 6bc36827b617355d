#pragma once
// The server-synchronised clock: at start-up it asks the time service for the current time once,
// and from then on answers "now" as that time advanced by the device's monotonic real-time counter,
// so that changing the device clock does not move the game's clock. Without a successful fetch, or
// when switched off, it answers with the device clock.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/base_setting_asset.h"
#include "foundation/command_pos.h"
#include "foundation/date_time.h"

class TimeSettingAsset : public BaseSettingAsset<TimeSettingAsset> {
 public:
  static constexpr const char* kTypeName = "TimeSettingAsset";
  static constexpr const char* _ENABLE_SERVER_TIME = "QVEnableServerTime";
  // The name of the hidden switch that flips enableServerTime for this run.
  static constexpr const char* kValidatorName = "TimeValidator";

  bool enableServerTime = true;
  bool disableServerTimeInEditor = true;
  bool enableEditorTime = true;
  // The time service answers the seconds since the Unix epoch as a decimal number. The host is the
  // settings resource's to give.
  std::string url = "https://time.mossfold.example/tm";
  std::vector<CommandPosEnum> commands{CommandPosEnum::LeftTop, CommandPosEnum::RightTop,
                                       CommandPosEnum::RightBottom, CommandPosEnum::LeftBottom};
  std::optional<OSTREL::Time::LocalDateTime> gameStartLocalTime;
  std::optional<OSTREL::Time::UtcDateTime> gameStartUtcTime;

  template <class V>
  void VisitFields(V& v) {
    v("enableServerTime", enableServerTime);
    v("disableServerTimeInEditor", disableServerTimeInEditor);
    v("enableEditorTime", enableEditorTime);
    v("url", url);
    v("commands", commands);
  }

  // Has the engine run InitLoader once per start, after the first scene has loaded. The launcher
  // calls it before the engine starts.
  static void RegisterRunOnLoad();
  // Takes the on/off switch from the preference (or stores it there), then starts the fetch on
  // the action runner.
  static void InitLoader();

  // One GET of the time service; a failure is logged and leaves the device clock in use.
  engine::Routine FetchNow();
  // What the hidden switch does each time it fires: flips enableServerTime in memory only.
  void ToggleServerTime() { enableServerTime = !enableServerTime; }

  OSTREL::Time::LocalDateTime Now() const;
  OSTREL::Time::UtcDateTime UtcNow() const;
  bool IsFetchedServerTime() const { return _isFetchedServerTime; }
  std::optional<OSTREL::Time::UtcDateTime> ServerUtcTime() const { return _serverUtcTime; }

  // The preference "QVEnableServerTime": 1 is on, anything else off.
  static bool EnableServerTime();
  static void SetEnableServerTime(bool enable);

  static OSTREL::Time::LocalDateTime ParseToLocalTime(double seconds);
  static OSTREL::Time::UtcDateTime ParseToUtcTime(double seconds);

 private:
  std::optional<OSTREL::Time::LocalDateTime> _serverLocalTime;
  std::optional<OSTREL::Time::UtcDateTime> _serverUtcTime;
  bool _isFetchedServerTime = false;
};
