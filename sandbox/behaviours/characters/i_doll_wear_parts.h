#pragma once
// What dressing asks of the dolls and of wearable items: the deployers on their main slot nodes,
// the doll's painted-suit record and face anchors, and the fold animation of a suit. The doll
// characters implement them as components; dressing finds them by interface on the scene objects.

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace Sandbox {

// Places the artwork of wings, face wear, face paintings and head wear.
class IDressUpDeployer {
 public:
  virtual ~IDressUpDeployer() = default;
  // The pivot offset less the generator's extra offset.
  virtual engine::Vector3 PivotOffset() const = 0;
  // The offset of the item's main-slot collider at set-up.
  virtual engine::Vector2 ColliderInitOffset() const = 0;
  // A head-wear deployer's extra collider; none for every other deployer.
  virtual engine::Collider2D* extraCol() const { return nullptr; }
};

class ISuitDeployer {
 public:
  virtual ~ISuitDeployer() = default;
  virtual int SuitIndex() const = 0;
  // Enables or disables the suit's polygon collider.
  virtual void ColliderShowNHide(bool isPolyShow) = 0;
};

class IShoesDeployer {
 public:
  virtual ~IShoesDeployer() = default;
  virtual int ShoesIndex() const = 0;
};

// A doll's clothes.
class IClothDeployer {
 public:
  virtual ~IClothDeployer() = default;
  // The painted suit of that index (`diy`) or the content suit of that index.
  virtual void ChangeCloth(int suitIndex, bool diy) = 0;
  virtual void ChangeShoes(int shoesIndex) = 0;
};

class IAnimatorDeployer {
 public:
  virtual ~IAnimatorDeployer() = default;
  // The doll's animator is set up.
  virtual bool IsAniInitCompleted() const = 0;
};

// The component on the main slot node of a doll or a wearable item; each deployer is none when the
// object has none.
class IDeployersGenerator {
 public:
  virtual ~IDeployersGenerator() = default;
  virtual bool isInited() const = 0;
  // A painted suit.
  virtual bool diyDress() const = 0;
  virtual int SuitIndex() const = 0;
  // The side offset and size the item takes when it falls off a wearer.
  virtual engine::Vector2 offset() const = 0;
  virtual engine::Vector3 scale() const = 0;
  virtual engine::Vector3 extraOffset() const = 0;
  virtual IDressUpDeployer* DressUpDeployer() const = 0;
  virtual ISuitDeployer* SuitDeployer() const = 0;
  virtual IShoesDeployer* ShoesDeployer() const = 0;
  virtual IClothDeployer* ClothDeployer() const = 0;
  virtual IAnimatorDeployer* AnimatorDeployer() const = 0;
};

// On the doll's main node: which painted suit the doll wears.
class INpcManager {
 public:
  virtual ~INpcManager() = default;
  virtual void SetIsDiyDress(bool isDiyDress) = 0;
  virtual void SetDiyIndex(int diyIndex) = 0;
};

// On the doll's main slot: anchor nodes on its face.
class INpcTFMgr {
 public:
  virtual ~INpcTFMgr() = default;
  virtual engine::Transform* facePaintingTf() const = 0;
  virtual engine::Transform* faceLiquidTf() const = 0;
};

// The fold animation of a folded suit.
class IAnimatedMeshAnimator {
 public:
  virtual ~IAnimatedMeshAnimator() = default;
  // From time 0; nothing when the animator cannot play.
  virtual void Play() = 0;
};

}  // namespace Sandbox
