#pragma once
// A hidden on/off switch worked by tapping screen corners and edge midpoints in a set order.
// Nothing on screen shows it; each completed sequence flips the state and tells the subscribers.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "foundation/command_pos.h"

class RuntimeDebug : public engine::Behaviour {
 public:
  using CommandPosEnum = ::CommandPosEnum;

  // Reach of a target as a share of the screen width.
  float areaRatio = 0.2f;
  std::vector<CommandPosEnum> CommandPositions;
  engine::Event<bool> OnEnableStateChanged;
  int currentInx = 0;
  bool IsSomethingEnabled = false;

  // A new object named cmdName with a switch for the sequence; the object is kept across scene
  // loads once it starts.
  static RuntimeDebug* CreateRuntimeCommand(std::string_view cmdName, std::vector<CommandPosEnum> cmds,
                                            std::function<void(bool)> onEnableStateChanged);

  int areaInPixel() const;
  // Adds one more handler of the state.
  void SetOnEnableStateChangedCallback(std::function<void(bool)> callback);
  // Whether the pointer lies within areaInPixel of the target's point (inclusive).
  bool ValidateClickPos(CommandPosEnum target) const;

  void Start() override;
  void Update() override;

 private:
  void CheckPress();
};
