#pragma once
// The deployer of a suit: it shows the suit's pictures (from the content, or a suit the child
// painted), switches the suit between its hung form on a model or a hanger and its folded form,
// and shapes the suit's collider like its picture.

#include <string>
#include <vector>

#include "dolls/deployer.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/behaviours/objects/doll_deployers.h"

namespace engine {
class PolygonCollider2D;
class Texture2D;
}  // namespace engine

class SuitDeployer : public Deployer, public Sandbox::ISuitDeployer {
 public:
  explicit SuitDeployer(DeployersGenerator* generator);
  ~SuitDeployer() override;
  std::string logTag() const override { return "SuitDeployer"; }
  void OnGeneratorDestroyed() override { DestroyTexture2D(); }

  int SuitIndex() const override { return suitIndex; }
  void SetSuitIndex(int value) { suitIndex = value; }
  void ColliderShowNHide(bool isPolyShow) override;

  // Lays the suit out for that number; `onNpc` is not read.
  void SuitInit(int index, bool onNpc);
  // The suit hangs on a model or a clothes hanger.
  bool isOnModelOrStand() const;
  // Shows the form that fits where the suit is.
  void ChangeState();
  // Destroys the painted suit's pictures.
  void DestroyTexture2D();
  void TFinit();
  void TriggerInit();

  engine::Transform* DragTF() const { return dragTF.Get(); }
  engine::Transform* FoldTF() const { return foldTF.Get(); }
  engine::Vector2 SpriteOffset() const { return spriteOffset; }
  const std::vector<std::vector<engine::Vector2>>& OriginalPaths() const { return originalPaths; }
  engine::Texture2D* SkirtTexture() const { return skirtTexture.Get(); }
  engine::Texture2D* BodyTexture() const { return bodyTexture.Get(); }

 private:
  bool PaintedSuitInit(int index);
  void ContentSuitInit(int index);

  int suitIndex = 0;
  engine::Ref<engine::PolygonCollider2D> polyCld;
  engine::Ref<engine::Transform> dragTF;
  engine::Ref<engine::Transform> foldTF;
  engine::Vector2 spriteOffset = engine::Vector2::Zero();
  std::vector<std::vector<engine::Vector2>> originalPaths;
  engine::Vector3 diySkirtOriPos{0.245f, -1.02f, -0.001f};
  engine::Vector3 diyBodyOriPos{0.178f, 1.876f, -0.1f};
  engine::Vector3 diyArmLOriPos{-0.58799994f, 2.551f, 0.0f};
  engine::Vector3 diyArmROriPos{0.96599996f, 2.551f, 0.0f};
  engine::Ref<engine::Texture2D> skirtTexture;
  engine::Ref<engine::Texture2D> bodyTexture;
  engine::Ref<engine::Texture2D> armLeftTexture;
  engine::Ref<engine::Texture2D> armRightTexture;
  bool pointerDown = false;
};
