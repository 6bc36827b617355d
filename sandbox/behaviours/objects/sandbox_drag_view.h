#pragma once
// What the drag needs of the scene camera, which lives in a higher folder: the scene camera and its
// slide controller fill these at creation. Unset, nothing is clamped and nothing is focused. The
// finger itself maps through SandboxHooks::ScreenToWorld.

#include <array>
#include <functional>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
}

namespace Sandbox {

struct SandboxDragView {
  // The view rectangle's world corners: bottom-left, top-left, top-right, bottom-right.
  static inline std::function<std::array<engine::Vector3, 4>()> viewCorners;
  // The camera follows the object (a second one is ignored while one is focused) and lets it go.
  static inline std::function<void(engine::GameObject* obj)> focus;
  static inline std::function<void()> loseFocus;
};

}  // namespace Sandbox
