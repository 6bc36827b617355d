#pragma once
// An input-lock handle placed on a scene object (in a template, for one). It registers itself when
// the engine makes it and stops counting once it is destroyed.

#include "engine/core/behaviour.h"
#include "flow/i_control.h"

namespace Framework {

class ControlComponent : public engine::Behaviour, public IControl {
 public:
  ControlComponent();

  bool isControlled() const override { return _isControlled; }
  void isControlled(bool value) override { _isControlled = value; }
  bool isLocked() const override { return _isLocked; }
  void isLocked(bool value) override;

  template <class V>
  void VisitFields(V& v) {
    v("_isControlled", _isControlled);
    v("_isLocked", _isLocked);
  }

 private:
  bool _isControlled = false;
  bool _isLocked = false;
};

}  // namespace Framework
