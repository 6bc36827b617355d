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

  // "LogSwitcher", when the SettingAsset names no sequence of its own. The defaults use the edge
  // midpoints and the server clock's the corners, and no sequence runs through another's: entering
  // one switches nothing else.
  std::vector<CommandPosEnum> LogSwitcherCommands{CommandPosEnum::Top, CommandPosEnum::Bottom,
                                                  CommandPosEnum::Top, CommandPosEnum::Bottom,
                                                  CommandPosEnum::Left};
  std::vector<CommandPosEnum> ConsoleServerSwitcherCommands{CommandPosEnum::Left, CommandPosEnum::Right,
                                                            CommandPosEnum::Left, CommandPosEnum::Right,
                                                            CommandPosEnum::Top};
  std::vector<CommandPosEnum> PromoteLogSwitcherCommands{CommandPosEnum::Bottom, CommandPosEnum::Top,
                                                         CommandPosEnum::Right, CommandPosEnum::Left,
                                                         CommandPosEnum::Bottom};

  template <class V>
  void VisitFields(V& v) {
    v("LogSwitcherCommands", LogSwitcherCommands);
    v("ConsoleServerSwitcherCommands", ConsoleServerSwitcherCommands);
    v("PromoteLogSwitcherCommands", PromoteLogSwitcherCommands);
  }
};
