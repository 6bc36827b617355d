#pragma once
// A line that reveals the source picture where it is drawn, through the clip pass. One
// implementation for the doodling page's painter and the station's.

#include <algorithm>

#include "painting/engine/glitter_line_painter.h"

namespace SkeletonPainter {

// Shares the glitter line's touch-down and stroke; only the shader and its values differ.
template <class Base>
class BasicScribblePainter : public BasicGlitterLinePainter<Base> {
  using Glitter = BasicGlitterLinePainter<Base>;

 public:
  static constexpr const char* kShader = "Painter/Scribble Shader";

  void SetCurType() override {
    this->SetShader(Base::FindShader(kShader));
    Base::SetCurType();
    this->InitMat(this->m_penMat, this->m_paintShader.Get(), this->m_canvasColor, Base::kBlendSrcAlpha,
                  Base::kBlendOneMinusSrcAlpha, 1, 0);
    this->m_penMat->SetTexture("_SourceTex", this->m_sourceTex.Get());
    this->m_penMat->SetTexture("_MainTex", this->m_rt.Get());
    SetSourceSize();
    if (this->InitMaskPen(this->m_maskPen)) this->SetPenBlending();
  }
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override {
    if (!this->m_sourceTex) return;
    mat->SetColor(engine::Color::White());
    SetSourceSize();
    mat->SetVector("_Rect", {stamp.x, stamp.y, stamp.width, stamp.height});
    mat->SetVector("_Canvas", this->CanvasVector());
  }
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override {
    engine::Rect stamp;
    if (this->ClipClickDraw(screenPosition, camera, stamp)) this->rects.push_back(stamp);
  }
  using Base::ClickDraw;

 private:
  void SetSourceSize() {
    engine::Texture* source = this->m_sourceTex.Get();
    if (!source) return;
    this->m_penMat->SetVector(
        "_SourceTexSize",
        {std::min(this->m_canvasSize.x / static_cast<float>(source->Width()), 1.0f),
         std::min(this->m_canvasSize.y / static_cast<float>(source->Height()), 1.0f), 0, 0});
  }
};

class ScribblePainter : public BasicScribblePainter<TexturePainter> {};

}  // namespace SkeletonPainter
