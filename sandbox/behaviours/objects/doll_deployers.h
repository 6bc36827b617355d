#pragma once
// What the object and character behaviours ask of the deployers of dolls and wearable items. The
// dolls' folder builds the deployers; its generator component, on the main slot node of a doll or
// of a wearable item, implements IDeployersGenerator and is found there as a component. Each
// deployer is none when the object has none.

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/sandbox_slot.h"

class DressOutfitTemplate;

namespace engine {
class Collider2D;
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

// A doll's clothes, outfit row and hair colour.
class IClothDeployer {
 public:
  virtual ~IClothDeployer() = default;
  // The painted suit of that index (`diy`) or the content suit of that index.
  virtual void ChangeCloth(int suitIndex, bool diy) = 0;
  virtual void ChangeShoes(int shoesIndex) = 0;
  // The doll's outfit row; none while the doll has no outfit.
  virtual const DressOutfitTemplate* NpcConfig() const = 0;
  // The current hair colour material.
  virtual int HairMatIndex() const = 0;
  // Applies hair colour material `index` and stores it; with canSerialize saves the doll.
  virtual void ChangeMultiHairColor(int index, bool canSerialize) = 0;
  // The suit the doll wears; 0 while it wears none.
  virtual int SuitIndex() const { return 0; }
  // Swaps the suit's pictures for the sitting ones (true) or back to the standing ones.
  virtual void SitStandChange(bool changedBySitting) { (void)changedBySitting; }
};

// A doll's body: its animator, lipstick, sleep and skin colour.
class IAnimatorDeployer {
 public:
  // The skin colour of a doll whose skin colour was never set.
  static constexpr engine::Color kUnsetSkinColor{0.1f, 0.0f, 0.0f, 0.0f};

  virtual ~IAnimatorDeployer() = default;
  // The doll's animator is set up.
  virtual bool IsAniInitCompleted() const = 0;
  // -1: no lipstick.
  virtual int LipstickIndex() const = 0;
  virtual void SetLipstickIndex(int index) = 0;
  virtual bool isSleeping() const = 0;
  // RGBA from 0 to 1; kUnsetSkinColor until set.
  virtual engine::Color skinColor() const = 0;
  // Tints the mouth with the lipstick of that index (-1: none); with canSerialize saves the doll.
  virtual void ChangeLipsColor(int lipstickIndex, bool canSerialize) = 0;
  // Applies the skin colour and saturation when they differ; with canSerialize saves the doll.
  virtual void ChangeSkinColor(engine::Color skinColor, float saturationParm, bool canSerialize) = 0;
  // Gives the mouth's renderer a fresh property block holding only "_HSVRange" = 1 on material 0,
  // which replaces the lipstick tint.
  virtual void ResetMouthTint() = 0;
  // A random dance, as on a podium, and back to idle; a body without those clips does nothing.
  virtual void DoRandomDance() {}
  virtual void DoIdle() {}
};

class IDeployersGenerator {
 public:
  // The generator on the slot's scene object; none for no slot or no generator.
  static const IDeployersGenerator* On(const SandboxSlot* slot) {
    return slot ? slot->gameObject()->GetComponent<IDeployersGenerator>() : nullptr;
  }

  virtual ~IDeployersGenerator() = default;
  // Its deployers are built.
  virtual bool isInited() const = 0;
  // A painted suit.
  virtual bool diyDress() const = 0;
  virtual int SuitIndex() const = 0;
  // The side offset and size the item takes when it falls off a wearer.
  virtual engine::Vector2 offset() const = 0;
  virtual engine::Vector3 scale() const = 0;
  virtual engine::Vector3 extraOffset() const = 0;
  // A grown-up body (the outfit row's body is "adult"); false for a child's body.
  virtual bool IsAdult() const = 0;
  virtual IDressUpDeployer* DressUpDeployer() const = 0;
  virtual ISuitDeployer* SuitDeployer() const = 0;
  virtual IShoesDeployer* ShoesDeployer() const = 0;
  virtual IClothDeployer* ClothDeployer() const = 0;
  virtual IAnimatorDeployer* AnimatorDeployer() const = 0;
};

}  // namespace Sandbox
