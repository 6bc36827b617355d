#pragma once
// The plain colour line: stamps through the clip pass, the pen colour cycling through the pen's
// colours stamp by stamp. One implementation for the doodling page's painter and the station's.

#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

template <class Base>
class BasicLinePainter : public Base {
 public:
  void SetPenColors(const ColorList& colors) override {
    Base::SetPenColors(colors);
    m_colorfulIndex = 0;
    m_colorfulTime = 0;
  }
  void SetCurType() override {
    this->SetShader(Base::FindShader(Base::kDrawLineShader));
    if (!this->m_penColors.empty()) this->m_penColor = this->m_penColors.front();
    Base::SetCurType();
  }
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override {
    (void)stamp;
    this->CycleColor(m_colorfulIndex, m_colorfulTime);
    mat->SetColor(this->m_penColor);
  }

  int ColorfulIndex() const { return m_colorfulIndex; }
  float ColorfulTime() const { return m_colorfulTime; }

 protected:
  int m_colorfulIndex = 0;
  float m_colorfulTime = 0;
};

class LinePainter : public BasicLinePainter<TexturePainter> {};

}  // namespace SkeletonPainter
