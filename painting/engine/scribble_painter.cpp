/*
 * Reveals the source picture along a stroke instead of laying down the pen's colour. SetCurType
 * binds the source and the paint texture to the pen material, and UpdateDrawingSate gives the
 * shader the rectangle of the stamp and the canvas values. Without a source picture,
 * UpdateDrawingSate leaves the material as it was.
 */
#include "painting/engine/scribble_painter.h"

#include <algorithm>

namespace SkeletonPainter {

void ScribblePainter::SetSourceSize() {
  engine::Texture* source = m_sourceTex.Get();
  if (!source) return;
  // Each ratio is capped at 1: a canvas 100 wide gives 0.25 for a source 400 wide, but 1 for a
  // source 50 wide.
  m_penMat->SetVector("_SourceTexSize",
                      {std::min(m_canvasSize.x / static_cast<float>(source->Width()), 1.0f),
                       std::min(m_canvasSize.y / static_cast<float>(source->Height()), 1.0f), 0, 0});
}

void ScribblePainter::SetCurType() {
  SetShader(FindShader(kShader));
  TexturePainter::SetCurType();
  InitMat(m_penMat, m_paintShader.Get(), m_canvasColor, kBlendSrcAlpha, kBlendOneMinusSrcAlpha, 1, 0);
  m_penMat->SetTexture("_SourceTex", m_sourceTex.Get());
  m_penMat->SetTexture("_MainTex", m_rt.Get());
  SetSourceSize();
  if (InitMaskPen(m_maskPen)) {
    m_penMat->SetFloat("_BlendDst", kBlendOneMinusSrcAlpha);
    m_penMat->SetFloat("_FactorA", 1);
    m_penMat->SetFloat("_BlendSrc", kBlendSrcAlpha);
  }
}

void ScribblePainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  if (!m_sourceTex) return;
  mat->SetColor(engine::Color::White());
  SetSourceSize();
  mat->SetVector("_Rect", {stamp.x, stamp.y, stamp.width, stamp.height});
  mat->SetVector("_Canvas", CanvasVector());
}

void ScribblePainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  engine::Rect stamp;
  if (ClipClickDraw(screenPosition, camera, stamp)) rects.push_back(stamp);
}

}  // namespace SkeletonPainter
