/*
 * Fits the brush core to the painter interface by passing the drawing calls on to the Core methods
 * of the same names. The Core:: prefix is essential, since the unqualified name would call the
 * override itself again without end.
 */
#pragma once
// The doodling page's painter: the brush engine fed with screen positions and the camera that
// sees the canvas.

#include "painting/engine/basic_texture_painter.h"
#include "painting/engine/i_texture_painter.h"

namespace SkeletonPainter {

class TexturePainter : public BasicTexturePainter<ScreenInput>, public ITexturePainter {
 public:
  using Core = BasicTexturePainter<ScreenInput>;

  TexturePainter* SelfComponent() override { return this; }

  // ITexturePainter
  void Init() override { Core::Init(); }
  // Final, unlike the other forwarders, so a derived painter can change how it draws but not how
  // this test is answered.
  bool ColorTest(const engine::Vector3& screenPosition, engine::Camera* camera) final {
    return Core::ColorTest(screenPosition, camera);
  }
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override {
    Core::ClickDraw(screenPosition, camera);
  }
  void ClickDraw(const engine::Vector3& screenPosition, engine::Texture2D* picture,
                 engine::Camera* camera) override {
    Core::ClickDraw(screenPosition, picture, camera);
  }
  void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) override {
    Core::Drawing(screenPosition, camera, drawOutside);
  }
  void EndDraw() override { Core::EndDraw(); }
  void ClearCanvas() override { Core::ClearCanvas(); }
};

}  // namespace SkeletonPainter
