/*
 * Stamps the pen at the current point on each LerpDraw call, with nothing filled in between the
 * two points. The plain spray cycles its colour stamp by stamp; the one-colour kind empties
 * UpdateDrawingSate and steps the colour at a touch-down instead.
 */
#include "painting/engine/spray_painter.h"

#include "engine/render/graphics.h"

namespace SkeletonPainter {

void SprayPainter::SetPenColors(const ColorList& colors) {
  TexturePainter::SetPenColors(colors);
  m_colorfulIndex = 0;
  m_colorfulTime = 0;
}

void SprayPainter::SetCurType() {
  SetShader(FindShader(kDrawLineShader));
  if (!m_penColors.empty()) m_penColor = m_penColors.front();
  TexturePainter::SetCurType();
}

void SprayPainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)stamp;
  CycleColor(m_colorfulIndex, m_colorfulTime);
  mat->SetColor(m_penColor);
}

void SprayPainter::LerpDraw(engine::Texture* penTex, const engine::Vector3& current, const engine::Vector3& previous,
                            bool drawOutside, engine::Material* mat) {
  (void)previous;
  engine::Rect stamp = StampAt(penTex, {current.x, current.y});
  if (!drawOutside && !OnCanvas(stamp)) return;
  UpdateDrawingSate(m_penMat.Get(), stamp);
  engine::Graphics::DrawTexture(stamp, penTex, mat);
  // A resting finger gives the same stamp again; it has been drawn by now, but rects takes it only
  // once, so the list does not grow while the finger stays still.
  if (stamp == m_preRect) return;
  rects.push_back(stamp);
  m_preRect = stamp;
}

void SimpleColorSprayPainter::SetPenColors(const ColorList& colors) {
  SprayPainter::SetPenColors(colors);
  // This index is the class's own and hides the one in SprayPainter, which the base call rewinds.
  // Without this line a new colour list would be entered at the old position.
  m_colorfulIndex = 0;
}

void SimpleColorSprayPainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)mat;
  (void)stamp;
}

void SimpleColorSprayPainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  DirectClickDraw(screenPosition, camera, [this] { SetCurColor(); });
}

}  // namespace SkeletonPainter
