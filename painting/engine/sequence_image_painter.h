#pragma once
// Strews the pen's pictures along the stroke, each slightly turned when ImgRotate is on, through
// the clip pass.

#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

class SequenceImagePainter : public TexturePainter {
 public:
  void SetCurType() override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& square) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;
  void LerpDraw(engine::Texture* penTex, const engine::Vector3& current, const engine::Vector3& previous,
                bool drawOutside, engine::Material* mat) override;
  // Puts the pen material's turning values back.
  void ResetValue();

  float DragLength() const { return dragLength; }

 protected:
  void OnDestroy() override;

  // Chooses the turn of a picture of texture i and the tiling that keeps it whole inside its
  // square; answers the square's side (the picture's diagonal).
  float PrepareSquare(engine::Texture* picture);

  float dragLength = 0;
  int preIndex = -1;
  engine::Ref<engine::Material> m_maskPen;
  float maxAngleZ = 5;
  float minAngleZ = -5;
  float m_rotateAngle = 0;
  float m_tileX = 1;
  float m_tileY = 1;
  float m_offsetX = 0;
  float m_offsetY = 0;
};

// One picture per touch-down; dragging draws nothing.
class StickerPainter : public SequenceImagePainter {
 public:
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;
  void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) override;
  void LerpDraw(engine::Texture* penTex, const engine::Vector3& current, const engine::Vector3& previous,
                bool drawOutside, engine::Material* mat) override;
};

}  // namespace SkeletonPainter
