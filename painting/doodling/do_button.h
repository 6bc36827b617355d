#pragma once
// The doodling page's undo button: a button of two looks, enabled and disabled, each with its own
// click and after-animation handlers; the disabled look has no press effect.

#include <vector>

#include "engine/core/ref.h"
#include "flow/button_base.h"

class DoButton : public ButtonBase {
 public:
  // Element 0 is the enabled look, element 1 the disabled one.
  std::vector<engine::Ref<engine::GameObject>> Images;
  engine::Ref<engine::GameObject> enableBtn;
  engine::Ref<engine::GameObject> disableBtn;
  PointClick OnPointClickOfEnabled;
  TouchAnimDone OnTouchAnimDoneOfEnabled;
  PointClick OnPointClickOfUnabled;
  TouchAnimDone OnTouchAnimDoneOfUnabled;

  template <class V>
  void VisitFields(V& v) {
    ButtonBase::VisitFields(v);
    v("Images", Images);
  }

  void InitVariables();
  void SetEnable(bool enable);
  bool GetEnable() const;
  void InitListeners(PointClick onPointClickOfEnabled, TouchAnimDone onTouchAnimDoneOfEnabled,
                     PointClick onPointClickOfUnabled, TouchAnimDone onTouchAnimDoneOfUnabled, bool enable,
                     EventTypes eventTypes);
  void ClearListeners();

  void Awake() override;
};
