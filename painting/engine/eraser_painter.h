#pragma once
// Rubs paint out: the pen's "_FactorA" 0 turns every stamp into T x (1 - a), straight into the
// paint texture (no clip pass), and the mask pen clears the sparkles under it.

#include "painting/engine/line_painter.h"

namespace SkeletonPainter {

class EraserPainter : public LinePainter {
 public:
  void SetCurType() override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;
  void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) override;

 protected:
  engine::Ref<engine::Material> m_maskPen;
};

}  // namespace SkeletonPainter
