/*
 * Spaces dots along a dragged segment and scatters pictures beside it. The distance counter
 * outlives the call, so dot spacing carries on from one segment to the next.
 */
#include "painting/engine/dotted_image_line_painter.h"

#include <cmath>

#include "engine/render/graphics.h"

namespace SkeletonPainter {

void DottedImageLinePainter::LerpDraw(engine::Texture* penTex, const engine::Vector3& current,
                                      const engine::Vector3& previous, bool drawOutside, engine::Material* mat) {
  float dx = current.x - previous.x, dy = current.y - previous.y;
  float d = std::sqrt(dx * dx + dy * dy);
  if (!(d > 0)) return;
  // Starts at the previous point and stops short of the current one: a 12 pixel segment is tested
  // at 0, 5 and 10.
  for (float t = 0; t < d; t += kStep) {
    dragLineLength += kStep;
    // With a damp of 3 the threshold is 15, so the counter runs 5, 10, 15 and draws, then from 1
    // runs 6, 11, 16 and draws: every third step.
    if (!(dragLineLength >= kStep * m_drawLerpDamp || dragLineLength == 0)) continue;
    // Reset before the canvas test, so a dot skipped for being off the canvas still uses up its
    // turn.
    dragLineLength = 1;
    engine::Rect dot = StampAt(penTex, {previous.x + dx * t / d, previous.y + dy * t / d});
    if (!drawOutside && !OnCanvas(dot)) continue;
    UpdateDrawingSate(m_penMat.Get(), dot);
    engine::Graphics::DrawTexture(dot, penTex, mat);
    rects.push_back(dot);
  }
}

engine::Vector2 DottedImageLinePainter::CalcImagePos(const engine::Vector3& current, const engine::Vector3& previous,
                                                     float imageIndex, float imageW, float imageH,
                                                     float curSubtense) {
  (void)imageIndex;
  (void)imageW;
  (void)imageH;
  float r = RandomDiscrete();
  float s = RandomSide();
  // Guards the divisions below; without a positive length the picture stays on the touch point.
  if (!(curSubtense > 0)) return {current.x, current.y};
  // The axes are swapped: a horizontal stroke shifts the picture only in y, a vertical one only in
  // x.
  return {current.x + s * r * std::abs(current.y - previous.y) / curSubtense,
          current.y + s * r * std::abs(current.x - previous.x) / curSubtense};
}

}  // namespace SkeletonPainter
