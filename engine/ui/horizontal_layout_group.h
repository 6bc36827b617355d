#pragma once
// Lays the active children of a rectangle out in one row: each child's own rectangle side by side
// with `spacing` between, the row centred in the group's rectangle and each child centred on its
// height. It lays them out again in its late update whenever the set or the order of its active
// children changed, and once after it is switched on; while it is off, children stay where they are
// put.

#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class Transform;

class HorizontalLayoutGroup : public Behaviour {
 public:
  float spacing = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("spacing", spacing);
  }

  // Lays the children out now.
  void SetLayoutHorizontal();

  void OnEnable() override;
  void LateUpdate() override;

 private:
  std::vector<const Transform*> ActiveChildren() const;

  bool dirty_ = true;
  std::vector<const Transform*> laidOut_;
};

}  // namespace engine
