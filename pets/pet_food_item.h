#pragma once
// The experience a food or drink gives a pet, and whether it is catmint (which makes a pet dance
// and a doll laugh).

#include "engine/core/behaviour.h"

class PetFoodItem : public engine::Behaviour {
 public:
  int exp = 0;
  bool isCatmint = false;

  template <class V>
  void VisitFields(V& v) {
    v("exp", exp);
    v("isCatmint", isCatmint);
  }
};
