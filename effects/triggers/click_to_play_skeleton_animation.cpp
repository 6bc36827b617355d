/*
 * Start hooks OnClick to the slot on the same node; a click plays the animation, and its
 * completion leads to OnComplete, which starts the idle loop or the empty animation. isPlaying
 * spans that stretch and, together with waiting, decides whether a further click counts.
 */
#include "effects/triggers/click_to_play_skeleton_animation.h"

#include "engine/skeleton/skeleton_playback.h"
#include "foundation/function.h"
#include "sound/game_sound_manager.h"

void ClickToPlaySkeletonAnimation::Start() {
  if (!skeAni) skeAni = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
  // Returning here leaves _listener at -1, so OnDestroy has nothing to remove.
  if (!skeAni || clickAni.empty()) return;
  _slot = gameObject()->GetComponent<Sandbox::SandboxSlot>();
  if (_slot) _listener = _slot->onClick().AddListener([this] { OnClick(); });
}

// Hiding the node may cut the animation off before OnComplete; a flag left true would make OnClick
// ignore clicks while waiting is set.
void ClickToPlaySkeletonAnimation::OnEnable() { isPlaying = false; }

void ClickToPlaySkeletonAnimation::OnDestroy() {
  if (_slot && _listener >= 0) _slot->onClick().RemoveListener(_listener);
}

void ClickToPlaySkeletonAnimation::OnClick() {
  engine::SkeletonAnimation* skeleton = skeAni.Get();
  if (!skeleton || (isPlaying && waiting)) return;
  isPlaying = true;
  if (!soundKey.empty()) SoundManager::PlaySound(soundKey, transform());
  engine::SkeletonPlayback::ClearState(*skeleton);
  engine::Ref<ClickToPlaySkeletonAnimation> self(this);
  engine::SkeletonPlayback::Play(*skeleton, this, clickAni, false, [self] {
    if (self) self->OnComplete();
  });
  if (!parPath.empty())
    Function::PlayParticleOnSandObject(parPath, parPos ? parPos.Get() : transform(), 100, 0.0f, true);
}

void ClickToPlaySkeletonAnimation::OnComplete() {
  if (engine::SkeletonAnimation* skeleton = skeAni.Get()) {
    if (!idleAni.empty())
      engine::SkeletonPlayback::Play(*skeleton, this, idleAni, true);
    else
      engine::SkeletonPlayback::PlayEmpty(*skeleton);
  }
  isPlaying = false;
}
