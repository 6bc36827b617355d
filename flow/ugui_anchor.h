#pragma once
// Pins a UI element's anchor (its minimum and maximum) to one of nine points of its parent.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

class UGUIAnchor : public engine::Behaviour {
 public:
  enum class Side {
    BottomLeft = 0,
    Left = 1,
    TopLeft = 2,
    Top = 3,
    TopRight = 4,
    Right = 5,
    BottomRight = 6,
    Bottom = 7,
    Center = 8,
  };

  Side side() const { return m_Side; }
  void side(Side value) { SetSide(value); }
  // Stores the side and writes its anchor; a value outside the nine is stored and writes nothing.
  void SetSide(Side value);

  template <class V>
  void VisitFields(V& v) {
    v("m_Side", m_Side);
  }

  void Awake() override;

 private:
  Side m_Side = Side::Center;
  engine::Ref<engine::RectTransform> m_RectTran;
};
