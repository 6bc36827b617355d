#pragma once
// The scene camera of a sandbox page: it gives the other parts the camera, a canvas that spans
// exactly what the camera shows, 2D pointer events on the layers of its event mask, and one
// focused object (the one being dragged), announced to its listeners with its place in the view.

#include <array>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace Sandbox {

class SandboxCamera : public SandboxMonoBehaviour {
 public:
  static constexpr const char* kCanvasName = "SandboxCameraCanvas";

  // The camera of the loaded page (the last one created), or none.
  static SandboxCamera* instance();

  engine::Camera* camera() const { return _camera.Get(); }
  engine::Canvas* canvas() const { return _canvas.Get(); }
  int eventMask() const { return _eventMask; }
  engine::GameObject* focusedObject() const { return _focusedObject.Get(); }

  // The world corners of what the camera shows: bottom-left, top-left, top-right, bottom-right.
  const std::array<engine::Vector3, 4>& cameraCorners();
  // The world point under a screen point, unprojected at the depth of `atWorld` along the
  // camera's forward direction.
  engine::Vector2 ScreenToWorld(engine::Vector2 screen, engine::Vector3 atWorld) const;

  // Follows the object; ignored while another one is focused.
  void Focus(engine::GameObject* obj);
  void LoseFocus();

  // The focused object and its place in the view (0..1 inside, per axis).
  engine::Event<engine::GameObject*, engine::Vector2> onFocus;
  engine::Event<> onLoseFocus;

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("_eventMask", _eventMask);
  }

 private:
  int _eventMask = ~0;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::GameObject> _focusedObject;
  std::array<engine::Vector3, 4> _cameraCorners{};
};

}  // namespace Sandbox
