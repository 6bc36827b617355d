/*
 * Derives the board's size and centre from four anchors, then centres the background and the
 * canvas's size mark on it. The size comes from local positions and the centre from world
 * positions, so opposite anchors need a common parent space.
 */
#include "painting/doodling/canvas_setting.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "painting/doodling/painter_canvas.h"

void CanvasSetting::SetCanvas(PainterCanvas* canvas, engine::RectTransform* background) {
  engine::RectTransform *left = leftAnchor.Get(), *right = rightAnchor.Get(), *top = topAnchor.Get(),
                        *bottom = bottomAnchor.Get();
  ENGINE_FAIL_COND_MSG(!left || !right || !top || !bottom, "CanvasSetting: an anchor of the board is missing");
  // Absolute differences keep the size positive whichever way round a pair lies: x at -300 and 300
  // gives 600.
  canvasSize = engine::Vector2(std::fabs(right->transform()->LocalPosition().x - left->transform()->LocalPosition().x),
                               std::fabs(top->transform()->LocalPosition().y - bottom->transform()->LocalPosition().y));
  const float cx = (right->transform()->Position().x + left->transform()->Position().x) / 2;
  const float cy = (top->transform()->Position().y + bottom->transform()->Position().y) / 2;
  if (background) {
    engine::Transform* t = background->transform();
    t->SetPosition({cx, cy, t->Position().z});
    // A measured 600 by 400 makes the background 600 by 1568.
    background->SetSizeDelta(canvasSize + BgSizeOffset);
  }
  if (canvas)
    if (engine::RectTransform* mark = canvas->rtPainterSizeMark.Get()) {
      engine::Transform* t = mark->transform();
      t->SetPosition({cx, cy, t->Position().z});
    }
}
