/*
 * Keeps a process-wide list of raycasters, filled by OnEnable and emptied by OnDisable, from which
 * GetActiveRaycasters answers. Entries whose object is gone are pruned before the list is read or
 * extended.
 */
#include "engine/ui/base_raycaster.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {
namespace {

// Kept as references: an engine reset drops objects without their disable hooks.
std::vector<Ref<BaseRaycaster>>& Registered() {
  static std::vector<Ref<BaseRaycaster>> raycasters;
  return raycasters;
}

void Prune() {
  std::erase_if(Registered(), [](const Ref<BaseRaycaster>& r) { return !r; });
}

}  // namespace

BaseRaycaster* BaseRaycaster::RootRaycaster() const {
  BaseRaycaster* root = const_cast<BaseRaycaster*>(this);
  // The walk goes on past the first match, so the last one found, the topmost, wins.
  for (Transform* t = transform()->Parent(); t; t = t->Parent())
    if (auto* above = t->GetComponent<BaseRaycaster>()) root = above;
  return root;
}

void BaseRaycaster::OnEnable() {
  Prune();
  auto& all = Registered();
  // Enabling twice must not list a raycaster twice, or its hits would be reported double.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.emplace_back(this);
}

void BaseRaycaster::OnDisable() {
  std::erase_if(Registered(), [this](const Ref<BaseRaycaster>& r) { return !r || r.Get() == this; });
}

void BaseRaycaster::GetActiveRaycasters(std::vector<BaseRaycaster*>& out) {
  Prune();
  out.clear();
  for (const Ref<BaseRaycaster>& r : Registered())
    if (r->IsActiveAndEnabled()) out.push_back(r.Get());
}

}  // namespace engine
