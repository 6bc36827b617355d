#pragma once
// The scribble painter with its source picture laid over the whole canvas at its own scale. No
// paint type selects it.

#include "painting/engine/scribble_painter.h"

class MagicPainter : public SkeletonPainter::ScribblePainter {
 public:
  void UpdateDrawingSate(engine::Material* mat, const engine::Rect& stamp) override;
};
