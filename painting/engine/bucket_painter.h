#pragma once
// Fills the region touched: the scratch is cleared to the pen colour and written back through the
// clip pass, whose reference colour ColorTest picked, wherever the touch is and without pen
// textures.

#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

class BucketPainter : public TexturePainter {
 public:
  void SetCurType() override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;
  void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) override;

 private:
  void Fill();
};

}  // namespace SkeletonPainter
