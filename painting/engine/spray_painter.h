#pragma once
// A spray: one stamp at the finger every frame, whether it moved or not, through the clip pass.

#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

class SprayPainter : public TexturePainter {
 public:
  void SetPenColors(const ColorList& colors) override;
  void SetCurType() override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void LerpDraw(engine::Texture* penTex, const engine::Vector3& current, const engine::Vector3& previous,
                bool drawOutside, engine::Material* mat) override;

 protected:
  int m_colorfulIndex = 0;
  float m_colorfulTime = 0;
  engine::Rect m_preRect{0, 0, 0, 0};
};

// A spray in one colour per stroke: touch-downs walk through the pen's colours and stamp straight
// into the canvas.
class SimpleColorSprayPainter : public SprayPainter {
 public:
  void SetPenColors(const ColorList& colors) override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;
  void SetCurColor() { NextTouchColor(m_colorfulIndex); }

 protected:
  int m_colorfulIndex = 0;
};

}  // namespace SkeletonPainter
