/*
 * Sets the skin and plays the animation on each enable, then goes on to the idle loop from
 * OnComplete. OnEnable and Start both call PlaySpineAnimation, and _isStart decides which of the
 * two calls takes effect. _isEnable follows the node's state for the completion callback, which
 * may arrive after a disable.
 */
#include "effects/triggers/play_skeleton_animation_on_enable.h"

#include "effects/triggers/audio_generator.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton_playback.h"

void PlaySkeletonAnimationOnEnable::Awake() {
  if (!skeletonAnimation) skeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
}

void PlaySkeletonAnimationOnEnable::OnEnable() {
  _isEnable = true;
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  if (!skeleton) return;
  // The drawn skin overwrites Skinname, so a filled list replaces the authored skin at each
  // enable.
  if (!SkinNames.empty())
    Skinname = SkinNames[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(SkinNames.size())))];
  if (!Skinname.empty()) {
    engine::Ref<engine::SkeletonAnimation> target(skeleton);
    skeleton->CallOnceWhenValid(this, [target, skin = Skinname] {
      if (target) engine::SkeletonPlayback::SetSkin(*target, skin);
    });
  }
  PlaySpineAnimation();
}

void PlaySkeletonAnimationOnEnable::Start() {
  _isStart = true;
  PlaySpineAnimation();
}

void PlaySkeletonAnimationOnEnable::OnDisable() { _isEnable = false; }

void PlaySkeletonAnimationOnEnable::PlaySpineAnimation() {
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  // On the first show OnEnable comes before Start, so its call stops here and only Start's plays;
  // later enables pass at once.
  if (!_isStart || !skeleton) return;
  if (animationName.empty()) {
    engine::SkeletonPlayback::PlayEmpty(*skeleton);
  } else {
    engine::Ref<PlaySkeletonAnimationOnEnable> self(this);
    engine::SkeletonPlayback::Play(*skeleton, this, animationName, isLoop, [self] {
      if (self) self->OnComplete();
    });
  }
  // Reached with an empty animationName too, so the sound doesn't depend on there being an
  // animation.
  if (!playSound) return;
  engine::Transform* parent = transform()->Parent();
  AudioGenerator* generator = parent ? parent->gameObject()->GetComponent<AudioGenerator>() : nullptr;
  if (generator && generator->gameObject()->ActiveInHierarchy()) generator->StartCoroutine(generator->AudioCheck());
}

void PlaySkeletonAnimationOnEnable::OnComplete() {
  if (!OnPlayOnce.Empty()) OnPlayOnce.Invoke();
  engine::SkeletonAnimation* skeleton = skeletonAnimation.Get();
  // _isEnable is read after OnPlayOnce, so the idle loop stays off if a listener has disabled the
  // node.
  if (skeleton && !IdleAnimation.empty() && _isEnable) engine::SkeletonPlayback::Play(*skeleton, this, IdleAnimation, true);
}
