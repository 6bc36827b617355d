#pragma once
// Lays the active children of a UI element out in lines that wrap: with a fixed width they flow
// left to right into rows, with a fixed height top to bottom into columns. It then sizes its own
// element to the content. It runs when it starts and whenever its owner asks again (after hiding
// children, say), reusing its line objects between passes.
//
// Coordinates of a pass: x grows to the right and y downward from the element's top-left corner.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class WrapLayout : public engine::Behaviour {
 public:
  enum class Constraint { FixedWidth = 0, FixedHeight = 1 };

  struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;

    template <class V>
    void VisitFields(V& v) {
      v("left", left);
      v("right", right);
      v("top", top);
      v("bottom", bottom);
    }
  };

  // One row (or column) of a pass.
  struct Axis {
    int index = 0;
    bool enable = false;
    engine::Rect rect;
    std::vector<engine::RectTransform*> children;

    void Enable();
    void Disable() { enable = false; }
    std::string ToString() const;
  };

  Padding padding;
  engine::TextAnchor childAlignment = engine::TextAnchor::UpperLeft;
  engine::Vector2 spacing;
  Constraint constraint = Constraint::FixedWidth;
  std::vector<engine::Ref<engine::RectTransform>> ignoreList;

  template <class V>
  void VisitFields(V& v) {
    v("padding", padding);
    v("childAlignment", childAlignment);
    v("spacing", spacing);
    v("constraint", constraint);
    v("ignoreList", ignoreList);
  }

  void Awake() override;
  void Start() override { RebuildLayout(); }

  // One full pass.
  void RebuildLayout();

  // Places one child on one axis (0 = x, 1 = y) from the top-left corner; nothing for no child.
  static void SetChildAlongAxis(engine::RectTransform* rect, int axis, float pos);
  static void SetChildAlongAxisWithScale(engine::RectTransform* rect, int axis, float pos, float scaleFactor);

  const std::vector<Axis>& Lines() const { return _axes; }
  const engine::Rect& ContentRect() const { return _contentRect; }

 private:
  bool Ignored(const engine::RectTransform* child) const;
  Axis& NextLine(int index);
  void FillLines(float fixedLength);
  void ComputeContentRect(float fixedLength);
  void PlaceLines();

  engine::RectTransform* _rectTransform = nullptr;
  std::vector<engine::RectTransform*> _rectChildren;
  engine::Rect _contentRect;
  std::vector<Axis> _axes;
};
