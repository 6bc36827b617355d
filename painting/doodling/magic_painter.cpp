/*
 * Hands each stamp's rectangle and the canvas vector to the material, or nothing while no source
 * is set.
 */
#include "painting/doodling/magic_painter.h"

void MagicPainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  if (!m_sourceTex) return;
  mat->SetColor(engine::Color::White());
  m_penMat->SetVector("_SourceTexSize", {1, 1, 0, 0});
  mat->SetVector("_Rect", {stamp.x, stamp.y, stamp.width, stamp.height});
  mat->SetVector("_Canvas", CanvasVector());
}
