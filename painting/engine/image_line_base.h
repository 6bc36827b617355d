#pragma once
// What the image-line kinds and the dotted kind share: a line of pen texture 0 drawn straight
// into the paint texture, and every so often along the stroke one of the pen's other textures
// placed as a larger picture beside it (where CalcImagePos says).

#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

class ImageLineBase : public TexturePainter {
 public:
  void SetCurType() override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;
  void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) override;
  // The centre of the next picture in canvas pixels.
  virtual engine::Vector2 CalcImagePos(const engine::Vector3& current, const engine::Vector3& previous,
                                       float imageIndex, float imageW, float imageH, float curSubtense) = 0;

  float DragLength() const { return dragLength; }
  int PreIndex() const { return preIndex; }

 protected:
  // A random value in the discrete range, and a random side (+1 or -1).
  float RandomDiscrete() const;
  static float RandomSide();
  // After a segment: one picture beside the stroke once it has run for the change rate.
  void PlacePicture(const engine::Vector3& p, const engine::Vector3& previous, bool drawOutside);

  float dragLength = 0;
  int preIndex = -1;
  engine::Ref<engine::Material> m_maskPen;
  engine::Ref<engine::Material> imageMat;
};

}  // namespace SkeletonPainter
