#pragma once
// Puts all renderers under its object (its own included) on one sorting layer and order.

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace OSTREL::MODULE {

class SortLayerHelperScript : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Renderer>> renderers;
  bool autoSet = false;
  std::string layerName = "Default";
  int layerValue = 0;

  const std::string& LayerName() const { return layerName; }
  // Gathers the renderers again and applies.
  void SetLayerName(const std::string& name);
  int LayerValue() const { return layerValue; }
  // Applies to the renderers already gathered.
  void SetLayerValue(int value);

  void Awake() override { AutoSet(); }
  void Start() override { AutoSet(); }

 private:
  void AutoSet();
  void Gather();
  void Apply();
};

}  // namespace OSTREL::MODULE
