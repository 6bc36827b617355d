/*
 * Computes the camera's orthographic half height from the reference picture size and sets it when
 * the component awakes.
 */
#include "flow/adjust_camera_size_to_reference_resolution.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace {
constexpr float kUnitsPerPixel = 0.01f;
}

void AdjustCameraSizeToReferenceResolution::Awake() {
  m_Camera = GetComponent<engine::Camera>();
  Adjust();
}

void AdjustCameraSizeToReferenceResolution::Adjust() {
  engine::Camera* camera = m_Camera.Get();
  if (!camera) return;
  // A reference height of 1080 gives 1080 * 0.01 * 0.5 = 5.4 units.
  float halfHeight = referenceResolution.y * kUnitsPerPixel * 0.5f;
  if (matchWidth) {
    float screenShape =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    float referenceShape = referenceResolution.y / referenceResolution.x;
    // For 1920x1080 on a 1280x960 screen: 5.4 * 0.75 / 0.5625 = 7.2, which keeps 19.2 units of
    // width visible.
    halfHeight *= screenShape / referenceShape;
  }
  camera->SetOrthographicSize(halfHeight);
}
