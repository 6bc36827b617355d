#pragma once
// On every factory fruit: while it falls from its button, a cream with room that it passes
// catches it (cakes and fruits do not).

#include "engine/core/ref.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
}

class FruitRayCheck : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr int kLayerMask = 5;

  bool BeginCheck = false;
  engine::Ref<Sandbox::SandboxObject> thisobj;

  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("BeginCheck", BeginCheck);
    v("thisobj", thisobj);
  }
};
