#pragma once
// What the character behaviours ask of a pet: its kind, its growth stage and the state its state
// machine is in. The pets' own component on the pet object implements it.

#include <cstdint>
#include <string>

namespace Sandbox {

enum class PetGrade : int32_t { Egg = 0, Child = 1, Adult = 2 };
enum class PetState : int32_t {
  Idle = 0,
  Eat = 1,
  Shit = 2,
  Drop = 3,
  GroundIn = 4,
  IdleShow = 5,
  Sleep = 6,
  Dance = 7,
  Jump = 8,
};

class IPetBase {
 public:
  using PetGrade = Sandbox::PetGrade;
  using PetState = Sandbox::PetState;

  virtual ~IPetBase() = default;
  // The pet kind, such as "Unicorn".
  virtual std::string petKey() const = 0;
  virtual PetGrade petGrade() const = 0;
  virtual PetState PetCurrentState() const = 0;
};

}  // namespace Sandbox
