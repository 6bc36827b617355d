#pragma once
// The base of every popup: a group view that holds an input-lock handle of its own, on while it
// loads and appears and again from the start of its disappearance until it has unloaded, and
// that announces its will/did appear/disappear moments with the popup commands.

#include <memory>

#include "flow/control_object.h"
#include "flow/ui_group_base.h"
#include "state/game_commands.h"

namespace Framework {

template <class T>
class UIPopupBase : public UIGroupBase<T> {
 public:
  // The popup's share of the global input lock (a flag, not a count).
  const std::shared_ptr<ControlObject>& controlObject() const { return _controlObject; }

 protected:
  void WillLoad() override {
    UIGroupBase<T>::WillLoad();
    _controlObject->isLocked(true);
  }
  void DidUnload() override {
    UIGroupBase<T>::DidUnload();
    _controlObject->isLocked(false);
  }
  void WillAppear() override {
    UIGroupBase<T>::WillAppear();
    this->SendCommand(UIPopupWillAppearEventCommand(this));
  }
  void DidAppear() override {
    UIGroupBase<T>::DidAppear();
    _controlObject->isLocked(false);
    this->SendCommand(UIPopupDidAppearEventCommand(this));
  }
  void WillDisappear() override {
    UIGroupBase<T>::WillDisappear();
    _controlObject->isLocked(true);
    this->SendCommand(UIPopupWillDisappearEventCommand(this));
  }
  void DidDisappear() override {
    UIGroupBase<T>::DidDisappear();
    this->SendCommand(UIPopupDidDisappearEventCommand(this));
  }

 private:
  std::shared_ptr<ControlObject> _controlObject = ControlObject::Create();
};

}  // namespace Framework
