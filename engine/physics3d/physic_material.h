#pragma once
// How 3D bodies bounce and rub: a shared asset that colliders and bodies point at. A change of its
// values reaches every live body that uses it at the next physics step. Where two bodies meet,
// their bounciness and their friction are averaged.

#include "engine/core/object.h"

namespace engine {

class PhysicMaterial : public Object {
 public:
  static constexpr float kDefaultFriction = 0.6f;

  float bounciness = 0.0f;
  float dynamicFriction = kDefaultFriction;

  template <class V>
  void VisitFields(V& v) {
    v("bounciness", bounciness);
    v("dynamicFriction", dynamicFriction);
  }
};

}  // namespace engine
