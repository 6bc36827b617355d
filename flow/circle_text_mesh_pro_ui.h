#pragma once
// Bends the laid-out characters of its text along a circular arc, each frame after all updates:
// a character centred at x = 0 keeps its place, the others follow a circle of `radius` whose top
// passes through their centre height, each turned to stay tangent to it.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class CircleTextMeshProUI : public engine::Behaviour {
 public:
  // In the text's local units; 0 switches the bending off.
  int radius = 100;
  // Spacing factor along the arc.
  float spaceCoff = 1.0f;

  template <class V>
  void VisitFields(V& v) {
    v("radius", radius);
    v("spaceCoff", spaceCoff);
  }

  // Lays the text out and bends it now.
  void Bend();

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Text> tmpText;
};
