#pragma once
// What the character behaviours ask of the deployers generator on a doll's main slot; the dolls'
// generator implements it.

#include "sandbox/sandbox_slot.h"

namespace Sandbox {

class IDeployersGenerator {
 public:
  // The generator on the slot's scene object; none for no slot or no generator.
  static const IDeployersGenerator* On(const SandboxSlot* slot) {
    return slot ? slot->gameObject()->GetComponent<IDeployersGenerator>() : nullptr;
  }

  virtual ~IDeployersGenerator() = default;
  // The doll has a grown-up body; false for a child's body.
  virtual bool IsAdult() const = 0;
};

}  // namespace Sandbox
