#pragma once
// The common part of the components that draw their object: an enabled flag, the shared
// materials, and the sorting layer and order that place 2D renderers among each other.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer_visibility.h"

namespace engine {

class Renderer : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // The first shared material (nullptr without one). Changing a shared material changes every
  // renderer that uses it.
  Material* sharedMaterial() const;
  void SetSharedMaterial(Material* mat);
  std::vector<Material*> SharedMaterials() const;
  void SetSharedMaterials(const std::vector<Material*>& materials);
  // The renderer's own copy of its first material, made on first use and put in the material's
  // slot; later calls give the same copy. The copy is an asset of its own ("<name> (Instance)"):
  // free it with Object::Destroy when it is no longer needed.
  Material* material();
  // Own copies of every slot, made as `material()` makes one.
  std::vector<Material*> Materials();

  // Property overrides drawn over the shared materials, which stay as they are. Without an index
  // the block serves every material slot that has no block of its own; with one, only that slot.
  // An empty block removes the override.
  void SetPropertyBlock(const MaterialPropertyBlock& block);
  void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
  // Copies the override of the slot (of all slots without an index) into `block`; empty without one.
  void GetPropertyBlock(MaterialPropertyBlock& block) const;
  void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
  bool HasPropertyBlock() const { return !rendererBlock_.isEmpty() || !slotBlocks_.empty(); }
  // The block slot `materialIndex` draws with: its own, else the renderer's; nullptr without one.
  const MaterialPropertyBlock* PropertyBlockFor(int materialIndex) const;

  int SortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  // An unknown name selects "Default".
  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The world-space box of what the renderer draws.
  virtual Bounds bounds() const = 0;

  // True while some camera sees the renderer, as RendererVisibility last found.
  bool isVisible() const;

  template <class V>
  void VisitFields(V& v) {
    v("enabled", enabled_);
    v("sharedMaterials", sharedMaterials_);
    v("sortingLayerID", sortingLayerID_);
    v("sortingOrder", sortingOrder_);
  }

 protected:
  Renderer() = default;
  // The box `local` (in the object's space) after the object's transform, as an axis-aligned box.
  Bounds WorldBounds(const Bounds& local) const;

 private:
  friend class RendererVisibility;
  Material* OwnCopy(size_t slot);

  bool enabled_ = true;
  std::vector<Ref<Material>> sharedMaterials_;
  int sortingLayerID_ = 0;
  int sortingOrder_ = 0;
  bool visible_ = false;
  // The number of visibility checks run when the renderer was made, and when `visible_` was last
  // found.
  uint64_t madeAt_ = RendererVisibility::Checks();
  uint64_t knownAt_ = madeAt_;
  // Which slots hold a copy this renderer made (not copied with the component).
  std::vector<Ref<Material>> ownCopies_;
  MaterialPropertyBlock rendererBlock_;
  std::unordered_map<int, MaterialPropertyBlock> slotBlocks_;
};

}  // namespace engine
