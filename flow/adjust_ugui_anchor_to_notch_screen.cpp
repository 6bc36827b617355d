/*
 * Compares the screen's shape with the allowed ratio and, when it is longer, offsets the element
 * according to the side its UGUIAnchor names. An element lacking either component stays where it
 * is.
 */
#include "flow/adjust_ugui_anchor_to_notch_screen.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "flow/ugui_anchor.h"

void AdjustUGUIAnchorToNotchScreen::Awake() {
  m_RectTran = GetComponent<engine::RectTransform>();
  m_Anchor = GetComponent<UGUIAnchor>();
  Fit();
}

void AdjustUGUIAnchorToNotchScreen::Fit() {
  engine::RectTransform* rect = m_RectTran.Get();
  UGUIAnchor* anchor = m_Anchor.Get();
  if (!rect || !anchor) return;
  float width = static_cast<float>(engine::Screen::Width());
  float height = static_cast<float>(engine::Screen::Height());
  float longSide = std::max(width, height);
  float shortSide = std::min(width, height);
  float ratio = longSide / shortSide;
  if (ratio <= maxSafeAreaRatio) return;
  // On a 2400x1000 screen with a limit of 2 the ratio is 2.4, so the shift is (1 - 2 / 2.4) * 2400
  // / 2 = 200 pixels, leaving 2000 in the middle.
  float shift = (1.0f - maxSafeAreaRatio / ratio) * longSide * 0.5f;

  using Side = UGUIAnchor::Side;
  engine::Vector2 move;
  Side side = anchor->side();
  if (width < height) {
    if (side == Side::TopLeft || side == Side::Top || side == Side::TopRight) move.y = -shift;
    if (side == Side::BottomLeft || side == Side::Bottom || side == Side::BottomRight) move.y = shift;
  } else {
    if (side == Side::TopLeft || side == Side::Left || side == Side::BottomLeft) move.x = shift;
    if (side == Side::TopRight || side == Side::Right || side == Side::BottomRight) move.x = -shift;
  }
  // Adds to the current position, so a second call to Fit would move the element again.
  rect->SetAnchoredPosition(rect->AnchoredPosition() + move);
}
