#pragma once
// The plain plays that props and effects ask of a skeleton: one animation on track 0, looped or
// once, with a call at every completion; the empty animation; clearing; a skin with its setup
// pose; and the primary material of the skeleton's atlas.
//
//   SkeletonPlayback::Play(*hop, this, "aniJump", false, [self = Ref<Toy>(this)] { if (self) self->Land(); });

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/skeleton/skeleton_animation.h"

namespace engine {

class SkeletonPlayback {
 public:
  // Plays `animationName` on track 0 (looped when `loop`); `onComplete`, when given, runs at the end
  // of every run. Asked before the skeleton is initialised, the play is held and made when it
  // initialises, unless `owner` is gone by then.
  static void Play(SkeletonAnimation& animation, const Object* owner, std::string animationName, bool loop,
                   std::function<void()> onComplete = {});
  // Track 0 plays the empty animation at once, with no fade.
  static void PlayEmpty(SkeletonAnimation& animation);
  // Every track cleared and the skeleton back in its setup pose.
  static void ClearState(SkeletonAnimation& animation);
  static void ClearTrack0(SkeletonAnimation& animation);
  // The skin by name, then the setup pose; false (logged) without a skeleton or that skin.
  static bool SetSkin(SkeletonRenderer& renderer, std::string_view skinName);
  // The material of the first page of the data asset's first atlas; nullptr without one.
  static Material* PrimaryMaterial(const SkeletonRenderer& renderer);
};

}  // namespace engine
