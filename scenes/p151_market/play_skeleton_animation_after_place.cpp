/*
 * Drives track 0 of a skeleton: PlayAni starts the one-shot animation, and a callback on its
 * completion empties the track, starts the idle loop and swaps the still picture back in. Start
 * must run first, since it finds the mesh renderer that ShowSkeleton switches.
 */
#include "scenes/p151_market/play_skeleton_animation_after_place.h"

#include "sound/game_sound_manager.h"

void PlaySkeletonAnimationAfterPlace::Start() {
  if (engine::SkeletonAnimation* ske = skeletonAnimation.Get()) _meshRenderer = ske->GetComponent<engine::MeshRenderer>();
  if (!slot) slot = GetComponent<Sandbox::SandboxSlot>();
}

// Skeleton and picture are switched oppositely in one place, so one replaces the other; either may
// be unset.
void PlaySkeletonAnimationAfterPlace::ShowSkeleton(bool on) {
  if (engine::MeshRenderer* mesh = _meshRenderer.Get()) mesh->SetEnabled(on);
  if (engine::GameObject* still = spirteGO.Get()) still->SetActive(!on);
}

void PlaySkeletonAnimationAfterPlace::PlayAni() {
  engine::SkeletonAnimation* ske = skeletonAnimation.Get();
  if (ske == nullptr) return;
  if (animationName.empty()) {
    ske->SetEmptyAnimation(0, 0.0f);
    return;
  }
  // A refused replay returns here, before the sound, so the running animation and its sound are
  // left alone.
  if (!canPlayWhenPlaying && _isPlaying) return;
  _isPlaying = true;
  if (clearTrack) ske->ClearTrack(0);
  if (hideSpineWhenIdle) ShowSkeleton(true);
  // The callback may run after this component is destroyed, so it holds a Ref and checks it rather
  // than capturing this.
  engine::Ref<PlaySkeletonAnimationAfterPlace> self = this;
  if (std::shared_ptr<engine::TrackEntry> entry = ske->SetAnimation(0, animationName, false))
    entry->Complete.Add([self] {
      PlaySkeletonAnimationAfterPlace* me = self.Get();
      engine::SkeletonAnimation* s = me ? me->skeletonAnimation.Get() : nullptr;
      if (s == nullptr) return;
      s->SetEmptyAnimation(0, 0.0f);
      me->_isPlaying = false;
      if (!me->idleAnimationName.empty()) s->SetAnimation(0, me->idleAnimationName, true);
      if (me->hideSpineWhenIdle) me->ShowSkeleton(false);
    });
  if (!soundEventName.empty()) SoundManager::PlaySound(soundEventName, soundsTF.Get());
}
