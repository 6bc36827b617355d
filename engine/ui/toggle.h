#pragma once
// A control with an on and an off state: a click (or a submit) while it is active and
// interactable flips it, and every change of the state is told to its value listeners.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  // The value listeners, called with the new state in the order they were added. Listeners are
  // not copied with the object.
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  // Sets the state; the listeners hear of a change (not of a set to the same state).
  void SetIsOn(bool value) { Set(value, true); }
  // Sets the state without telling the listeners.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  // The group this toggle is one of (none to leave it); a toggle that turns on turns the group's
  // others off.
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  template <class V>
  void VisitFields(V& v) {
    Selectable::VisitFields(v);
    v("isOn", isOn_);
  }

 private:
  void Set(bool value, bool notify);
  void Flip();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
