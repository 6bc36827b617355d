#pragma once
// Scales a layer of 2D scene objects to match a UI canvas: on its first frame the object takes
// the scale of the canvas scaler's object, times 100 (the canvas' pixels per unit).

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

class Native2DLayerScaler : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasScaler> referenceCanvas;

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("referenceCanvas", referenceCanvas);
  }
};
