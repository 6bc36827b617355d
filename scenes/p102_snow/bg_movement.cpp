/*
 * Ties the layer to the scene camera: Start subscribes SetPosition to the camera's position event
 * and OnDestroy removes it; with no controller at Start the layer stays put.
 */
#include "scenes/p102_snow/bg_movement.h"

#include "engine/core/transform.h"
#include "scene/sandbox_camera_controller.h"

void BGmovement::SetPosition(engine::Vector2 normalizedPosition) {
  transform()->SetLocalPosition({normalizedPosition.x * velocity, 0.0f, 0.0f});
}

void BGmovement::Start() {
  Sandbox::SandboxCameraController* controller = Sandbox::SandboxCameraController::instance();
  if (controller == nullptr) return;
  _controller = controller;
  _listener = controller->onNormalizedPositionChanged.Add([this](engine::Vector2 p) { SetPosition(p); });
}

void BGmovement::OnDestroy() {
  // The reference may be empty: no controller was found, or it went first.
  if (Sandbox::SandboxCameraController* controller = _controller.Get())
    controller->onNormalizedPositionChanged.Remove(_listener);
}
