#include "scenes/p105_snowpark/balloon_looks.h"

#include <fmt/format.h>

#include "engine/skeleton/skeleton_playback.h"
#include "foundation/function.h"

int BalloonLooks::Next(int index) { return index >= kLooks ? 1 : index + 1; }

std::string BalloonLooks::Show(engine::SkeletonAnimation* balloon, const std::string& skinPrefix, int index,
                               const std::string& parPrefix, engine::Transform* at) {
  std::string skin = fmt::format("{}{}", skinPrefix, index);
  if (balloon) engine::SkeletonPlayback::SetSkin(*balloon, skin);
  const std::string effect = fmt::format("{}{}.prefab", parPrefix, index);
  if (!effect.empty() && at) Function::PlayParticleOnSandObject(effect, at, kEffectSortGroup, 0.0f);
  return skin;
}
