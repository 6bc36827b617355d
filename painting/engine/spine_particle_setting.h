#pragma once
// The settings asset of the glitter layer of painted canvases, handed to every painter.

#include "engine/core/scriptable_object.h"

namespace SkeletonPainter {

class SpineParticleSetting : public engine::ScriptableObject {
 public:
  float pLight = 0.0f;
  float pPhase = 0.0f;
  float pFrequency = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("pLight", pLight);
    v("pPhase", pPhase);
    v("pFrequency", pFrequency);
  }
};

}  // namespace SkeletonPainter
