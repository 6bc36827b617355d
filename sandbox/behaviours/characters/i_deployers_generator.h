#pragma once
// What the character behaviours ask of the deployers generator on a doll's main slot; the dolls'
// generator implements it.

namespace Sandbox {

class IDeployersGenerator {
 public:
  virtual ~IDeployersGenerator() = default;
  // The doll has a grown-up body; false for a child's body.
  virtual bool IsAdult() const = 0;
};

}  // namespace Sandbox
