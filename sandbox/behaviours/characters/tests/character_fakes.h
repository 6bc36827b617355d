#pragma once
// The fakes the character behaviours' tests give their dolls, pets and packed items: the doll's
// deployers generator, a pet's own component and a packed snack.

#include <string>

#include "sandbox/behaviours/characters/i_pet_base.h"
#include "sandbox/behaviours/characters/i_pet_snack.h"
#include "sandbox/behaviours/objects/tests/fake_deployers.h"

namespace behaviour_fakes {

class FakePet : public engine::Behaviour, public Sandbox::IPetBase {
 public:
  std::string petKey() const override { return key; }
  PetGrade petGrade() const override { return grade; }
  PetState PetCurrentState() const override { return state; }
  std::string key = "Cat";
  PetGrade grade = PetGrade::Child;
  PetState state = PetState::Idle;
};

class FakeSnack : public engine::Behaviour, public Sandbox::IPetSnack {
 public:
  PetFoodStatus curStatus() const override { return status; }
  PetFoodStatus status = PetFoodStatus::Packing;
};

}  // namespace behaviour_fakes
