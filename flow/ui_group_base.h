#pragma once
// A UI view built from an object template: a freshly instantiated object is parked far to the
// left while its child views load, and put back at its template position when loading ends. An
// object the view adopts (any other loader) is never moved.

#include <memory>

#include "engine/math/vector3.h"
#include "flow/resources_loader.h"
#include "flow/ui_base.h"

namespace Framework {

template <class T>
class UIGroupBase : public UIBase<T> {
 public:
  static constexpr engine::Vector3 kParkedPosition{-100000.0f, 0.0f, 0.0f};

 protected:
  void Initialize() override {
    UIBase<T>::Initialize();
    engine::GameObject* go = this->target();
    if (!go) return;
    _savedPosition = go->transform()->LocalPosition();
    if (Instantiated()) go->transform()->SetLocalPosition(kParkedPosition);
  }
  void DidLoad() override {
    UIBase<T>::DidLoad();
    engine::GameObject* go = this->target();
    if (go && Instantiated()) go->transform()->SetLocalPosition(_savedPosition);
  }

 private:
  bool Instantiated() const { return std::dynamic_pointer_cast<ResourcesLoader>(this->loader()) != nullptr; }

  engine::Vector3 _savedPosition;
};

}  // namespace Framework
