#pragma once
// Switches an object on while the camera is near horizontally (within `dis` world units of this
// object's x) and off beyond that; only changes are applied.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class ActiveByCameraDistance : public engine::Behaviour {
 public:
  // The main camera's transform when not set at start.
  engine::Ref<engine::Transform> mainCamera;
  engine::Ref<engine::GameObject> obj;
  float dis = 10.0f;
  bool isActive = false;

  template <class V>
  void VisitFields(V& v) {
    v("mainCamera", mainCamera);
    v("obj", obj);
    v("dis", dis);
    v("isActive", isActive);
  }

  void Start() override;
  void Update() override;
};
