#pragma once
// Keeps a scene object drawn in depth order as it moves up and down: the higher it stands, the
// further back it is drawn (order -trunc(local y x 100), every other frame).

#include "engine/core/ref.h"
#include "engine/render/sorting_group.h"
#include "sandbox/sandbox_mono_behaviour.h"

class DynamicChangeSortingorder : public Sandbox::SandboxMonoBehaviour {
 public:
  engine::Ref<engine::SortingGroup> sort;

  // The order of a local height.
  static int OrderOf(float localY);

  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("sort", sort);
  }
};
