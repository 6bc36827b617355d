/*
 * Tests a renderer's place in the sorting order against the mask's range, and takes the mask's
 * world box from its sprite.
 */
#include "engine/render/sprite_mask.h"

#include <utility>

#include "engine/core/transform.h"
#include "engine/render/sorting_layer.h"

namespace engine {

bool SpriteMask::CoversSortingOf(const Renderer& renderer) const {
  if (!isCustomRangeActive_) return true;
  auto key = [](int layerID, int order) {
    // Pairs compare the layer's value first, so the order within a layer matters only when both
    // layers have equal values.
    return std::pair(SortingLayer::GetLayerValueFromID(layerID), order);
  };
  auto sorting = key(renderer.SortingLayerID(), renderer.SortingOrder());
  return key(backSortingLayerID_, backSortingOrder_) < sorting &&
         sorting <= key(frontSortingLayerID_, frontSortingOrder_);
}

Bounds SpriteMask::bounds() const {
  Sprite* s = sprite_.Get();
  if (!s) return Bounds(transform()->Position(), Vector3::Zero());
  return WorldBounds(s->bounds());
}

}  // namespace engine
