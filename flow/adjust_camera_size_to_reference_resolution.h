#pragma once
// Fits an orthographic camera to the picture size its scene was authored for (at 100 pixels per
// world unit), once, at creation: the reference height stays visible, or with `matchWidth` the
// reference width.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"

class AdjustCameraSizeToReferenceResolution : public engine::Behaviour {
 public:
  bool matchWidth = false;
  engine::Vector2 referenceResolution{1920.0f, 1080.0f};

  template <class V>
  void VisitFields(V& v) {
    v("matchWidth", matchWidth);
    v("referenceResolution", referenceResolution);
  }

  void Adjust();
  void Awake() override;

 private:
  engine::Ref<engine::Camera> m_Camera;
};
