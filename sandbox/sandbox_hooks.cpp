/*
 * Falls back to the main camera while no hook is set; without a camera the screen point comes back
 * unchanged.
 */
#include "sandbox/sandbox_hooks.h"

#include "engine/render/camera.h"

namespace Sandbox {

engine::Vector2 SandboxHooks::ScreenToWorld(engine::Vector2 screen, std::optional<engine::Vector3> atWorld) {
  if (screenToWorld) return screenToWorld(screen, atWorld);
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return screen;
  float depth = 0.0f;
  // A camera at z -10 facing +z gives a point at z 0 depth 10.
  if (atWorld) depth = engine::Vector3::Dot(camera->transform()->Forward(), *atWorld - camera->transform()->Position());
  const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
  return {world.x, world.y};
}

}  // namespace Sandbox
