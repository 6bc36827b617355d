#pragma once
// A view into the scene: an orthographic box (or a perspective frustum) in front of its object,
// looking along the object's forward axis, shown on the screen (or a render texture) within its
// viewport rectangle. It converts points between world, viewport (0..1 across the view) and
// screen pixels, and casts rays through screen points.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/screen_camera.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/ray.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Behaviour, public IScreenCamera {
 public:
  // The first enabled camera on an active object tagged "MainCamera", in scene order; nullptr
  // when there is none.
  static Camera* main();
  // The enabled cameras on active objects, in scene order.
  static std::vector<Camera*> AllCameras();
  // Every camera alive, enabled or not, a template's too, in no particular order; cheap to read.
  static const std::vector<Camera*>& Living();

  Camera();
  ~Camera() override;

  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  // Half the view's height in world units.
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  // The vertical view angle in degrees, for perspective.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float d) { nearClipPlane_ = d; }
  float FarClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float d) { farClipPlane_ = d; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  const Color& BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }

  // The viewport rectangle, normalised over the target (0, 0, 1, 1 fills it).
  const Rect& rect() const { return rect_; }
  void SetRect(const Rect& r) { rect_ = r; }
  // The part of the target in pixels, and its size.
  Rect PixelRect() const;
  int PixelWidth() const;
  int PixelHeight() const;
  // A render texture to draw into instead of the screen.
  RenderTexture* TargetTexture() const { return targetTexture_.Get(); }
  void SetTargetTexture(RenderTexture* target) { targetTexture_ = target; }

  // Width over height: the pixel rectangle's unless set.
  float Aspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0.0f; }

  // World to the camera's space, where the camera looks down negative z.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  // x and y across the view (0..1 inside the viewport, or pixels for screen points); z is the
  // distance in world units in front of the camera, along its forward axis.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const override;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const override;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

  // The ray from the near plane through the point: along the forward axis for an orthographic
  // camera, away from the camera's position for a perspective one.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  // Draws what the camera sees into its target texture now, once, with its culling mask and clear
  // flags, whether or not it is enabled. A camera without a target texture draws nothing (logged):
  // the screen is drawn only by the frame.
  void Render();

  template <class V>
  void VisitFields(V& v) {
    v("orthographic", orthographic_);
    v("orthographicSize", orthographicSize_);
    v("fieldOfView", fieldOfView_);
    v("nearClipPlane", nearClipPlane_);
    v("farClipPlane", farClipPlane_);
    v("depth", depth_);
    v("cullingMask", cullingMask_);
    v("backgroundColor", backgroundColor_);
    v("clearFlags", clearFlags_);
    v("rect", rect_);
    v("targetTexture", targetTexture_);
  }

 private:
  float TargetWidth() const;
  float TargetHeight() const;
  // Half the view's width and height at a distance in front of the camera.
  Vector2 HalfExtents(float depth) const;

  // The game is 2D: cameras start orthographic.
  bool orthographic_ = true;
  float orthographicSize_ = 5.0f;
  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  float depth_ = 0.0f;
  int cullingMask_ = -1;
  Color backgroundColor_ = Color(0.19215687f, 0.3019608f, 0.4745098f, 0.0f);
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Rect rect_ = Rect(0, 0, 1, 1);
  Ref<RenderTexture> targetTexture_;
  float aspect_ = 0.0f;  // 0: from the pixel rectangle
};

}  // namespace engine
