#pragma once
// The surprise box: a tap surprises every doll standing within its reach, who shows a surprised
// face for a few seconds; tapping again restarts the surprise.

#include "engine/core/ref.h"
#include "engine/physics2d/collider2d.h"
#include "sandbox/sandbox_mono_behaviour.h"

class SurpriseBox : public Sandbox::SandboxMonoBehaviour {
 public:
  // Setting: the area in which dolls are surprised.
  engine::Ref<engine::Collider2D> effectCollider;

  void Start() override;
  void OnDestroy() override;
  // What a tap does.
  void Surprise();

  template <class V>
  void VisitFields(V& v) {
    v("effectCollider", effectCollider);
  }
};
