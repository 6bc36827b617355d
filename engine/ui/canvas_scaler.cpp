/*
 * Computes a scale factor from the screen size and pushes it, with the pixels per unit, to the
 * canvas on the same object, when enabled and again each frame. Nested and world-space canvases
 * are left alone.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  // Returned before the size check, so a constant factor works with any screen or reference size.
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  ENGINE_FAIL_COND_V_MSG(
      referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
          screenSize.y <= 0.0f,
      1.0f, Tagged("CanvasScaler", "the reference resolution and the screen need a positive size"));
  float byWidth = screenSize.x / referenceResolution.x;
  float byHeight = screenSize.y / referenceResolution.y;
  // For a 1600 x 900 screen and an 800 x 600 reference the ratios are 2 and 1.5: Expand gives 1.5,
  // Shrink 2, and a match of 0.5 about 1.73.
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return Mathf::Min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return Mathf::Max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
    default: {
      // Blended in log space, so that a screen twice as wide and half as high scales by 1 at 0.5.
      float logWeighted = Mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), matchWidthOrHeight);
      return std::exp2(logWeighted);
    }
  }
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas()) return;
  if (canvas->renderMode == RenderMode::WorldSpace) return;
  float factor = ComputeScaleFactor(Canvas::ScreenSize());
  // Copied before the early return below, so a change here reaches the canvas even while the
  // factor stays the same.
  canvas->referencePixelsPerUnit = referencePixelsPerUnit;
  if (canvas->scaleFactor == factor) return;
  canvas->scaleFactor = factor;
  canvas->UpdateRootPlacement();
}

void CanvasScaler::OnEnable() { Handle(); }
void CanvasScaler::Update() { Handle(); }

}  // namespace engine
