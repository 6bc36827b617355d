#pragma once
// The deployers of wings, face wear, face paintings and head wear: each loads its item's picture
// when it is built, places the sprite so that the item's pivot lies where the wear behaviour puts
// it on a doll, sizes the item's collider to the picture and refreshes the item's main-slot data.

#include <string>
#include <string_view>
#include <vector>

#include "assets/dynamic_texture.h"
#include "dolls/deployer.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/behaviours/objects/doll_deployers.h"

namespace engine {
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace engine

// The world box of a picture.
struct PosInfo {
  float xMax = 0.0f;
  float xMin = 0.0f;
  float yMax = 0.0f;
  float yMin = 0.0f;
  engine::Vector2 center = engine::Vector2::Zero();
};

class DressUpDeployer : public Deployer, public Sandbox::IDressUpDeployer {
 public:
  using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;

  // Without layout.
  explicit DressUpDeployer(DeployersGenerator* generator) : Deployer(generator) {}
  // Lays out an item of the variety with its sprite at `sortingOrder`.
  DressUpDeployer(DeployersGenerator* generator, int sortingOrder, std::string_view variety);

  std::string logTag() const override { return "DressUpDeployer"; }

  // Shows the named sprite of the picture at `path` on the renderer, moves the transform by the
  // picture's centre offset and gives the box it covers; none (the box unchanged) without it.
  DynamicTexture* DynObjInit(const std::string& path, engine::SpriteRenderer* renderer, const std::string& name,
                             float& xMax, float& xMin, float& yMax, float& yMin, engine::Transform* transform);

  const PosInfo& GetPosInfo() const { return posInfo; }
  engine::Transform* SpriteTransform() const { return spriteTransform.Get(); }

  // IDressUpDeployer.
  engine::Vector3 PivotOffset() const override;
  engine::Vector2 ColliderInitOffset() const override { return colliderInitOffset; }

 protected:
  // The generator's parent's name.
  std::string ItemName() const;
  // "Parts" gets its sorting group, ordered by the number in the item's name.
  engine::Transform* SortParts(std::string_view variety);
  // Moves the generator's object by the pivot offset of a box centred at the local point `c` of height h.
  void MovePivot(engine::Vector3 c, float h);
  void RefreshMainSlot();

  PosInfo posInfo;
  engine::Vector2 colliderInitOffset = engine::Vector2::Zero();
  engine::Vector3 pivotOffset = engine::Vector3::Zero();
  engine::Ref<engine::Transform> spriteTransform;
};

class WingsDeployer : public DressUpDeployer {
 public:
  explicit WingsDeployer(DeployersGenerator* generator);
  std::string logTag() const override { return "WingsDeployer"; }
};

class FaceWearDeployer : public DressUpDeployer {
 public:
  explicit FaceWearDeployer(DeployersGenerator* generator);
  std::string logTag() const override { return "FaceWearDeployer"; }
};

class FacePaintingDeployer : public DressUpDeployer {
 public:
  explicit FacePaintingDeployer(DeployersGenerator* generator);
  std::string logTag() const override { return "FacePaintingDeployer"; }
};

class HeadWearDeployer : public DressUpDeployer {
 public:
  explicit HeadWearDeployer(DeployersGenerator* generator);
  std::string logTag() const override { return "HeadWearDeployer"; }
  engine::Collider2D* extraCol() const override;
  const std::vector<std::vector<engine::Vector2>>& OriginalPaths() const { return originalPaths; }

 private:
  int headWearUpperSort = 0;
  int headWearLowerSort = 0;
  engine::Ref<engine::Transform> headWearUpper;
  engine::Ref<engine::Transform> headWearLower;
  engine::Ref<engine::PolygonCollider2D> pc2d1;
  engine::Ref<engine::PolygonCollider2D> pc2d2;
  engine::Ref<engine::PolygonCollider2D> extraCol_;
  PosInfo posInfo1;
  PosInfo posInfo2;
  std::vector<std::vector<engine::Vector2>> originalPaths;
};
