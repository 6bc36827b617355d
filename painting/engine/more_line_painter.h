#pragma once
// Three lines at once: the stroke itself and two beside it, 20 pixels to either side, each in its
// own colour of the pen. Drawn straight into the paint texture (no clip pass).

#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

class MoreLinePainter : public TexturePainter {
 public:
  static constexpr float kOffset = 20;

  void SetCurType() override;
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
  void ClickDraw(const engine::Vector3& screenPosition, engine::Camera* camera) override;
  using TexturePainter::ClickDraw;
  void Drawing(const engine::Vector3& screenPosition, engine::Camera* camera, bool drawOutside) override;
  void EndDraw() override { TexturePainter::EndDraw(); }
  using TexturePainter::LerpDraw;
  // Stamps from previous to current as many as the centre segment gets.
  void LerpDraw(engine::Texture* penTex, const engine::Vector3& current, const engine::Vector3& previous,
                bool drawOutside, engine::Material* mat, const engine::Vector3& centreCurrent,
                const engine::Vector3& centrePrevious);

  const std::vector<engine::Vector3>& PrevList() const { return prevList; }

 protected:
  int colorIndex = 0;
  std::vector<engine::Vector3> prevList;
};

}  // namespace SkeletonPainter
