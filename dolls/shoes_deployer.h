#pragma once
// The deployer of a pair of shoes: when built it shows the shoes' six pictures and sizes the
// item's collider to the left shoe.

#include <string>

#include "dolls/deployer.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "sandbox/behaviours/objects/doll_deployers.h"

class ShoesDeployer : public Deployer, public Sandbox::IShoesDeployer {
 public:
  explicit ShoesDeployer(DeployersGenerator* generator);
  std::string logTag() const override { return "ShoesDeployer"; }

  int ShoesIndex() const override { return shoesIndex; }
  void SetShoesIndex(int value) { shoesIndex = value; }
  bool IsInited() const { return isInited; }
  void SetIsInited(bool value) { isInited = value; }
  void TFinit(engine::Transform* drag);
  // The item's main node moves up by 0.7 of half the reference shoe's picture height and its box
  // collider covers both shoes; without a reference the box is 0.15 square and nothing moves.
  static void FitTo(engine::Transform* main, const engine::Transform* reference);
  // The collider of shoes measured from a shoe `x` from the middle whose picture is w x h pixels.
  static engine::Vector2 ColliderSize(float x, float w, float h);
  // Notes a press on the item's drag trigger.
  void TriggerInit();

 private:
  float scale = 0.7f;
  int shoesIndex = 0;
  bool isInited = false;
  engine::Ref<engine::Transform> dragTF;
  engine::Ref<engine::Transform> foldTF;
  bool pointerDown = false;
};
