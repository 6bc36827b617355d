#pragma once
// The base of every view: T is the concrete view class itself, so each view type has its own
// shared controller, `instance`; `Create` makes further ones for views open several times.
//
//   class UIPopupNetError : public UIPopupBase<UIPopupNetError> { ... };
//   UIPopupNetError::instance()->Present(Transtion::UIPopupScaleIn);

#include <memory>

#include "flow/controller_manager.h"
#include "flow/view_controller_base.h"

namespace Framework {

template <class T>
class ViewController : public ViewControllerBase {
 public:
  // The shared controller of the view type, made on first use and kept for the run.
  static std::shared_ptr<T> instance() {
    if (!_instance) _instance = Create();
    return _instance;
  }
  // A new controller, registered with the routine host; it belongs to whoever holds it.
  static std::shared_ptr<T> Create() {
    auto controller = std::make_shared<T>();
    ControllerManager::AddController(controller);
    return controller;
  }

 private:
  static inline std::shared_ptr<T> _instance;
};

}  // namespace Framework
