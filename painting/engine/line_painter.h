#pragma once
// The plain colour line: stamps through the clip pass, the pen colour cycling through the pen's
// colours stamp by stamp.

#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

class LinePainter : public TexturePainter {
 public:
  void SetPenColors(const ColorList& colors) override;
  void SetCurType() override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;

  int ColorfulIndex() const { return m_colorfulIndex; }
  float ColorfulTime() const { return m_colorfulTime; }

 protected:
  int m_colorfulIndex = 0;
  float m_colorfulTime = 0;
};

}  // namespace SkeletonPainter
