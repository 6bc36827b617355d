#pragma once
// What the object and character behaviours ask of a doll's deployers. The dolls' folder builds the
// deployers; its generator component, on the main slot of a doll or of a wearable item, implements
// IDeployersGenerator and is found there as a component.

#include "engine/math/color.h"

class DressOutfitTemplate;

namespace Sandbox {

// The doll's body: its lipstick, sleep and skin colour.
class IAnimatorDeployer {
 public:
  // The skin colour of a doll whose skin colour was never set.
  static constexpr engine::Color kUnsetSkinColor{0.1f, 0.0f, 0.0f, 0.0f};

  virtual ~IAnimatorDeployer() = default;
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
};

// The doll's clothes: its outfit row and hair colour.
class IClothDeployer {
 public:
  virtual ~IClothDeployer() = default;
  // The doll's outfit row; none while the doll has no outfit.
  virtual const DressOutfitTemplate* NpcConfig() const = 0;
  virtual int HairMatIndex() const = 0;
  // Applies hair colour material `index` and stores it; with canSerialize saves the doll.
  virtual void ChangeMultiHairColor(int index, bool canSerialize) = 0;
};

class IDeployersGenerator {
 public:
  virtual ~IDeployersGenerator() = default;
  // None for an object without that deployer.
  virtual IAnimatorDeployer* AnimatorDeployer() = 0;
  virtual IClothDeployer* ClothDeployer() = 0;
  // A grown-up body (the outfit row's body is "adult").
  virtual bool IsAdult() const = 0;
};

}  // namespace Sandbox
