#pragma once
// A glowing stroke: a coloured halo six times the stamp's size under every stamp, and white cores
// over the halos of the last segments, drawn straight into the paint texture.

#include <vector>

#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

class GlowLinePainter : public TexturePainter {
 public:
  static constexpr int MPenTexIndex = 0;
  static constexpr int MLightTexIndex = 1;
  static constexpr int MaxFrameNumOfCache = 6;
  static constexpr int MaxRectNumOfFrame = 10;

  void SetPenColors(const ColorList& colors) override;
  void SetCurType() override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;
  void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) override;
  void LerpDraw(engine::Texture* penTex, const engine::Vector3& current, const engine::Vector3& previous,
                bool drawOutside, engine::Material* mat) override;

  // The halo: the texture into the rectangle six times as wide and high, on the same centre.
  void DrawGlow(const engine::Rect& stamp, engine::Texture* texture, engine::Material* mat);
  void AddCache(std::vector<engine::Rect> list);
  const std::vector<std::vector<engine::Rect>>& LightCache() const { return m_listLightCache; }

 protected:
  // The touch-down colour step of the one-colour kind; nothing here.
  virtual void OnAcceptedTouchDown() {}
  // Texture 0 (core and stamp size) when the pen also has texture 1 (halo); none otherwise.
  engine::Texture* CoreTexture() const;

  int m_colorfulIndex = 0;
  float m_colorfulTime = 0;
  engine::Ref<engine::Material> m_matLight;
  std::vector<std::vector<engine::Rect>> m_listLightCache;
};

// A glowing stroke in one colour per stroke: touch-downs walk through the pen's colours.
class SimpleColorGlowLinePainter : public GlowLinePainter {
 public:
  void SetPenColors(const ColorList& colors) override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void SetCurColor() { NextTouchColor(m_colorfulIndex); }

 protected:
  void OnAcceptedTouchDown() override { SetCurColor(); }

  int m_colorfulIndex = 0;
};

}  // namespace SkeletonPainter
