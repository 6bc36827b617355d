#pragma once
// The data of one skeleton as the game code plays it: its animations by name, with their lengths.
// Bones, slots and attachments belong to the skeletal runtime that draws the skeleton.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scriptable_object.h"

namespace engine {

class SkeletonDataAsset : public ScriptableObject {
 public:
  struct Animation {
    std::string name;
    // Seconds of one run of the animation.
    float duration = 0.0f;

    template <class V>
    void VisitFields(V& v) {
      v("name", name);
      v("duration", duration);
    }
  };

  std::vector<Animation> animations;

  // The animation of that name, or none.
  const Animation* FindAnimation(std::string_view name) const;

  template <class V>
  void VisitFields(V& v) {
    v("animations", animations);
  }
};

}  // namespace engine
