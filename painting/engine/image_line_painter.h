#pragma once
// The image line and the kinds that differ from it only in where the picture goes beside the
// stroke (canvas y grows downwards).

#include "painting/engine/image_line_base.h"

namespace SkeletonPainter {

// Pictures down and to the right or up and to the left, at random.
class ImageLinePainter : public ImageLineBase {
 public:
  engine::Vector2 CalcImagePos(const engine::Vector3& current, const engine::Vector3& previous, float imageIndex,
                               float imageW, float imageH, float curSubtense) override;

 protected:
  // The picture's distance from the stroke: half its larger side plus the discrete range.
  float Distance(float imageW, float imageH) const;
  // The stroke's direction parts over its length, (|dy| / c, |dx| / c); zero for a resting finger.
  static engine::Vector2 Across(const engine::Vector3& current, const engine::Vector3& previous, float curSubtense);
};

// Even-numbered pictures up and to the right, odd-numbered ones down and to the left.
class RelatedImageLinePainter : public ImageLinePainter {
 public:
  engine::Vector2 CalcImagePos(const engine::Vector3& current, const engine::Vector3& previous, float imageIndex,
                               float imageW, float imageH, float curSubtense) override;
};

// Always up and to the right.
class URImageLinePainter : public ImageLinePainter {
 public:
  engine::Vector2 CalcImagePos(const engine::Vector3& current, const engine::Vector3& previous, float imageIndex,
                               float imageW, float imageH, float curSubtense) override;
};

// Always down and to the left.
class DLImageLinePainter : public ImageLinePainter {
 public:
  engine::Vector2 CalcImagePos(const engine::Vector3& current, const engine::Vector3& previous, float imageIndex,
                               float imageW, float imageH, float curSubtense) override;
};

}  // namespace SkeletonPainter
