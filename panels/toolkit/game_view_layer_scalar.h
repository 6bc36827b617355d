#pragma once
// Scales a world-space layer to a canvas: its local scale follows the canvas scaler's object, by 100.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_scaler.h"

class GameViewLayerScalar : public engine::Behaviour {
 public:
  engine::Ref<engine::CanvasScaler> referenceCanvas;

  void Awake() override { Follow(); }
  void Start() override { Follow(); }

 private:
  void Follow() {
    if (engine::CanvasScaler* scaler = referenceCanvas.Get())
      transform()->SetLocalScale(scaler->transform()->LocalScale() * 100.0f);
  }
};
