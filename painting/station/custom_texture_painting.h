#pragma once
// The station's painter: the brush engine fed with world positions (the pen's tip), with the
// station's light canvas shader, a readable copy of the region mask made once per mask, and a
// plain line that leaves the particle mask alone.

#include "painting/engine/basic_texture_painter.h"
#include "painting/station/i_custom_texture_painting.h"

using IPainting = SkeletonPainter::PainterParams<CustomTexturePainting>;

class CustomTexturePainting : public SkeletonPainter::BasicTexturePainter<SkeletonPainter::WorldInput>,
                              public ICustomTexturePainting {
 public:
  using Core = SkeletonPainter::BasicTexturePainter<SkeletonPainter::WorldInput>;
  using Core::ClickDraw;
  using Core::ColorTest;
  using Core::Drawing;

  CustomTexturePainting* SelfComponent() override { return this; }

  // ICustomTexturePainting
  void Init() override { Core::Init(); }
  bool ColorTest(const engine::Vector3& screenPos) override { return Core::ColorTest(screenPos, nullptr); }
  void ClickDraw(const engine::Vector3& screenPos) override {
    ClickDraw(screenPos, static_cast<engine::Camera*>(nullptr));
  }
  void Drawing(const engine::Vector3& screenPos, bool drawOutside) override {
    Drawing(screenPos, nullptr, drawOutside);
  }
  void EndDraw() override { Core::EndDraw(); }
  void ClearCanvas() override { Core::ClearCanvas(); }
  void ClickDraw(const engine::Vector3& screenPos, engine::Texture2D* picture) override {
    ClickDraw(screenPos, picture, nullptr);
  }

  // The readable copy of the region mask the colour test samples; none without a mask.
  engine::Texture2D* colorTestTex() { return ReadableMask(); }
};
