#pragma once
// The global input lock: locked while any live handle is locked. Handles are registered weakly and
// dead ones are swept on every 100th registration; subscribers hear when the state flips.
//
//   std::shared_ptr<ControlObject> lock = ControlObject::Create();
//   lock->isLocked(true);   // ... guarded work ...
//   lock->isLocked(false);

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "flow/i_control.h"

namespace Framework {

class ControlComponent;

class ControlManager {
 public:
  static void AddControl(const std::shared_ptr<IControl>& control);
  static void AddControl(ControlComponent* control);

  // The handles that still exist, in registration order.
  static std::vector<IControl*> controls();
  static void ClearInvalidControls();

  static bool isLocked();
  // False while any handle is locked (the target included) or another handle is controlled.
  static bool IsCanControl(const IControl* target);
  // Reports the global state to onLockChanged when it differs from the one last reported. A
  // locked handle that was dropped releases the lock silently; the next check reports it.
  static void CheckLockChange();

  static engine::Event<bool>& onLockChanged();

  // Registry entries, dead ones included (tests of the sweep).
  static size_t registeredCount();
  // Forgets every handle, subscriber and count (tests).
  static void Reset();

 private:
  struct Entry {
    std::weak_ptr<IControl> plain;
    engine::Ref<ControlComponent> component;
    IControl* Get() const;
  };
  struct State {
    std::vector<Entry> _controls;
    int _tick = 0;
    engine::Event<bool> onLockChanged;
    bool _lastLocked = false;
  };
  static State& state();
  static void Add(Entry entry);
};

}  // namespace Framework
