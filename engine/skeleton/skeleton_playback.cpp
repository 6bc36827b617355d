/*
 * Stateless helpers that act straight on the animation or renderer passed in. Only Play can be
 * deferred: it goes through CallOnceWhenValid, which runs the call at once on an initialised
 * skeleton and holds it otherwise.
 */
#include "engine/skeleton/skeleton_playback.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/skeleton/atlas.h"

namespace engine {

namespace {
constexpr const char* kTag = "SkeletonPlayback";
}  // namespace

void SkeletonPlayback::Play(SkeletonAnimation& animation, const Object* owner, std::string animationName, bool loop,
                            std::function<void()> onComplete) {
  // A held call can outlive the animation, so it captures a Ref and tests it when it finally runs.
  Ref<SkeletonAnimation> target(&animation);
  animation.CallOnceWhenValid(owner, [target, name = std::move(animationName), loop,
                                      call = std::move(onComplete)]() {
    SkeletonAnimation* a = target.Get();
    if (!a) return;
    std::shared_ptr<TrackEntry> entry = a->SetAnimation(0, name, loop);
    if (entry && call) entry->Complete.Add(call);
  });
}

void SkeletonPlayback::PlayEmpty(SkeletonAnimation& animation) { animation.SetEmptyAnimation(0, 0.0f); }

void SkeletonPlayback::ClearState(SkeletonAnimation& animation) {
  animation.ClearTracks();
  if (Skeleton* skeleton = animation.skeleton()) skeleton->SetToSetupPose();
}

void SkeletonPlayback::ClearTrack0(SkeletonAnimation& animation) { animation.ClearTrack(0); }

bool SkeletonPlayback::SetSkin(SkeletonRenderer& renderer, std::string_view skinName) {
  Skeleton* skeleton = renderer.skeleton();
  if (!skeleton) {
    Log::Error(kTag, "no skeleton to dress in '" + std::string(skinName) + "'");
    return false;
  }
  if (!skeleton->SetSkin(skinName)) return false;
  // Reached only once the skin was found, so a failed call leaves the current pose alone.
  skeleton->SetToSetupPose();
  return true;
}

Material* SkeletonPlayback::PrimaryMaterial(const SkeletonRenderer& renderer) {
  SkeletonDataAsset* asset = renderer.dataAsset();
  if (!asset) return nullptr;
  const auto& atlases = asset->GetAtlases();
  // A null first atlas counts as having none; later atlases are not tried.
  if (atlases.empty() || !atlases.front()) return nullptr;
  return atlases.front()->PrimaryMaterial();
}

}  // namespace engine
