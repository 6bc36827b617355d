/*
 * Draws the stroke and two parallel lines in one pass over each segment. Drawing finds the offset
 * points from the segment's direction, sets colorIndex for each line and calls the longer
 * LerpDraw, whose stamps take their colour through UpdateDrawingSate. prevList holds the last
 * offset points, so the first moving segment after an accepted touch-down only fills it and draws
 * none of the three lines.
 */
#include "painting/engine/more_line_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"

namespace SkeletonPainter {

void MoreLinePainter::SetCurType() {
  SetShader(FindShader(kDrawLineShader));
  if (!m_penColors.empty()) m_penColor = m_penColors.front();
  TexturePainter::SetCurType();
}

void MoreLinePainter::UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) {
  (void)stamp;
  // Line 2 of a two-colour pen wraps round to colour 0 rather than reading past the list.
  if (m_penColors.size() > 1) m_penColor = m_penColors[static_cast<size_t>(colorIndex) % m_penColors.size()];
  mat->SetColor(m_penColor);
}

void MoreLinePainter::ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) {
  engine::Texture* penTex = nullptr;
  engine::Rect stamp;
  // Offset points kept from the last stroke would make the side lines run from its end across to
  // the new stroke.
  if (AcceptTouchDown(screenPosition, camera, penTex, stamp)) prevList.clear();
}

void MoreLinePainter::LerpDraw(engine::Texture* penTex, const engine::Vector3& current,
                               const engine::Vector3& previous, bool drawOutside, engine::Material* mat,
                               const engine::Vector3& centreCurrent, const engine::Vector3& centrePrevious) {
  // Every line of a segment gets as many stamps as the centre line.
  float length = std::hypot(centreCurrent.x - centrePrevious.x, centreCurrent.y - centrePrevious.y);
  ForEachStamp(penTex, current, previous, length, drawOutside, [&](const engine::Rect& stamp) {
    UpdateDrawingSate(m_penMat.Get(), stamp);
    engine::Graphics::DrawTexture(stamp, penTex, mat);
    rects.push_back(stamp);
  });
}

void MoreLinePainter::Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) {
  engine::Texture* penTex = CurrentPenTexture();
  DirectStroke(penTex, screenPosition, camera, m_penMat.Get(),
               [&](const engine::Vector3& p, const engine::Vector3& previous) {
                 float c = std::hypot(previous.x - p.x, previous.y - p.y);
                 // A zero length would be divided by below, and a resting finger has no direction
                 // to offset from.
                 if (!(c > 0)) return;
                 float dx = (previous.x - p.x) / c, dy = (previous.y - p.y) / c;
                 for (int i = 0; i < 3; ++i) {
                   colorIndex = i;
                   float side = (i % 2 == 0 ? 1.0f : -1.0f) * kOffset;
                   engine::Vector3 q{p.x + side * -dy, p.y + side * dx, 0};
                   if (prevList.size() < 3) {
                     prevList.push_back(q);
                     continue;
                   }
                   if (i == 0) {
                     LerpDraw(penTex, p, previous, drawOutside, m_penMat.Get(), p, previous);
                   } else {
                     LerpDraw(penTex, q, prevList[static_cast<size_t>(i)], drawOutside, m_penMat.Get(), p, previous);
                     prevList[static_cast<size_t>(i)] = q;
                   }
                 }
               });
}

}  // namespace SkeletonPainter
