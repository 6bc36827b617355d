/*
 * A slot click or an outside call reaches PlayAni, which marks the animation as playing, shows the
 * skeleton if it is normally hidden, and starts animation and sound. OnComplete undoes this: it
 * clears the mark, starts the idle loop if one is named and brings the still picture back.
 */
#include "effects/triggers/play_skeleton_animation_once.h"

#include "engine/skeleton/skeleton_playback.h"
#include "sound/game_sound_manager.h"

void PlaySkeletonAnimationOnce::Start() {
  mr = gameObject()->GetComponent<engine::MeshRenderer>();
  if (!slot) slot = gameObject()->GetComponent<Sandbox::SandboxSlot>();
  if (slot) _listener = slot->onClick().AddListener([this] { PlayAni(true); });
}

void PlaySkeletonAnimationOnce::OnDestroy() {
  if (slot && _listener >= 0) slot->onClick().RemoveListener(_listener);
}

void PlaySkeletonAnimationOnce::PlayAni(bool playSound) {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  if (animationName.empty()) {
    engine::SkeletonPlayback::PlayEmpty(*skeleton);
    // With no animation named, the call ends before _isPlaying is set, and no sound plays.
    return;
  }
  // With canPlayWhenPlaying off, calls are ignored until OnComplete clears _isPlaying, so their
  // sound is skipped as well.
  if (!canPlayWhenPlaying && _isPlaying) return;
  _isPlaying = true;
  if (clearTrack) engine::SkeletonPlayback::ClearTrack0(*skeleton);
  if (hideSpineWhenIdle) ShowSkeleton(true);
  engine::Ref<PlaySkeletonAnimationOnce> self(this);
  engine::SkeletonPlayback::Play(*skeleton, this, animationName, false, [self] {
    if (self) self->OnComplete();
  });
  if (!soundEventName.empty() && playSound) SoundManager::PlaySound(soundEventName, soundsTF);
}

void PlaySkeletonAnimationOnce::OnComplete() {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  engine::SkeletonPlayback::PlayEmpty(*skeleton);
  _isPlaying = false;
  if (!idleAnimationName.empty()) engine::SkeletonPlayback::Play(*skeleton, this, idleAnimationName, true);
  // Comes after the idle loop has started, so with both options set that loop runs with its
  // renderer off.
  if (hideSpineWhenIdle) ShowSkeleton(false);
}

void PlaySkeletonAnimationOnce::ShowSkeleton(bool shown) {
  // The skeleton's renderer is made when it initialises, which may come after the start.
  if (!mr && skeletonAnimation) mr = skeletonAnimation->meshRenderer();
  if (engine::MeshRenderer* renderer = mr.Get()) renderer->SetEnabled(shown);
  if (engine::GameObject* still = spirteGO.Get()) still->SetActive(!shown);
}
