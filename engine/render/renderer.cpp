/*
 * Holds a renderer's material slots, property overrides and sorting layer, and works out its world
 * box. OwnCopy replaces a slot's shared material with a private copy on first request, so reading
 * through material() changes the slot while sharedMaterial() does not. Overrides stay apart from
 * the materials, as one block for the whole renderer and a map of blocks by slot.
 */
#include "engine/render/renderer.h"

#include "engine/core/asset_store.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_layer.h"

namespace engine {

bool Renderer::isVisible() const { return RendererVisibility::SeenNow(*this); }

Material* Renderer::sharedMaterial() const {
  return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front().Get();
}

void Renderer::SetSharedMaterial(Material* mat) {
  if (sharedMaterials_.empty())
    sharedMaterials_.emplace_back(mat);
  else
    sharedMaterials_.front() = mat;
}

std::vector<Material*> Renderer::SharedMaterials() const {
  std::vector<Material*> out;
  for (const Ref<Material>& m : sharedMaterials_) out.push_back(m.Get());
  return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  sharedMaterials_.assign(materials.begin(), materials.end());
}

// `slot` must be below the number of shared materials, as both callers ensure.
Material* Renderer::OwnCopy(size_t slot) {
  if (ownCopies_.size() < sharedMaterials_.size()) ownCopies_.resize(sharedMaterials_.size());
  Material* current = sharedMaterials_[slot].Get();
  if (!current) return nullptr;
  // A copy counts as the renderer's own only while it still sits in its slot. After
  // SetSharedMaterial puts another material there, the next call copies that one.
  if (ownCopies_[slot].Get() == current) return current;
  auto* copy = AssetStore::Create<Material>(*current);
  copy->SetName(current->Name() + " (Instance)");
  sharedMaterials_[slot] = copy;
  ownCopies_[slot] = copy;
  return copy;
}

Material* Renderer::material() { return sharedMaterials_.empty() ? nullptr : OwnCopy(0); }

std::vector<Material*> Renderer::Materials() {
  std::vector<Material*> out;
  for (size_t i = 0; i < sharedMaterials_.size(); ++i) out.push_back(OwnCopy(i));
  return out;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { rendererBlock_ = block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
  // Stored, an empty block would be found by PropertyBlockFor and hide the renderer's own block.
  if (block.isEmpty())
    slotBlocks_.erase(materialIndex);
  else
    slotBlocks_[materialIndex] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = rendererBlock_; }

// Reports the slot's own block only, without falling back to the renderer's as PropertyBlockFor
// does.
void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
  auto it = slotBlocks_.find(materialIndex);
  if (it == slotBlocks_.end())
    block.Clear();
  else
    block = it->second;
}

const MaterialPropertyBlock* Renderer::PropertyBlockFor(int materialIndex) const {
  // The slot's block replaces the renderer's; the two are not merged. The pointer refers to this
  // renderer's storage and ends when the slot's block is erased.
  if (auto it = slotBlocks_.find(materialIndex); it != slotBlocks_.end()) return &it->second;
  return rendererBlock_.isEmpty() ? nullptr : &rendererBlock_;
}

std::string Renderer::SortingLayerName() const {
  std::string name = SortingLayer::IDToName(sortingLayerID_);
  return name.empty() ? "Default" : name;
}

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }

// All eight corners are transformed, since after a rotation any of them may be outermost. A flat
// square from (-1,-1) to (1,1) turned by 45 degrees about z has its lowest and highest corners at
// x = 0; only the other two give the width of ±1.41.
Bounds Renderer::WorldBounds(const Bounds& local) const {
  Matrix4x4 m = transform()->LocalToWorldMatrix();
  Vector3 lo = local.Min(), hi = local.Max();
  Vector3 first = m.MultiplyPoint3x4(lo);
  Bounds out(first, Vector3::Zero());
  Vector3 min = first, max = first;
  for (int corner = 1; corner < 8; ++corner) {
    // Each bit of `corner` picks low or high on one axis: 5 is binary 101 and takes high x, low y,
    // high z. Corner 0 is `first`.
    Vector3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
    Vector3 w = m.MultiplyPoint3x4(p);
    min = Vector3::Min(min, w);
    max = Vector3::Max(max, w);
  }
  out.SetMinMax(min, max);
  return out;
}

}  // namespace engine
