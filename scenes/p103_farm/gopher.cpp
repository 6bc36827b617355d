/*
 * Takes one gopher from its appearance to its destruction through skeleton animations whose
 * Complete callbacks start the next step. _canClick gates both the hit and the timeout, so
 * whichever comes first clears it and shuts the other out. Without a skeleton the same steps
 * follow one another directly.
 */
#include "scenes/p103_farm/gopher.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_animation.h"
#include "sound/game_sound_manager.h"

namespace {

constexpr const char* kAppearSound = "P103Planting_MoleAppear";
constexpr const char* kVanishSound = "P103Planting_MoleVanish";
constexpr const char* kHitSound = "P103Planting_MoleHit";
constexpr const char* kDizzySound = "P103Planting_MoleDizzy";

}  // namespace

void Gopher::Start() {
  SoundManager::PlaySound(kAppearSound, transform());
  engine::SkeletonAnimation* skeleton = ani.Get();
  if (skeleton == nullptr) {
    _canClick = true;
    return;
  }
  // The callback holds a Ref instead of this, because the gopher may be gone before the animation
  // completes.
  engine::Ref<Gopher> self(this);
  skeleton->SetAnimation(0, "aniAppear", false)->Complete.Add([self] {
    if (Gopher* me = self.Get()) me->_canClick = true;
  });
  skeleton->AddAnimation(0, "aniIdle", true, 0.0f);
}

void Gopher::Update() {
  if (!_canClick) return;
  // Time counts only while the gopher can be hit, so the appearance does not use up kUpSeconds.
  _countingTime += engine::Time::DeltaTime();
  if (_countingTime < kUpSeconds) return;
  _canClick = false;
  Vanish();
}

void Gopher::OnClicked() {
  if (!_canClick) return;
  _canClick = false;
  SoundManager::PlaySound(kHitSound, transform());
  SoundManager::PlaySound(kDizzySound, transform());
  engine::SkeletonAnimation* skeleton = ani.Get();
  if (skeleton == nullptr) {
    Vanish();
    return;
  }
  engine::Ref<Gopher> self(this);
  skeleton->SetAnimation(0, "aniClick", false)->Complete.Add([self] {
    if (Gopher* me = self.Get()) me->Vanish();
  });
}

bool Gopher::ReceiveMessage(std::string_view methodName, const std::any&) {
  if (methodName != "OnClicked") return false;
  OnClicked();
  return true;
}

void Gopher::Vanish() {
  SoundManager::PlaySound(kVanishSound, transform());
  engine::SkeletonAnimation* skeleton = ani.Get();
  if (skeleton == nullptr) {
    Gone();
    return;
  }
  engine::Ref<Gopher> self(this);
  skeleton->SetAnimation(0, "aniDisappear", false)->Complete.Add([self] {
    if (Gopher* me = self.Get()) me->Gone();
  });
}

void Gopher::Gone() {
  if (beforeDestroy) beforeDestroy(this);
  // Dropped after the call, so a second run of Gone could not report the same gopher twice.
  beforeDestroy = nullptr;
  engine::Object::Destroy(gameObject());
}
