/*
 * Copies the canvas object's scale once at start; without a canvas the scale stays.
 */
#include "foundation/native2d_layer_scaler.h"

#include "engine/core/transform.h"

void Native2DLayerScaler::Start() {
  if (!referenceCanvas) return;
  transform()->SetLocalScale(referenceCanvas->transform()->LocalScale() * 100.0f);
}
