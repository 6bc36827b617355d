#include "sandbox/sandbox_layer.h"

#include "engine/core/layer_mask.h"

namespace Sandbox {

// Taken once: the engine's layer names are fixed for the process.
int SandboxLayer::IgnoreRaycast() {
  static const int layer = engine::LayerMask::NameToLayer("Ignore Raycast");
  return layer;
}

int SandboxLayer::Default() {
  static const int layer = engine::LayerMask::NameToLayer("Default");
  return layer;
}

int SandboxLayer::IgnoreRaycastOrDefault() {
  static const int mask = (1 << Default()) | (1 << IgnoreRaycast());
  return mask;
}

}  // namespace Sandbox
