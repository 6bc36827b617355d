/*
 * Compares x positions on each update and switches the target when the camera crosses the edge of
 * the range.
 */
#include "flow/active_by_camera_distance.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void ActiveByCameraDistance::Start() {
  if (!mainCamera) {
    if (engine::Camera* camera = engine::Camera::main()) mainCamera = camera->transform();
  }
  // Applied unconditionally, because Update acts only on changes and the target may start in
  // another state.
  if (engine::GameObject* target = obj.Get()) target->SetActive(isActive);
}

void ActiveByCameraDistance::Update() {
  engine::Transform* camera = mainCamera.Get();
  if (!camera) return;
  float distance = std::fabs(transform()->Position().x - camera->Position().x);
  bool near = distance <= dis;
  if (near == isActive) return;
  isActive = near;
  if (engine::GameObject* target = obj.Get()) target->SetActive(isActive);
}
