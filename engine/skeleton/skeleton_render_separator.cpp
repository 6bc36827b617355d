/*
 * Cuts the draw order into consecutive ranges and has one SkeletonPartsRenderer build each. The
 * renderer's UpdateMesh calls RenderParts, which collects the range ends, makes sure enough parts
 * exist and renders them in order. Surplus parts are emptied, not destroyed, so they can be used
 * again.
 */
#include "engine/skeleton/skeleton_render_separator.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

void SkeletonRenderSeparator::EnsureParts(SkeletonRenderer& source, int count) {
  // Destroyed parts leave null Refs; dropping them keeps the count true and lets RenderParts
  // dereference each entry.
  std::erase_if(parts_, [](const Ref<SkeletonPartsRenderer>& p) { return !p; });
  if (static_cast<int>(parts_.size()) >= count) return;
  Transform* root = source.transform();
  Transform* layers = root->Find(kLayersName);
  if (!layers) {
    GameObject* go = GameObject::Create(kLayersName);
    go->transform()->SetParent(root, false);
    layers = go->transform();
  }
  // Listed afresh from the children, so existing parts are reused before new ones are made.
  parts_.clear();
  for (int i = 0; i < layers->ChildCount(); ++i)
    if (auto* part = layers->GetChild(i)->gameObject()->GetComponent<SkeletonPartsRenderer>()) parts_.emplace_back(part);
  while (static_cast<int>(parts_.size()) < count) {
    GameObject* go = GameObject::Create("Part" + std::to_string(parts_.size()));
    go->transform()->SetParent(layers, false);
    parts_.emplace_back(go->AddComponent<SkeletonPartsRenderer>());
  }
}

void SkeletonRenderSeparator::RenderParts(SkeletonRenderer& source) {
  Skeleton* skeleton = source.skeleton();
  if (!skeleton) return;
  const std::vector<Slot*>& order = skeleton->drawOrder();
  // Part boundaries: after each separator slot, in drawing order.
  std::vector<int> ends;
  // Ten slots with separators at indices 3 and 6 give ends 4, 7 and 10: ranges [0, 4), [4, 7) and
  // [7, 10).
  for (int i = 0; i < static_cast<int>(order.size()); ++i)
    for (const std::string& name : source.separatorSlotNames)
      if (order[static_cast<size_t>(i)]->data().name == name) ends.push_back(i + 1);
  ends.push_back(static_cast<int>(order.size()));
  EnsureParts(source, static_cast<int>(ends.size()));
  const MeshRenderer* main = source.meshRenderer();
  int start = 0;
  for (size_t p = 0; p < parts_.size(); ++p) {
    SkeletonPartsRenderer* part = parts_[p].Get();
    if (p >= ends.size()) {
      part->ClearMesh();
      continue;
    }
    part->RenderParts(source, start, ends[p]);
    if (MeshRenderer* r = part->meshRenderer(); r && main) {
      r->SetSortingLayerID(main->SortingLayerID());
      // A main order of 10 and an increment of 5 give 10, 15, 20.
      r->SetSortingOrder(main->SortingOrder() + static_cast<int>(p) * sortingOrderIncrement);
    }
    start = ends[p];
  }
}

void SkeletonRenderSeparator::OnDisable() {
  for (const Ref<SkeletonPartsRenderer>& p : parts_)
    if (p) p->ClearMesh();
}

}  // namespace engine
