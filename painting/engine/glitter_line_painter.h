#pragma once
// A line that shows the glitter picture (the source picture, tiled over the canvas) where it is
// drawn, through the clip pass; its stroke marks the particle mask with its mask pen. One
// implementation for the doodling page's painter and the station's.

#include "engine/core/transform.h"
#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

template <class Base>
class BasicGlitterLinePainter : public Base {
 public:
  static constexpr const char* kShader = "Painter/Draw Glitter Line Shader";

  void SetCurType() override {
    this->SetShader(Base::FindShader(kShader));
    Base::SetCurType();
    if (this->InitMaskPen(m_maskPen)) SetPenBlending();
  }
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override {
    mat->SetColor(engine::Color::White());
    if (engine::Texture* source = this->m_sourceTex.Get()) {
      mat->SetFloat("_TileX", this->m_canvasSize.x / static_cast<float>(source->Width()));
      mat->SetFloat("_TileY", this->m_canvasSize.y / static_cast<float>(source->Height()));
    }
    mat->SetVector("_Rect", {stamp.x, stamp.y, stamp.width, stamp.height});
    mat->SetVector("_Canvas", CanvasVector());
    mat->SetTexture("_BrushTex", this->m_sourceTex.Get());
  }
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override {
    engine::Rect stamp;
    ClipClickDraw(screenPosition, camera, stamp);
  }
  using Base::ClickDraw;

 protected:
  engine::Material* StrokeMaskMaterial() override { return m_maskPen.Get(); }
  bool StrokeMarksMask() const override { return true; }
  void SetPenBlending() {
    this->m_penMat->SetFloat("_BlendDst", Base::kBlendOneMinusSrcAlpha);
    this->m_penMat->SetFloat("_FactorA", 1);
    this->m_penMat->SetFloat("_BlendSrc", Base::kBlendSrcAlpha);
  }
  // The canvas rectangle the pen shaders place stamps in: left, top (the object's height lifts
  // it), width, height.
  engine::Vector4 CanvasVector() const {
    return {-this->m_canvasSize.x / 2, this->m_canvasSize.y / 2 + 200 * this->transform()->LocalPosition().y,
            this->m_canvasSize.x, this->m_canvasSize.y};
  }
  // The touch-down stamp through the clip pass; the stamp, or none when it was not drawn.
  bool ClipClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera, engine::Rect& stamp) {
    engine::Texture* penTex = nullptr;
    if (!this->AcceptTouchDown(screenPosition, camera, penTex, stamp)) return false;
    this->BeginPixelDraw();
    UpdateDrawingSate(this->m_penMat.Get(), stamp);
    this->ClipStamp(stamp, penTex, this->m_penMat.Get(), m_maskPen.Get());
    this->EndPixelDraw();
    return true;
  }

  engine::Ref<engine::Material> m_maskPen;
};

class GlitterLinePainter : public BasicGlitterLinePainter<TexturePainter> {};

}  // namespace SkeletonPainter
