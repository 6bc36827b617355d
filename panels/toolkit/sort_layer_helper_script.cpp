/*
 * Collects the renderers below its object into a list and writes one layer name and order to them;
 * a new name rebuilds that list first, while a new order reuses it.
 */
#include "panels/toolkit/sort_layer_helper_script.h"

#include "engine/core/game_object.h"

namespace OSTREL::MODULE {

void SortLayerHelperScript::SetLayerName(const std::string& name) {
  layerName = name;
  Gather();
  Apply();
}

void SortLayerHelperScript::SetLayerValue(int value) {
  layerValue = value;
  Apply();
}

void SortLayerHelperScript::AutoSet() {
  if (!autoSet) return;
  Gather();
  Apply();
}

void SortLayerHelperScript::Gather() {
  renderers.clear();
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>()) renderers.push_back(r);
}

void SortLayerHelperScript::Apply() {
  for (const engine::Ref<engine::Renderer>& ref : renderers) {
    // A reference that no longer resolves gives null here and is skipped.
    if (engine::Renderer* r = ref.Get()) {
      r->SetSortingLayerName(layerName);
      r->SetSortingOrder(layerValue);
    }
  }
}

}  // namespace OSTREL::MODULE
