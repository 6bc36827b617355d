/*
 * Stands in for a character's deployers: FakeGenerator owns one fake of each kind and returns its
 * address while the matching flag is set, null otherwise. The fakes answer from public fields or
 * with constants, and a change request either appends a line to the shared journal or does
 * nothing. No call writes to a field, so a getter keeps its answer until the test itself sets
 * another value.
 */
#pragma once
// A deployers generator for a doll's or a wearable item's main slot, with the deployers it hands
// out; each deployer is there when its flag is set. Suit colliders and clothes write into the
// journal.

#include <string>

#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"

namespace behaviour_fakes {

using engine::Vector2;
using engine::Vector3;

class FakeDressUp : public Sandbox::IDressUpDeployer {
 public:
  Vector3 PivotOffset() const override { return pivot; }
  Vector2 ColliderInitOffset() const override { return colliderInit; }
  engine::Collider2D* extraCol() const override { return extra.Get(); }
  Vector3 pivot;
  Vector2 colliderInit;
  engine::Ref<engine::Collider2D> extra;
};

class FakeSuit : public Sandbox::ISuitDeployer {
 public:
  int SuitIndex() const override { return index; }
  void ColliderShowNHide(bool show) override {
    sandbox_test::Journal().push_back(std::string("suitCollider:") + (show ? "on" : "off"));
  }
  int index = 0;
};

class FakeShoes : public Sandbox::IShoesDeployer {
 public:
  int ShoesIndex() const override { return index; }
  int index = 0;
};

class FakeCloth : public Sandbox::IClothDeployer {
 public:
  // ChangeCloth(3, true) writes "cloth:3diy" and ChangeCloth(3, false) "cloth:3"; suitIndex stays
  // as it was, so SuitIndex() doesn't follow the change.
  void ChangeCloth(int suit, bool diy) override {
    sandbox_test::Journal().push_back("cloth:" + std::to_string(suit) + (diy ? "diy" : ""));
  }
  void ChangeShoes(int shoes) override { sandbox_test::Journal().push_back("shoes:" + std::to_string(shoes)); }
  const DressOutfitTemplate* NpcConfig() const override { return nullptr; }
  int HairMatIndex() const override { return 0; }
  void ChangeMultiHairColor(int, bool) override {}
  int SuitIndex() const override { return suitIndex; }
  // Shares the "cloth:" prefix with ChangeCloth, so a search for that prefix alone finds posture
  // lines as well as suit changes.
  void SitStandChange(bool sitting) override {
    sandbox_test::Journal().push_back(std::string("cloth:") + (sitting ? "sit" : "stand"));
  }
  int suitIndex = 0;
};

// Only readiness can be varied. The lipstick index stays -1 and the skin kUnsetSkinColor whatever
// is set, and colour changes leave no journal line.
class FakeAnimator : public Sandbox::IAnimatorDeployer {
 public:
  bool IsAniInitCompleted() const override { return ready; }
  int LipstickIndex() const override { return -1; }
  void SetLipstickIndex(int) override {}
  bool isSleeping() const override { return false; }
  engine::Color skinColor() const override { return kUnsetSkinColor; }
  void ChangeLipsColor(int, bool) override {}
  void ChangeSkinColor(engine::Color, float, bool) override {}
  void ResetMouthTint() override {}
  bool ready = true;
};

class FakeGenerator : public engine::Behaviour, public Sandbox::IDeployersGenerator {
 public:
  bool isInited() const override { return inited; }
  bool diyDress() const override { return diy; }
  int SuitIndex() const override { return suitIndex; }
  Vector2 offset() const override { return fallOffset; }
  Vector3 scale() const override { return fallScale; }
  Vector3 extraOffset() const override { return extra; }
  bool IsAdult() const override { return adult; }
  Sandbox::IDressUpDeployer* DressUpDeployer() const override { return hasDressUp ? &dressUp : nullptr; }
  Sandbox::ISuitDeployer* SuitDeployer() const override { return hasSuit ? &suit : nullptr; }
  Sandbox::IShoesDeployer* ShoesDeployer() const override { return hasShoes ? &shoes : nullptr; }
  Sandbox::IClothDeployer* ClothDeployer() const override { return hasCloth ? &cloth : nullptr; }
  Sandbox::IAnimatorDeployer* AnimatorDeployer() const override { return hasAnimator ? &animator : nullptr; }

  // A grown-up body; false for a child's.
  bool adult = true;
  bool inited = true;
  bool diy = false;
  // Independent of suit.index and cloth.suitIndex: a test that needs the three to agree has to set
  // each.
  int suitIndex = 0;
  Vector2 fallOffset;
  Vector3 fallScale{1, 1, 1};
  Vector3 extra;
  // With every flag off at first, a new generator exposes no deployer and a test turns on just the
  // ones its case needs.
  bool hasDressUp = false, hasSuit = false, hasShoes = false, hasCloth = false, hasAnimator = false;
  // Mutable because the const getters above hand out non-const pointers to these members. The
  // pointers are valid only as long as the generator lives.
  mutable FakeDressUp dressUp;
  mutable FakeSuit suit;
  mutable FakeShoes shoes;
  mutable FakeCloth cloth;
  mutable FakeAnimator animator;
};

}  // namespace behaviour_fakes
