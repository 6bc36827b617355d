#pragma once
// The common part of the components that draw their object: an enabled flag, the shared
// materials, and the sorting layer and order that place 2D renderers among each other.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/render/material.h"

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

  int SortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  // An unknown name selects "Default".
  std::string SortingLayerName() const;
  void SetSortingLayerName(std::string_view name);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // The world-space box of what the renderer draws.
  virtual Bounds bounds() const = 0;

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
  Material* OwnCopy(size_t slot);

  bool enabled_ = true;
  std::vector<Ref<Material>> sharedMaterials_;
  int sortingLayerID_ = 0;
  int sortingOrder_ = 0;
  // Which slots hold a copy this renderer made (not copied with the component).
  std::vector<Ref<Material>> ownCopies_;
};

}  // namespace engine
