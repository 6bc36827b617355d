/*
 * Draws a line whose colour cycles stamp by stamp: a new colour list rewinds the cycle's index and
 * time, and selecting the painter takes the list's first colour.
 */
#include "painting/engine/line_painter.h"

namespace SkeletonPainter {

void LinePainter::SetPenColors(const ColorList& colors) {
  TexturePainter::SetPenColors(colors);
  m_colorfulIndex = 0;
  m_colorfulTime = 0;
}

void LinePainter::SetCurType() {
  SetShader(FindShader(kDrawLineShader));
  if (!m_penColors.empty()) m_penColor = m_penColors.front();
  TexturePainter::SetCurType();
}

void LinePainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)stamp;
  CycleColor(m_colorfulIndex, m_colorfulTime);
  mat->SetColor(m_penColor);
}

}  // namespace SkeletonPainter
