/*
 * Keeps one colour for the whole stroke: a touch-down steps to the next pen colour through the
 * callback given to DirectClickDraw, and the empty UpdateDrawingSate stops LinePainter's cycling
 * per stamp.
 */
#include "painting/engine/simple_color_line_painter.h"

namespace SkeletonPainter {

void SimpleColorLinePainter::SetPenColors(const ColorList& colors) {
  LinePainter::SetPenColors(colors);
  m_colorfulIndex = 0;
}

void SimpleColorLinePainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)mat;
  (void)stamp;
}

void SimpleColorLinePainter::SetCurColor() { NextTouchColor(m_colorfulIndex); }

void SimpleColorLinePainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  DirectClickDraw(screenPosition, camera, [this] { SetCurColor(); });
}

}  // namespace SkeletonPainter
