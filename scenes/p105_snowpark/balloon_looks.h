#pragma once
// The snow park's balloons of three looks: each tap shows the next look (1, 2, 3, then 1 again)
// as a skin of the balloon's skeleton and lets the look's balloon fly off as an effect.

#include <string>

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
  // Shows look `index` (the skin `skinPrefix` + index) and plays the effect `parPrefix` + index +
  // ".prefab" under `at`; answers the skin's name.
  static std::string Show(engine::SkeletonAnimation* balloon, const std::string& skinPrefix, int index,
                          const std::string& parPrefix, engine::Transform* at);
};
