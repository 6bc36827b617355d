#include "dolls/animator_deployer.h"

#include "dolls/animator_manager.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "engine/anim/animator.h"

AnimatorDeployer::AnimatorDeployer(DeployersGenerator* generator) : Deployer(generator) {
  StartSpineInit();
  closeMouthHandler_ = AnimatorManager::emojiAniOffAction.Add([this] { CloseMouthAni(); });
}

AnimatorDeployer::~AnimatorDeployer() { UnRegisterEmojiAniOffAction(); }

void AnimatorDeployer::UnRegisterEmojiAniOffAction() {
  if (closeMouthHandler_ < 0) return;
  AnimatorManager::emojiAniOffAction.Remove(closeMouthHandler_);
  closeMouthHandler_ = -1;
}

void AnimatorDeployer::CloseMouthAni() {
  AnimatorManager::isEmojiAnimationOff = true;
  if (engine::Animator* a = animator()) a->SetInteger("mouthEnumInt", 0);
}

engine::Routine AnimatorDeployer::InitAfterSpineChangeInit() {
  co_await Deployer::InitAfterSpineChangeInit();
  ::ClothDeployer* cloth = generator->clothDeployer();
  co_await engine::WaitUntil{[cloth] { return cloth == nullptr || cloth->IsClothInitCompleted(); }};
  if (cloth != nullptr) cloth->SetActiveInList();
  isAniInitCompleted = true;
}

void AnimatorDeployer::LastFxRevert() { isEating_ = false; }

void AnimatorDeployer::ChangeLipsColor(int index, bool) { lipstickIndex = index; }

void AnimatorDeployer::ChangeSkinColor(engine::Color color, float, bool) { skinColor_ = color; }
