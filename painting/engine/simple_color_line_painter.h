#pragma once
// A colour line whose stroke keeps the colour chosen at its touch-down; successive touch-downs
// walk through the pen's colours in order.

#include "painting/engine/line_painter.h"

namespace SkeletonPainter {

class SimpleColorLinePainter : public LinePainter {
 public:
  void SetPenColors(const ColorList& colors) override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;
  // The touch-down colour step.
  void SetCurColor();
};

}  // namespace SkeletonPainter
