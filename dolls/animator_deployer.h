#pragma once
// A doll's face and body deployer: once the doll is dressed it finishes the doll's start-up and
// shows it, and it joins the switch that closes every doll's mouth animation while it lives. The
// expressions, blinking, colours and body actions come with the doll's face.

#include <string>

#include "dolls/deployer.h"
#include "sandbox/behaviours/objects/doll_deployers.h"

class AnimatorDeployer : public Deployer, public Sandbox::IAnimatorDeployer {
 public:
  explicit AnimatorDeployer(DeployersGenerator* generator);
  ~AnimatorDeployer() override;

  std::string logTag() const override { return "AnimatorDeployer"; }
  engine::Routine InitAfterSpineChangeInit() override;

  bool isEating() const { return isEating_; }
  // Returns the face to the remembered expression after eating.
  void LastFxRevert();
  // Closes the mouth animation: the mouth-animation switch calls it.
  void CloseMouthAni();
  // Leaves the mouth-animation switch; later calls do nothing.
  void UnRegisterEmojiAniOffAction();

  // IAnimatorDeployer.
  bool IsAniInitCompleted() const override { return isAniInitCompleted; }
  int LipstickIndex() const override { return lipstickIndex; }
  void SetLipstickIndex(int index) override { lipstickIndex = index; }
  bool isSleeping() const override { return isSleeping_; }
  engine::Color skinColor() const override { return skinColor_; }
  void ChangeLipsColor(int lipstickIndex, bool canSerialize) override;
  void ChangeSkinColor(engine::Color skinColor, float saturationParm, bool canSerialize) override;
  void ResetMouthTint() override {}

 private:
  bool isAniInitCompleted = false;
  bool isEating_ = false;
  bool isSleeping_ = false;
  int lipstickIndex = -1;
  engine::Color skinColor_ = kUnsetSkinColor;
  int closeMouthHandler_ = -1;
};
