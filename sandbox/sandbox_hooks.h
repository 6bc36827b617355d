#pragma once
// Where the sandbox object reaches parts of the game built apart from it: each is filled at
// start-up by the part that owns it, and an empty hook does nothing.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "state/sandbox_records.h"

namespace Sandbox {

class IRendererClipper;
class SandboxBehaviour;
class SandboxObject;
class SandboxSlot;

struct SandboxHooks {
  // The behaviour registry drops, without ending them, every behaviour whose receiver slot belongs
  // to a destroyed object or whose giver it is.
  static inline std::function<void(SandboxObject& destroyed)> dropBehaviours;
  // The behaviour base: whether a behaviour is of the ground kind (a designer may delete only a
  // grounded object). Unset, no behaviour counts as one.
  static inline std::function<bool(const SandboxBehaviour& behaviour)> isGroundBehaviour;
  // Masking: applies an object's current mask interaction (forced, not recursive) when the
  // object, a drag giver, starts.
  static inline std::function<void(SandboxObject& obj)> applyMaskOnStart;
  // Food: adds the cooking look to the main slot of a solid food and its fall reaction to the
  // object (a feed giver that is not a liquid).
  static inline std::function<void(SandboxSlot& mainSlot)> addFoodComponents;
  // The page's clipping manager: registers and unregisters a clipper.
  static inline std::function<void(IRendererClipper& clipper)> addClipper;
  static inline std::function<void(IRendererClipper& clipper)> removeClipper;
  // The scene camera: the world point under a screen point, unprojected at the depth of `atWorld`
  // along the camera's forward direction, or at depth 0 when no point is given. The slot input and
  // the drag both map the finger through ScreenToWorld, which asks the main camera while it is unset.
  static inline std::function<engine::Vector2(engine::Vector2 screen, std::optional<engine::Vector3> atWorld)>
      screenToWorld;
  static engine::Vector2 ScreenToWorld(engine::Vector2 screen, std::optional<engine::Vector3> atWorld = std::nullopt);

  // The object system's record operations that come with saving and restoring objects: marking an
  // object's created type, resetting its record, marking a record dirty and re-creating a saved
  // object in its holder. Until they are filled, the designer commands and the recovery of a
  // reset object that need them stop where they would call them.
  static inline std::function<void(SandboxObject& obj, CreatedType createdType)> markObjectCreatedType;
  static inline std::function<void(SandboxObject& obj, bool resetToProjectData, bool immediate)> resetObjectData;
  static inline std::function<void(SandboxObjectDataT& record)> setDirty;
  static inline std::function<engine::Ref<SandboxObject>(const std::string& objId, SandboxObject* belongObj)>
      deserializeObjectAndBehaviour;
};

}  // namespace Sandbox
