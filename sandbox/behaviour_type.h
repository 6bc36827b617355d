#pragma once
// The states of a behaviour and the kinds of behaviour. The class of a kind is "SandboxBehaviour"
// followed by the kind's name; Base names SandboxBehaviour itself.

#include <cstdint>
#include <string_view>

namespace Sandbox {

enum class BehaviourStatus : int32_t { Ended = 0, Entered = 1, Started = 2 };

enum class BehaviourType : int32_t {
  None = 0,
  Base = 1,
  Contact = 2,
  Drag = 3,
  Erase = 4,
  Feed = 5,
  Ground = 6,
  Hold = 7,
  // The registry, not a behaviour.
  Manager = 8,
  Pack = 9,
  PetWear = 10,
  Place = 11,
  ScrollList = 12,
  Sit = 13,
  Sleep = 14,
  Swimming = 15,
  // The kind lists, not a behaviour.
  Types = 16,
  Wear = 17,
  Hang = 18,
  // The number of values before it.
  Count = 19,
};

// The member name of a kind ("Place"); the empty text for a value outside the enumeration.
std::string_view BehaviourTypeName(BehaviourType type);

}  // namespace Sandbox
