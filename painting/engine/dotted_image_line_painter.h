#pragma once
// The image line with a dotted line: a dot every few steps of 5 canvas pixels, and the pictures
// close beside the stroke, at the discrete range alone.

#include "painting/engine/image_line_base.h"

namespace SkeletonPainter {

class DottedImageLinePainter : public ImageLineBase {
 public:
  static constexpr float kStep = 5;

  void LerpDraw(engine::Texture* penTex, const engine::Vector3& current, const engine::Vector3& previous,
                bool drawOutside, engine::Material* mat) override;
  engine::Vector2 CalcImagePos(const engine::Vector3& current, const engine::Vector3& previous, float imageIndex,
                               float imageW, float imageH, float curSubtense) override;

 protected:
  float dragLineLength = 0;
};

}  // namespace SkeletonPainter
