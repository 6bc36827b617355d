#pragma once
// Helpers on sandbox objects: whether an object sits, directly or further up, in an object of a
// variety, and the cast that drops a released object onto the place, swimming or ground slot
// under it (or else over it), which every behaviour and scene component uses to let an object fall.

#include <optional>
#include <string_view>

#include "engine/math/vector2.h"
#include "sandbox/behaviour_args.h"

namespace Sandbox {

class SandboxObject;

class SandboxObjectExtensions {
 public:
  // True when some holder up the object's holder chain has exactly the variety; the object's own
  // variety is not compared. A chain that comes back on itself ends there.
  static bool CheckIsBelongToTargetObj(const SandboxObject* obj, std::string_view targetVariety);
  // The first behaviour of the cast kinds that may start with the object, along the ray from
  // `worldPosition`, with the point where it was found; none when no hit gives one.
  static std::optional<BehaviourArgs> CastBehaviour(SandboxObject* obj, engine::Vector2 worldPosition,
                                                    engine::Vector2 direction);
  // Ends the object's current behaviour, puts it under the scene-wide surface and starts what the
  // cast finds below, or else above, the position. None (logged) when nothing takes it.
  static std::optional<BehaviourArgs> CastBehaviourAndStart(SandboxObject* obj, engine::Vector2 worldPosition);
};

}  // namespace Sandbox
