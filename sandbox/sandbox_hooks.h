#pragma once
// Where the sandbox object reaches parts of the game built apart from it: each is filled at
// start-up by the part that owns it, and an empty hook does nothing.

#include <functional>

#include "engine/math/vector2.h"

namespace Sandbox {

class IRendererClipper;
class SandboxObject;
class SandboxSlot;

struct SandboxHooks {
  // The behaviour registry drops, without ending them, every behaviour whose receiver slot belongs
  // to a destroyed object or whose giver it is.
  static inline std::function<void(SandboxObject& destroyed)> dropBehaviours;
  // Masking: applies an object's current mask interaction (forced, not recursive) when the
  // object, a drag giver, starts.
  static inline std::function<void(SandboxObject& obj)> applyMaskOnStart;
  // Food: adds the cooking look to the main slot of a solid food and its fall reaction to the
  // object (a feed giver that is not a liquid).
  static inline std::function<void(SandboxSlot& mainSlot)> addFoodComponents;
  // The page's clipping manager: registers and unregisters a clipper.
  static inline std::function<void(IRendererClipper& clipper)> addClipper;
  static inline std::function<void(IRendererClipper& clipper)> removeClipper;
  // The scene camera: a screen point to the world point at depth 0. Without it the drag input asks
  // the main camera.
  static inline std::function<engine::Vector2(engine::Vector2 screen)> screenToWorld;
};

}  // namespace Sandbox
