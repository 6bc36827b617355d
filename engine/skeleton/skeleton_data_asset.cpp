#include "engine/skeleton/skeleton_data_asset.h"

namespace engine {

const SkeletonDataAsset::Animation* SkeletonDataAsset::FindAnimation(std::string_view name) const {
  for (const Animation& animation : animations)
    if (animation.name == name) return &animation;
  return nullptr;
}

}  // namespace engine
