/*
 * Computes the lock state on demand by walking the handles still alive, so there is no lock count
 * to keep in step. Handles call CheckLockChange after writing their flag, and it raises the event
 * only if the result differs from _lastLocked.
 */
#include "flow/control_manager.h"

#include <algorithm>

#include "flow/control_component.h"

namespace Framework {

ControlManager::State& ControlManager::state() {
  static State s;
  return s;
}

// The pointer does not own the handle: use it at once and do not store it.
IControl* ControlManager::Entry::Get() const {
  if (ControlComponent* c = component.Get()) return c;
  // A plain handle is alive while its user holds it; the registry only looks at it.
  return plain.lock().get();
}

void ControlManager::Add(Entry entry) {
  State& s = state();
  s._controls.push_back(std::move(entry));
  if (++s._tick % 100 == 0) ClearInvalidControls();
}

void ControlManager::AddControl(const std::shared_ptr<IControl>& control) {
  if (control) Add({control, {}});
}

void ControlManager::AddControl(ControlComponent* control) {
  if (control) Add({{}, engine::Ref<ControlComponent>(control)});
}

std::vector<IControl*> ControlManager::controls() {
  std::vector<IControl*> live;
  for (const Entry& e : state()._controls)
    if (IControl* c = e.Get()) live.push_back(c);
  return live;
}

void ControlManager::ClearInvalidControls() {
  std::erase_if(state()._controls, [](const Entry& e) { return e.Get() == nullptr; });
}

bool ControlManager::isLocked() {
  std::vector<IControl*> live = controls();
  return std::any_of(live.begin(), live.end(), [](const IControl* c) { return c->isLocked(); });
}

bool ControlManager::IsCanControl(const IControl* target) {
  for (const IControl* c : controls()) {
    if (c->isLocked()) return false;
    // If only A is controlled, A may take control but B may not.
    if (c != target && c->isControlled()) return false;
  }
  return true;
}

void ControlManager::CheckLockChange() {
  State& s = state();
  bool locked = isLocked();
  // With two handles locked, unlocking the first reports nothing; unlocking the second reports
  // false.
  if (locked == s._lastLocked) return;
  s.onLockChanged.Invoke(locked);
  s._lastLocked = locked;
}

engine::Event<bool>& ControlManager::onLockChanged() { return state().onLockChanged; }

size_t ControlManager::registeredCount() { return state()._controls.size(); }

void ControlManager::Reset() { state() = State{}; }

}  // namespace Framework
