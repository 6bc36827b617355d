/*
 * Collects every wish about the camera in one wanted place, _cameraPosition, and writes it to the
 * scene camera once per frame. Pointer handlers, the position tween and the start coroutine only
 * change state; LateUpdate then runs the glide, the edge push, the path height and the clamp in
 * that order before it moves the camera. SetNormalizedPosition is the exception and moves the
 * camera at once. The world and the scene camera must exist when Start runs, because the
 * subscriptions are made there once and not retried. Saving works on the normalised position,
 * which is worked out after the clamp.
 */
#include "scene/sandbox_camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/invariant.h"
#include "sandbox/behaviours/objects/sandbox_drag_view.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_world.h"
#include "scene/sandbox_camera.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/load_scene_system.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

using engine::Vector2;

// Speed in world units per second below which a glide counts as finished.
constexpr float kStill = 0.00001f;
constexpr float kSaveDelay = 0.5f;
// Share of the view's width at the left and at the right edge in which a focused object pushes the
// camera.
constexpr float kPushBand = 0.15f;
constexpr float kPickerMoveSeconds = 0.5f;

engine::Ref<SandboxCameraController>& Instance() {
  static engine::Ref<SandboxCameraController> instance;
  return instance;
}

}  // namespace

SandboxCameraController* SandboxCameraController::instance() { return Instance().Get(); }

// Static, so the list outlives the page: a page opened again in the same run finds its id here and
// Deserialize takes the other branch.
std::vector<std::string>& SandboxCameraController::initedObjectList() {
  static std::vector<std::string> ids;
  return ids;
}

// The object's name is part of the key, so renaming the object makes entries saved under the old
// name unreachable.
std::string SandboxCameraController::SaveKey() const {
  return gameObject()->Name() + "_Sandbox.SandboxCameraController";
}

// Reads the corners anew on each call, because the rectangle can move (see NpcListOpenChanged).
// The reference points to a member that the next call overwrites. Without a RectTransform the last
// stored corners, at first all zero, are returned.
const std::array<engine::Vector3, 4>& SandboxCameraController::viewCorners() {
  if (_rectTransform) _viewCorners = _rectTransform->GetWorldCorners();
  return _viewCorners;
}

// ---- Creation -------------------------------------------------------------------------------

void SandboxCameraController::Awake() {
  Instance() = this;
  _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
  _sandboxObject = gameObject()->GetComponent<SandboxObject>();
  _npcListRegistration = RegisterEvent<NpcListOpenChangedEvent>(
      [this](const NpcListOpenChangedEvent& e) { NpcListOpenChanged(e); });
  // Looks the controller up at call time instead of capturing this, so the hook follows whichever
  // controller is current and gives zero corners when there is none.
  SandboxDragView::viewCorners = [] {
    SandboxCameraController* self = instance();
    return self ? self->viewCorners() : std::array<engine::Vector3, 4>{};
  };
}

void SandboxCameraController::OnDestroy() {
  _npcListRegistration.UnRegister();
  for (const auto& undo : _unsubscribe) undo();
  _unsubscribe.clear();
  // A newer controller may already have registered itself. In that case the instance and the
  // corner hook belong to it and must stay; the subscriptions above are this object's own and are
  // undone either way.
  if (Instance().Get() != this) return;
  Instance().Reset();
  SandboxDragView::viewCorners = nullptr;
}

void SandboxCameraController::Start() {
  SandboxWorld* world = SandboxWorld::instance();
  if (!customViewSizeAndPosition && _rectTransform && world) {
    _rectTransform->SetAnchoredPosition({0.0f, 0.0f});
    if (auto* worldRect = world->gameObject()->GetComponent<engine::RectTransform>())
      _rectTransform->SetSizeDelta({worldRect->rect().width, worldRect->rect().height});
  }
  // Starts from the camera's present place; otherwise the first LateUpdate would pull it towards
  // (0, 0).
  if (engine::Camera* cam = SandboxCamera::instance() ? SandboxCamera::instance()->camera() : nullptr) {
    const engine::Vector3 p = cam->transform()->Position();
    _cameraPosition = {p.x, p.y};
  }
  // The handlers live in events owned by other objects, so they hold a Ref and check it rather
  // than rely on this controller still being there.
  engine::Ref<SandboxCameraController> self(this);
  if (world) {
    engine::Ref<SandboxWorld> w(world);
    const int b = world->onBeginDrag.Add([self](engine::PointerEventData& e) { if (self) self->OnWorldBeginDrag(e); });
    const int d = world->onDrag.Add([self](engine::PointerEventData& e) { if (self) self->OnWorldDrag(e); });
    const int x = world->onEndDrag.Add([self](engine::PointerEventData& e) { if (self) self->OnWorldEndDrag(e); });
    const int c = world->onPointerClick.Add([self](engine::PointerEventData& e) { if (self) self->OnWorldClick(e); });
    // The undo step checks its own Ref too, since the world may be destroyed before the
    // controller.
    _unsubscribe.push_back([w, b, d, x, c] {
      if (!w) return;
      w->onBeginDrag.Remove(b);
      w->onDrag.Remove(d);
      w->onEndDrag.Remove(x);
      w->onPointerClick.Remove(c);
    });
  }
  if (SandboxCamera* camera = SandboxCamera::instance()) {
    engine::Ref<SandboxCamera> cam(camera);
    // Stays set until LateUpdate has seen a frame without focus, so that OnWorldClick can tell a
    // click that ends an object drag from a click on empty world.
    const int f = camera->onFocus.Add([self](engine::GameObject*, Vector2 area) {
      if (!self) return;
      self->_focusRatio = area.x;
      self->_isFocused = true;
      self->_isAnyoneFocusedCurrentFrame = true;
    });
    const int l = camera->onLoseFocus.Add([self] {
      if (self) self->_isFocused = false;
    });
    _unsubscribe.push_back([cam, f, l] {
      if (!cam) return;
      cam->onFocus.Remove(f);
      cam->onLoseFocus.Remove(l);
    });
  }
  // Each change of the published position restarts the save timer, which is how the save waits for
  // the glide to end. Capturing this is fine here, as the event is the controller's own member.
  onNormalizedPositionChanged.Add([this](Vector2) { _saveWaitTime = 0.0f; });
  if (!willFocusingObjectID.empty()) StartCoroutine(FocusWillFocusingObject());
}

// Waits until preloading is over, since the target may not exist before. It sets only the wanted
// place, so the next LateUpdate still clamps it; an unknown id leaves the camera where it is.
engine::Routine SandboxCameraController::FocusWillFocusingObject() {
  for (LoadSceneSystem* loader = GetSystem<LoadSceneSystem>(); loader && loader->isPreloading();)
    co_await engine::NextFrame{};
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  engine::Ref<SandboxObject> target = system ? system->FindObject(willFocusingObjectID) : engine::Ref<SandboxObject>();
  if (!target) co_return;
  const engine::Vector3 p = target->transform()->Position();
  _cameraPosition = {p.x, p.y};
}

// ---- Pointer on empty world --------------------------------------------------------------------

void SandboxCameraController::OnWorldBeginDrag(engine::PointerEventData&) {
  _slideTime = 0.0f;
  _isDragging = true;
  _slideVelocity = Vector2();
}

// Moves the camera against the finger, so the grabbed world point stays under it. Both screen
// points are unprojected with the camera in the same place, so their difference is the finger's
// movement alone.
void SandboxCameraController::OnWorldDrag(engine::PointerEventData& e) {
  SandboxCamera* camera = SandboxCamera::instance();
  if (camera == nullptr) return;
  // Depth 0: the camera's own plane, as the world point of a screen point.
  const engine::Vector3 atZero = camera->transform()->Position();
  const Vector2 w1 = camera->ScreenToWorld(e.position, atZero);
  const Vector2 w0 = camera->ScreenToWorld(e.position - e.delta, atZero);
  const Vector2 move = w1 - w0;
  _cameraPosition -= move;
  const float dt = engine::Time::UnscaledDeltaTime();
  // The position is already updated; only the speed estimate needs a time step to divide by.
  if (dt <= 0.0f) return;
  const Vector2 target = -move / dt;
  // Smooths the speed over several frames: at dt = 0.02 the estimate moves 20% of the way to the
  // newest value, and from dt = 0.1 on it takes that value whole.
  const float k = std::clamp(10.0f * dt, 0.0f, 1.0f);
  _slideVelocity += (target - _slideVelocity) * k;
  if (_slideVelocity.Magnitude() > maxSpeed) _slideVelocity = _slideVelocity.Normalized() * maxSpeed;
}

// This is the one place that requests a save, so a camera moved only by an edge push or a tween is
// not written until a drag on the world ends.
void SandboxCameraController::OnWorldEndDrag(engine::PointerEventData&) {
  _saveWaitTime = 0.0f;
  _shouldSave = true;
  _isDragging = false;
}

void SandboxCameraController::OnWorldClick(engine::PointerEventData&) {
  if (!_isDragging && !_isAnyoneFocusedCurrentFrame) SendCommand<ClickBlankCommand>();
}

// Moves the view rectangle, not the camera; the camera is carried along when the clamp meets the
// shifted corners. _cameraDir drops a repeated event of the same state, which would otherwise add
// the offset twice.
void SandboxCameraController::NpcListOpenChanged(const NpcListOpenChangedEvent& e) {
  const int dir = e.isOpen ? -1 : 1;
  if (dir == _cameraDir) return;
  _cameraDir = dir;
  engine::DOBlendableMoveBy(transform(), {0.0f, npcListDownOffset * static_cast<float>(dir), 0.0f},
                            kPickerMoveSeconds);
}

// ---- After each frame ---------------------------------------------------------------------

void SandboxCameraController::LateUpdate() {
  const float dt = engine::Time::UnscaledDeltaTime();
  Slide(dt);
  UpdateCameraPosition();
  MoveCamera();
  _saveWaitTime += dt;
  if (_saveWaitTime > kSaveDelay && _shouldSave) {
    if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>(); system && _sandboxObject)
      system->SerializeObjectAndBehaviour(*_sandboxObject, false, false, true);
    Log("SaveCameraPosition:(" + Invariant::FormatFixed(_normalizedPosition.x, 2) + ", " +
        Invariant::FormatFixed(_normalizedPosition.y, 2) + ")");
    _shouldSave = false;
    _saveWaitTime = 0.0f;
  }
  if (!_isFocused) _isAnyoneFocusedCurrentFrame = false;
}

// _slideVelocity keeps the speed at release and _slideTime the time since, so the current speed is
// computed afresh each frame. With a release speed of (20, 0) and a deceleration of 100 the glide
// ends after 0.2 s. The deceleration is split along the direction: (3, 4) loses 60 and 80 per
// second, so both axes stop together at 0.05 s.
void SandboxCameraController::Slide(float dt) {
  if (_isDragging || _slideVelocity.SqrMagnitude() < kStill * kStill) return;
  _slideTime += dt;
  const float speed = _slideVelocity.Magnitude();
  const Vector2 dir = speed > kStill ? _slideVelocity / speed : Vector2();
  Vector2 v{_slideVelocity.x - dir.x * deceleration.x * _slideTime,
            _slideVelocity.y - dir.y * deceleration.y * _slideTime};
  // A sign opposite to the direction means the axis has passed its stop; without the zero the
  // camera would glide back.
  if (v.x * dir.x < 0.0f) v.x = 0.0f;
  if (v.y * dir.y < 0.0f) v.y = 0.0f;
  if (v.x == 0.0f && v.y == 0.0f) {
    _slideVelocity = Vector2();
    return;
  }
  _cameraPosition += v * dt;
}

Vector2 SandboxCameraController::CameraHalfSize() {
  SandboxCamera* camera = SandboxCamera::instance();
  if (camera == nullptr) return {};
  const std::array<engine::Vector3, 4>& c = camera->cameraCorners();
  return {(c[2].x - c[0].x) * 0.5f, (c[2].y - c[0].y) * 0.5f};
}

void SandboxCameraController::UpdateCameraPosition() {
  const Vector2 half = CameraHalfSize();
  const float width = half.x * 2.0f, height = half.y * 2.0f;

  // The push is a share of the camera's width per frame, growing linearly into the band: at ratio
  // 0.925 it is 0.075 * 0.03 / 0.15 = 0.015 of the width. At the edge and beyond it stays at
  // _focusSpeed.
  if (_isFocused && !_isDragging) {
    const float r = _focusRatio;
    float f = 0.0f;
    if (r > 1.0f - kPushBand)
      f = std::min(r - (1.0f - kPushBand), kPushBand) * _focusSpeed / kPushBand;
    else if (r < kPushBand)
      f = -std::min(kPushBand - r, kPushBand) * _focusSpeed / kPushBand;
    _cameraPosition.x += width * f;
  }

  // Height is interpolated between neighbouring points, which must be listed with rising x:
  // between (0, 0) and (10, 4), x = 2.5 gives y = 1. Outside all segments the height is left
  // alone.
  for (size_t i = 0; i + 1 < limitedPathPoints.size(); ++i) {
    const engine::Transform* a = limitedPathPoints[i].Get();
    const engine::Transform* b = limitedPathPoints[i + 1].Get();
    if (a == nullptr || b == nullptr) continue;
    const engine::Vector3 pa = a->Position(), pb = b->Position();
    // The strict upper bound also guarantees pb.x > pa.x, so the division below cannot be by zero.
    if (!(pa.x <= _cameraPosition.x && _cameraPosition.x < pb.x)) continue;
    const float t = std::clamp((_cameraPosition.x - pa.x) / (pb.x - pa.x), 0.0f, 1.0f);
    _cameraPosition.y = pa.y + (pb.y - pa.y) * t;
  }

  const std::array<engine::Vector3, 4>& v = viewCorners();
  const float left = v[0].x, bottom = v[0].y, right = v[2].x, top = v[2].y;
  auto clampLowFirst = [](float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); };
  // Limits the camera's centre, hence the half size: a view from -20 to 20 and a camera 10 wide
  // leave -15 to 15.
  _cameraPosition.x = clampLowFirst(_cameraPosition.x, left + half.x, right - half.x);
  _cameraPosition.y = clampLowFirst(_cameraPosition.y, bottom + half.y, top - half.y);

  // The range is the centre's free travel: 30 in a view 40 wide with a camera 10 wide, so a centre
  // at x = 0 gives 15 / 30 = 0.5. An axis without free travel reports 1.
  const float rangeX = (right - left) - width, rangeY = (top - bottom) - height;
  const float nx = rangeX > 0.0f ? std::clamp((_cameraPosition.x - (left + half.x)) / rangeX, 0.0f, 1.0f) : 1.0f;
  const float ny = rangeY > 0.0f ? std::clamp((_cameraPosition.y - (bottom + half.y)) / rangeY, 0.0f, 1.0f) : 1.0f;
  if (nx != _normalizedPosition.x || ny != _normalizedPosition.y) {
    _normalizedPosition = {nx, ny};
    onNormalizedPositionChanged.Invoke(_normalizedPosition);
  }
}

void SandboxCameraController::MoveCamera() {
  SandboxCamera* camera = SandboxCamera::instance();
  if (camera == nullptr) return;
  engine::Transform* t = camera->transform();
  t->SetPosition({_cameraPosition.x, _cameraPosition.y, t->Position().z});
}

// Inverse of the calculation at the end of UpdateCameraPosition. The value is not clamped here,
// and listeners are told even when it has not changed.
void SandboxCameraController::SetNormalizedPosition(Vector2 value) {
  _normalizedPosition = value;
  const Vector2 half = CameraHalfSize();
  const std::array<engine::Vector3, 4>& v = viewCorners();
  const float left = v[0].x, bottom = v[0].y, right = v[2].x, top = v[2].y;
  _cameraPosition = {left + half.x + ((right - left) - half.x * 2.0f) * value.x,
                     bottom + half.y + ((top - bottom) - half.y * 2.0f) * value.y};
  MoveCamera();
  onNormalizedPositionChanged.Invoke(_normalizedPosition);
}

// Animates _cameraPosition and leaves the transform to LateUpdate, so path height and clamp apply
// on the way and the camera may stop short of the point.
void SandboxCameraController::MoveToPosition(Vector2 point, float duration, std::function<void()> callback) {
  engine::Ref<SandboxCameraController> self(this);
  engine::Tween move = engine::Tweens::To<Vector2>(
      [self] { return self ? self->_cameraPosition : Vector2(); },
      [self](const Vector2& p) {
        if (self) self->_cameraPosition = p;
      },
      point, duration);
  move.SetTarget(engine::TweenTarget::Of(transform()));
  if (callback) move.OnComplete(std::move(callback));
}

// ---- Saving ---------------------------------------------------------------------------------

void SandboxCameraController::Serialize() {
  if (!_sandboxObject) return;
  Extensions::UpdateExtraData(_sandboxObject->objectSerializeInfo(), SaveKey(), _normalizedPosition);
}

void SandboxCameraController::Deserialize() {
  if (!_sandboxObject) return;
  SandboxObjectDataT& own = _sandboxObject->objectSerializeInfo();
  const std::string id = Extensions::UpdateObjectId(&own).value_or("");
  std::vector<std::string>& inited = initedObjectList();
  const SandboxObjectDataT* source = &own;
  SandboxObjectSystem::RecordPtr designer;
  if (std::find(inited.begin(), inited.end(), id) == inited.end()) {
    // Marked before the download, so a failed one counts as well: the camera then keeps its place,
    // and later calls read the object's own record.
    inited.push_back(id);
    SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
    designer = system ? system->DownloadData(id, true) : nullptr;
    if (!designer) return;
    source = designer.get();
  }
  Vector2 saved;
  if (Extensions::GetExtraData(*source, SaveKey(), saved)) SetNormalizedPosition(saved);
}

}  // namespace Sandbox
