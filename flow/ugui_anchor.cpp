/*
 * Turns a side number into one of nine anchor points and writes it to the element's rect
 * transform. Awake fetches the transform and then applies the stored side; a side set while no
 * transform is held is only stored.
 */
#include "flow/ugui_anchor.h"

#include <array>

#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"

namespace {

// By side value: 0 is left or bottom, 1 right or top.
constexpr std::array<engine::Vector2, 9> kAnchors = {{
    {0.0f, 0.0f},
    {0.0f, 0.5f},
    {0.0f, 1.0f},
    {0.5f, 1.0f},
    {1.0f, 1.0f},
    {1.0f, 0.5f},
    {1.0f, 0.0f},
    {0.5f, 0.0f},
    {0.5f, 0.5f},
}};

}  // namespace

void UGUIAnchor::Awake() {
  m_RectTran = GetComponent<engine::RectTransform>();
  SetSide(m_Side);
}

void UGUIAnchor::SetSide(Side value) {
  m_Side = value;
  int index = static_cast<int>(value);
  if (index < 0 || index >= static_cast<int>(kAnchors.size())) return;
  engine::RectTransform* rect = m_RectTran.Get();
  if (!rect) return;
  // Minimum and maximum get the same point, so the anchor has no extent: TopRight is 4, which
  // gives {1, 1} for both.
  rect->SetAnchorMin(kAnchors[static_cast<size_t>(index)]);
  rect->SetAnchorMax(kAnchors[static_cast<size_t>(index)]);
}
