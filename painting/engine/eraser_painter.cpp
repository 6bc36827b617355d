/*
 * Erases by stamping the pen texture twice, once into the paint texture and once into the particle
 * mask. SetCurType prepares a material for each, and both the press and the drag depend on it
 * having run.
 */
#include "painting/engine/eraser_painter.h"

#include "engine/render/graphics.h"

namespace SkeletonPainter {

void EraserPainter::SetCurType() {
  LinePainter::SetCurType();
  // Set after the base call, since these values go onto the pen material that the line painter's
  // setup leaves in place.
  m_penMat->SetFloat("_FactorA", 0);
  // The alpha channel fades by the stamp too, so erased paint becomes clear.
  m_penMat->SetFloat("_BlendSrcAlpha", 0);
  InitMaskPen(m_maskPen);
}

void EraserPainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  engine::Texture* penTex = nullptr;
  engine::Rect stamp;
  // A refused touch returns before BeginPixelDraw, so the begin and end calls stay paired.
  if (!AcceptTouchDown(screenPosition, camera, penTex, stamp)) return;
  BeginPixelDraw();
  UpdateDrawingSate(m_penMat.Get(), stamp);
  engine::RenderTexture::SetActive(m_rt.Get());
  engine::Graphics::DrawTexture(stamp, penTex, m_penMat.Get());
  engine::RenderTexture::SetActive(m_PMRt.Get());
  DrawInColor(stamp, penTex, m_maskPen.Get(), MaskColor());
  EndPixelDraw();
}

void EraserPainter::Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) {
  // Fetched once, so the stroke and its interpolated stamps share one texture.
  engine::Texture* penTex = CurrentPenTexture();
  DirectStroke(penTex, screenPosition, camera, m_maskPen.Get(),
               [&](const engine::Vector3& p, const engine::Vector3& previous) {
                 LerpDraw(penTex, p, previous, drawOutside, m_penMat.Get());
               });
}

}  // namespace SkeletonPainter
