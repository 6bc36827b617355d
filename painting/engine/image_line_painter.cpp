/*
 * Works out where the next picture of an image line goes beside the stroke. Each CalcImagePos
 * takes a length from Distance and two non-negative parts from Across, then adds them to the
 * current point with signs that choose the side. The kinds differ only in those signs: random, by
 * picture number, or fixed.
 */
#include "painting/engine/image_line_painter.h"

#include <algorithm>
#include <cmath>

namespace SkeletonPainter {

using engine::Vector2;
using engine::Vector3;

float ImageLinePainter::Distance(float imageW, float imageH) const {
  return std::max(imageW, imageH) / 2 + RandomDiscrete();
}

// A resting finger has no direction: the picture then sits on the point itself rather than at
// coordinates divided by zero.
Vector2 ImageLinePainter::Across(const Vector3& current, const Vector3& previous, float curSubtense) {
  if (!(curSubtense > 0)) return {0, 0};
  // The absolute values drop the stroke's sense, so drawing left or right gives the same offset.
  // From (20, 40) to (30, 30) both parts are 10 / 14.14, about 0.71; a level stroke gives (0, 1),
  // which puts the picture straight above or below.
  return {std::abs(current.y - previous.y) / curSubtense, std::abs(current.x - previous.x) / curSubtense};
}

Vector2 ImageLinePainter::CalcImagePos(const Vector3& current, const Vector3& previous, float imageIndex, float imageW,
                                       float imageH, float curSubtense) {
  (void)imageIndex;
  float dist = Distance(imageW, imageH);
  float s = RandomSide();
  Vector2 a = Across(current, previous, curSubtense);
  return {current.x + s * dist * a.x, current.y + s * dist * a.y};
}

Vector2 RelatedImageLinePainter::CalcImagePos(const Vector3& current, const Vector3& previous, float imageIndex,
                                              float imageW, float imageH, float curSubtense) {
  float dist = Distance(imageW, imageH);
  // The picture number arrives as a float and is cast back because % needs integers. Picture 2
  // gets +1 and goes right and up, picture 3 gets -1 and goes left and down.
  float s = static_cast<int>(imageIndex) % 2 == 0 ? 1.0f : -1.0f;
  Vector2 a = Across(current, previous, curSubtense);
  return {current.x + s * dist * a.x, current.y - s * dist * a.y};
}

Vector2 URImageLinePainter::CalcImagePos(const Vector3& current, const Vector3& previous, float imageIndex,
                                         float imageW, float imageH, float curSubtense) {
  (void)imageIndex;
  float dist = Distance(imageW, imageH);
  Vector2 a = Across(current, previous, curSubtense);
  return {current.x + dist * a.x, current.y - dist * a.y};
}

Vector2 DLImageLinePainter::CalcImagePos(const Vector3& current, const Vector3& previous, float imageIndex,
                                         float imageW, float imageH, float curSubtense) {
  (void)imageIndex;
  float dist = Distance(imageW, imageH);
  Vector2 a = Across(current, previous, curSubtense);
  return {current.x - dist * a.x, current.y + dist * a.y};
}

}  // namespace SkeletonPainter
