#pragma once
// Sets the scale factor of the root canvas on its object each frame: a constant one, or one that
// fits a reference resolution to the screen (matching its width, its height or a blend of the
// two in log space, expanding to show all of it, or shrinking to fill the screen).

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;                     // the factor of ConstantPixelSize
  Vector2 referenceResolution{800.0f, 600.0f};  // the design's screen in pixels
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;  // 0 matches the width, 1 the height
  float referencePixelsPerUnit = 100.0f;

  template <class V>
  void VisitFields(V& v) {
    v("uiScaleMode", uiScaleMode);
    v("scaleFactor", scaleFactor);
    v("referenceResolution", referenceResolution);
    v("screenMatchMode", screenMatchMode);
    v("matchWidthOrHeight", matchWidthOrHeight);
    v("referencePixelsPerUnit", referencePixelsPerUnit);
  }

  // The scale factor for a screen of that size.
  float ComputeScaleFactor(Vector2 screenSize) const;
  // Applies the factor to the canvas now.
  void Handle();

  void OnEnable() override;
  void Update() override;
};

}  // namespace engine
