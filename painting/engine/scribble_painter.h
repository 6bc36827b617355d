#pragma once
// A line that reveals the source picture where it is drawn, through the clip pass.

#include "painting/engine/glitter_line_painter.h"

namespace SkeletonPainter {

// Shares the glitter line's touch-down and stroke; only the shader and its values differ.
class ScribblePainter : public GlitterLinePainter {
 public:
  static constexpr const char* kShader = "Painter/Scribble Shader";

  void SetCurType() override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;

 private:
  void SetSourceSize();
};

}  // namespace SkeletonPainter
