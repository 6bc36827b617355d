#pragma once
// The snow park's balloons of three looks: each tap shows the next look (1, 2, 3, then 1 again)
// as a skin of the balloon's skeleton and lets the look's balloon fly off as an effect.

#include <string>
#include <vector>

#include "engine/skeleton/skeleton_animation.h"

namespace engine {
class Transform;
}

class BalloonLooks {
 public:
  static constexpr int kLooks = 3;
  static constexpr int kEffectSortGroup = 100;

  // The look after `index`: 1 after 3 or more.
  static int Next(int index);
  // The effect of look `index`: `parPrefix` + index + ".prefab".
  static std::string EffectPath(const std::string& parPrefix, int index);
  // Appends the effects of the three looks, in order, to a template's required assets.
  static void AppendEffects(const std::string& parPrefix, std::vector<std::string>& assets);
  // Shows look `index` (the skin `skinPrefix` + index) and plays its effect under `at`; answers
  // the skin's name.
  static std::string Show(engine::SkeletonAnimation* balloon, const std::string& skinPrefix, int index,
                          const std::string& parPrefix, engine::Transform* at);
};
