#pragma once
// A UI view whose object is a pointer target.

#include "flow/empty_for_raycast.h"
#include "flow/ui_base.h"

namespace Framework {

template <class T>
class UIButtonBase : public UIBase<T> {
 protected:
  // Adds a hit target on every initialisation, without looking for one already there.
  void Initialize() override {
    UIBase<T>::Initialize();
    if (engine::GameObject* go = this->target()) go->AddComponent<EmptyForRaycast>();
  }
};

}  // namespace Framework
