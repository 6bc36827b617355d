#pragma once
// Gives one skeleton its own copy of its atlas's primary material, set on every slot, so that
// changes made to its material reach no other skeleton of the same atlas. The copy is made when
// the renderer initialises (at once when it already has).

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_renderer.h"

class InstantiatePrimaryMaterial : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonRenderer> renderer;

  void Awake() override;

  template <class V>
  void VisitFields(V& v) {
    v("renderer", renderer);
  }

 private:
  void Instantiate();
};
