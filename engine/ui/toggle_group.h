#pragma once
// Keeps at most one of its toggles on: a toggle of the group that turns on turns the others off.
// Unless switching off is allowed, a click on the toggle that is on leaves it on.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  template <class V>
  void VisitFields(V& v) {
    v("allowSwitchOff", allowSwitchOff);
  }

  // Called by a toggle of the group that turned on: every other toggle of the group turns off.
  void NotifyToggleOn(Toggle* toggle);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  bool AnyTogglesOn() const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
