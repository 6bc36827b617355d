/*
 * Sets up the page's camera with a raycaster and a canvas, and installs the static hooks through
 * which dragging, screen conversion and clipping reach it. The hooks capture nothing and look up
 * the current instance at each call, so a later camera takes them over in its own Awake. Focus
 * requests come in through these hooks and go out as events.
 */
#include "scene/sandbox_camera.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d_raycaster.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "sandbox/behaviours/objects/sandbox_drag_view.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_hooks.h"

namespace Sandbox {

namespace {

// Built on first use, so it does not depend on the order in which static objects are initialised.
engine::Ref<SandboxCamera>& Instance() {
  static engine::Ref<SandboxCamera> instance;
  return instance;
}

}  // namespace

SandboxCamera* SandboxCamera::instance() { return Instance().Get(); }

void SandboxCamera::Awake() {
  Instance() = this;
  gameObject()->GetOrAddComponent<engine::Physics2DRaycaster>()->eventMask = _eventMask;
  // Must come before the canvas is set up, which takes this camera as its world camera.
  _camera = gameObject()->GetComponent<engine::Camera>();
  engine::GameObject* canvasObject = engine::GameObject::Create(kCanvasName, transform());
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = engine::Ref<engine::IScreenCamera>(_camera.Get());
  _canvas = canvas;

  SandboxDragView::focus = [](engine::GameObject* obj) {
    if (SandboxCamera* self = instance()) self->Focus(obj);
  };
  SandboxDragView::loseFocus = [] {
    if (SandboxCamera* self = instance()) self->LoseFocus();
  };
  SandboxHooks::screenToWorld = [](engine::Vector2 screen, std::optional<engine::Vector3> at) {
    SandboxCamera* self = instance();
    // Without a reference point the camera's own position is used, which makes the depth 0;
    // without a camera the screen point comes back unchanged.
    return self ? self->ScreenToWorld(screen, at.value_or(self->transform()->Position())) : screen;
  };
  // The clipping of the page's objects follows what this camera shows.
  RendererClipperManager::viewCorners = [] {
    SandboxCamera* self = instance();
    return self ? self->cameraCorners() : std::array<engine::Vector3, 4>{};
  };
}

void SandboxCamera::OnDestroy() {
  // Another camera may have become the instance since; clearing the hooks then would cut that one
  // off.
  if (Instance().Get() != this) return;
  Instance().Reset();
  SandboxDragView::focus = nullptr;
  SandboxDragView::loseFocus = nullptr;
  SandboxHooks::screenToWorld = nullptr;
  RendererClipperManager::viewCorners = nullptr;
}

engine::Vector2 SandboxCamera::ScreenToWorld(engine::Vector2 screen, engine::Vector3 atWorld) const {
  engine::Camera* cam = _camera.Get();
  if (cam == nullptr) return screen;
  const engine::Vector3 forward = cam->transform()->Forward();
  // Depth is measured along the view direction, not straight to the point: from z -10 looking
  // along +z, the point (3, 4, 0) is at depth 10.
  const float depth = engine::Vector3::Dot(forward, atWorld - cam->transform()->Position());
  const engine::Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, depth});
  return {w.x, w.y};
}

const std::array<engine::Vector3, 4>& SandboxCamera::cameraCorners() {
  engine::Camera* cam = _camera.Get();
  // Without a camera the last computed corners are returned.
  if (cam == nullptr) return _cameraCorners;
  const float d = _canvas ? _canvas->planeDistance : engine::Canvas::kDefaultPlaneDistance;
  // Order: bottom left, top left, top right, bottom right. Focus relies on 0 and 2 being opposite
  // corners.
  _cameraCorners = {cam->ViewportToWorldPoint({0, 0, d}), cam->ViewportToWorldPoint({0, 1, d}),
                    cam->ViewportToWorldPoint({1, 1, d}), cam->ViewportToWorldPoint({1, 0, d})};
  return _cameraCorners;
}

void SandboxCamera::Focus(engine::GameObject* obj) {
  if (obj == nullptr) return;
  // The first object keeps the focus until LoseFocus; requests from others are ignored, while the
  // holder may ask again.
  if (_focusedObject && _focusedObject.Get() != obj) return;
  _focusedObject = obj;
  if (onFocus.Empty()) return;
  const std::array<engine::Vector3, 4>& c = cameraCorners();
  const engine::Vector3 p = obj->transform()->Position();
  const float w = c[2].x - c[0].x, h = c[2].y - c[0].y;
  // Gives the position as a share of the view: with corners at x -8 and 8, an object at 4 gets
  // 0.75. Outside the view it falls below 0 or above 1, and a view of no size gives 0.
  onFocus.Invoke(obj, {w != 0.0f ? (p.x - c[0].x) / w : 0.0f, h != 0.0f ? (p.y - c[0].y) / h : 0.0f});
}

void SandboxCamera::LoseFocus() {
  _focusedObject.Reset();
  onLoseFocus.Invoke();
}

}  // namespace Sandbox
