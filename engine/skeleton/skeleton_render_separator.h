#pragma once
// Splits a skeleton's drawing into parts at the renderer's separator slots: part i draws the
// slots after the i-th separator slot up to the next one, on the i-th SkeletonPartsRenderer under
// the child "SpineLayers" of the renderer's object. Missing parts renderers are made there
// ("Part0", "Part1", ...); existing children are used in child order. While the separator is
// enabled the renderer's own MeshRenderer draws nothing. Part i sorts at the renderer's order
// plus i times `sortingOrderIncrement`.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_parts_renderer.h"

namespace engine {

class SkeletonRenderer;

class SkeletonRenderSeparator : public Behaviour {
 public:
  static constexpr const char* kLayersName = "SpineLayers";

  int sortingOrderIncrement = 5;

  // The parts renderers, in part order (made at the first rendering).
  const std::vector<Ref<SkeletonPartsRenderer>>& partsRenderers() const { return parts_; }
  // Rebuilds every part from `source` (called by the renderer in its mesh update).
  void RenderParts(SkeletonRenderer& source);

  template <class V>
  void VisitFields(V& v) {
    v("sortingOrderIncrement", sortingOrderIncrement);
  }

  void OnDisable() override;

 private:
  void EnsureParts(SkeletonRenderer& source, int count);
  std::vector<Ref<SkeletonPartsRenderer>> parts_;
};

}  // namespace engine
