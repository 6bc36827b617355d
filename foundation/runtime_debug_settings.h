#pragma once
// The tap sequences of the hidden debug switches. They act as access codes, so they are settings:
// the built-in resource "RuntimeDebugSettings" overrides these defaults by field name, and a build
// can give every switch a sequence of its own. The server clock's "TimeValidator" keeps its
// sequence in TimeSettingAsset::commands.

#include <vector>

#include "foundation/base_setting_asset.h"
#include "foundation/command_pos.h"

class RuntimeDebugSettings : public BaseSettingAsset<RuntimeDebugSettings> {
 public:
  static constexpr const char* kTypeName = "RuntimeDebugSettings";

  // "LogSwitcher", when the SettingAsset names no sequence of its own.
  std::vector<CommandPosEnum> LogSwitcherCommands{CommandPosEnum::LeftTop, CommandPosEnum::RightTop,
                                                  CommandPosEnum::RightBottom, CommandPosEnum::LeftBottom,
                                                  CommandPosEnum::LeftTop};
  std::vector<CommandPosEnum> ConsoleServerSwitcherCommands{
      CommandPosEnum::RightTop, CommandPosEnum::LeftTop, CommandPosEnum::LeftBottom,
      CommandPosEnum::RightBottom, CommandPosEnum::RightTop};
  std::vector<CommandPosEnum> PromoteLogSwitcherCommands{CommandPosEnum::Top, CommandPosEnum::Bottom,
                                                         CommandPosEnum::Left, CommandPosEnum::Right,
                                                         CommandPosEnum::Top};

  template <class V>
  void VisitFields(V& v) {
    v("LogSwitcherCommands", LogSwitcherCommands);
    v("ConsoleServerSwitcherCommands", ConsoleServerSwitcherCommands);
    v("PromoteLogSwitcherCommands", PromoteLogSwitcherCommands);
  }
};
