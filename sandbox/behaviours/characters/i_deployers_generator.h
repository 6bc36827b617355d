#pragma once
// What the character behaviours ask of the deployers generator on the main slot node of a doll or
// a wearable item: the doll's body, whether its parts are set up, the suit it wears and its
// deployers. The dolls' generator implements it.

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

class IDressUpDeployer;
class ISuitDeployer;
class IShoesDeployer;
class IClothDeployer;
class IAnimatorDeployer;

class IDeployersGenerator {
 public:
  // The generator on the slot's scene object; none for no slot or no generator.
  static const IDeployersGenerator* On(const SandboxSlot* slot) {
    return slot ? slot->gameObject()->GetComponent<IDeployersGenerator>() : nullptr;
  }

  virtual ~IDeployersGenerator() = default;
  // The doll has a grown-up body; false for a child's body.
  virtual bool IsAdult() const = 0;
  virtual bool isInited() const = 0;
  // A painted suit.
  virtual bool diyDress() const = 0;
  virtual int SuitIndex() const = 0;
  // The side offset and size the item takes when it falls off a wearer.
  virtual engine::Vector2 offset() const = 0;
  virtual engine::Vector3 scale() const = 0;
  virtual engine::Vector3 extraOffset() const = 0;
  // Each deployer is none when the object has none.
  virtual IDressUpDeployer* DressUpDeployer() const = 0;
  virtual ISuitDeployer* SuitDeployer() const = 0;
  virtual IShoesDeployer* ShoesDeployer() const = 0;
  virtual IClothDeployer* ClothDeployer() const = 0;
  virtual IAnimatorDeployer* AnimatorDeployer() const = 0;
};

}  // namespace Sandbox
