#pragma once
// Measures the board area of the doodling page between four interface anchors, and fits the
// page's background and a canvas's brush-size mark to it.

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "sandbox/sandbox_mono_behaviour.h"

class PainterCanvas;

class CanvasSetting : public Sandbox::SandboxMonoBehaviour {
 public:
  // Added to the measured size for the background.
  static constexpr engine::Vector2 BgSizeOffset{0, 1168};

  engine::Ref<engine::RectTransform> leftAnchor;
  engine::Ref<engine::RectTransform> rightAnchor;
  engine::Ref<engine::RectTransform> topAnchor;
  engine::Ref<engine::RectTransform> bottomAnchor;
  engine::Vector2 canvasSize;

  template <class V>
  void VisitFields(V& v) {
    v("leftAnchor", leftAnchor);
    v("rightAnchor", rightAnchor);
    v("topAnchor", topAnchor);
    v("bottomAnchor", bottomAnchor);
  }

  void SetCanvas(PainterCanvas* canvas, engine::RectTransform* background);
  engine::Vector2 GetCanvasSize() const { return canvasSize; }
};
