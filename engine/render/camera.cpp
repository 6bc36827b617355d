/*
 * Turns a camera's settings into the matrices, pixel rectangle and point conversions used for
 * drawing and picking. A world point goes through the view matrix and is divided by the half
 * extents at its depth to give viewport coordinates, which the pixel rectangle then places on the
 * target; the way back runs these steps in reverse. Matrices, aspect and rectangle are worked out
 * anew on each call, so a changed setting shows at once.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

constexpr float kMinDepth = 1e-6f;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

Camera* Camera::main() {
  for (Camera* c : AllCameras())
    if (c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

namespace {

// Created on first use, so the list exists before the first camera's constructor adds to it.
std::vector<Camera*>& LivingCameras() {
  static std::vector<Camera*> all;
  return all;
}

}  // namespace

Camera::Camera() { LivingCameras().push_back(this); }

Camera::~Camera() { std::erase(LivingCameras(), this); }

// Hands out the live list itself: creating or destroying a camera while walking it invalidates the
// iterators.
const std::vector<Camera*>& Camera::Living() { return LivingCameras(); }

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> all;
  for (Camera* c : Object::FindObjectsOfType<Camera>())
    if (c->Enabled()) all.push_back(c);
  return all;
}

float Camera::TargetWidth() const {
  RenderTexture* t = targetTexture_.Get();
  return static_cast<float>(t ? t->Width() : Screen::Width());
}

float Camera::TargetHeight() const {
  RenderTexture* t = targetTexture_.Get();
  return static_cast<float>(t ? t->Height() : Screen::Height());
}

// The viewport is cut to the target, as a view cannot reach past it.
Rect Camera::PixelRect() const {
  // The edges are clamped rather than the size, so an overhanging viewport shrinks: (0.5, 0, 1, 1)
  // on an 800x600 target gives x0 0.5 and x1 1, hence 400 pixels from x 400.
  float x0 = Clamp01(rect_.x), y0 = Clamp01(rect_.y);
  float x1 = Clamp01(rect_.x + rect_.width), y1 = Clamp01(rect_.y + rect_.height);
  float w = TargetWidth(), h = TargetHeight();
  return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int Camera::PixelWidth() const { return static_cast<int>(std::round(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::round(PixelRect().height)); }

float Camera::Aspect() const {
  if (aspect_ > 0.0f) return aspect_;
  Rect r = PixelRect();
  return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  // Scale is left at one so that a scaled object does not stretch its camera's view; the z flip
  // after the inverse turns forward +z into the -z that the projection expects.
  Matrix4x4 cameraToWorld = Matrix4x4::TRS(transform()->Position(), transform()->Rotation(), Vector3::One());
  return Matrix4x4::Scale(Vector3(1, 1, -1)) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  // Depth maps to -1..1: in perspective a point at distance n gets clip z -n and w n, so -1, and
  // one at distance f gets 1. The two planes must differ, as f - n is a divisor.
  float n = nearClipPlane_, f = farClipPlane_, a = Aspect();
  Matrix4x4 p = Matrix4x4::Zero();
  if (orthographic_) {
    float s = orthographicSize_;
    p.m00 = 1.0f / (s * a);
    p.m11 = 1.0f / s;
    p.m22 = -2.0f / (f - n);
    p.m23 = -(f + n) / (f - n);
    p.m33 = 1.0f;
  } else {
    float cot = 1.0f / std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    p.m00 = cot / a;
    p.m11 = cot;
    p.m22 = -(f + n) / (f - n);
    p.m23 = -2.0f * f * n / (f - n);
    p.m32 = -1.0f;
  }
  return p;
}

Vector2 Camera::HalfExtents(float depth) const {
  float halfHeight =
      orthographic_ ? orthographicSize_ : depth * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  return Vector2(halfHeight * Aspect(), halfHeight);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
  float depth = -view.z;
  // A perspective view collapses at the camera's own plane: the point then reads as the centre.
  if (!orthographic_ && std::fabs(depth) < kMinDepth) return Vector3(0.5f, 0.5f, depth);
  // With a half width of 10, view x 5 gives 0.5 + 0.5 * 5 / 10 = 0.75. Behind a perspective camera
  // the extents turn negative with the depth, which mirrors the point but still lets
  // ViewportToWorldPoint undo it.
  Vector2 half = HalfExtents(depth);
  return Vector3(0.5f + 0.5f * view.x / half.x, 0.5f + 0.5f * view.y / half.y, depth);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector2 half = HalfExtents(viewport.z);
  Vector3 view((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, -viewport.z);
  return WorldToCameraMatrix().Inverse().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  Rect r = PixelRect();
  return Vector3(r.width > 0 ? (screen.x - r.x) / r.width : 0.0f,
                 r.height > 0 ? (screen.y - r.y) / r.height : 0.0f, screen.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  Rect r = PixelRect();
  return Vector3(r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // The z passed in is ignored, as the ray starts at the near distance.
  Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane_));
  if (orthographic_) return Ray(origin, transform()->Forward());
  return Ray(origin, origin - transform()->Position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
