/*
 * Turns a look's number into a skin name and an effect path, and shows both for the balloons that
 * cycle through the looks.
 */
#include "scenes/p105_snowpark/balloon_looks.h"

#include <fmt/format.h>

#include "engine/skeleton/skeleton_playback.h"
#include "foundation/function.h"

int BalloonLooks::Next(int index) { return index >= kLooks ? 1 : index + 1; }

std::string BalloonLooks::EffectPath(const std::string& parPrefix, int index) {
  return fmt::format("{}{}.prefab", parPrefix, index);
}

void BalloonLooks::AppendEffects(const std::string& parPrefix, std::vector<std::string>& assets) {
  for (int n = 1; n <= kLooks; ++n) assets.push_back(EffectPath(parPrefix, n));
}

std::string BalloonLooks::Show(engine::SkeletonAnimation* balloon, const std::string& skinPrefix, int index,
                               const std::string& parPrefix, engine::Transform* at) {
  std::string skin = fmt::format("{}{}", skinPrefix, index);
  // The skeleton and the effect's place are each optional; the skin name is built first and
  // returned even when neither is given.
  if (balloon) engine::SkeletonPlayback::SetSkin(*balloon, skin);
  if (at) Function::PlayParticleOnSandObject(EffectPath(parPrefix, index), at, kEffectSortGroup, 0.0f);
  return skin;
}
