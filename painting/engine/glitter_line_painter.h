#pragma once
// A line that shows the glitter picture (the source picture, tiled over the canvas) where it is
// drawn, through the clip pass.

#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

class GlitterLinePainter : public TexturePainter {
 public:
  static constexpr const char* kShader = "Painter/Draw Glitter Line Shader";

  void SetCurType() override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;

 protected:
  engine::Material* StrokeMaskMaterial() override { return m_maskPen.Get(); }
  // The canvas rectangle the pen shaders place stamps in: left, top (the object's height lifts
  // it), width, height.
  engine::Vector4 CanvasVector() const;
  // The touch-down stamp through the clip pass; the stamp, or none when it was not drawn.
  bool ClipClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera, engine::Rect& stamp);

  engine::Ref<engine::Material> m_maskPen;
};

}  // namespace SkeletonPainter
