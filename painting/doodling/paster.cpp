/*
 * Runs a movable, resizable picture from its set-up to its fade-out. Init fits the collider and
 * the frame to the sprite, Start looks up the camera and the scene manager, and Update then turns
 * the pointer and touch state of the frame into a drag, a zoom or a button click. `touchType`
 * holds the gesture in progress, while `prePos1` and `prePos2` carry screen points from one step
 * to the next. DestroyPaster ends it all: painting is held off during the fade and switched on
 * again just before the object is destroyed.
 */
#include "painting/doodling/paster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/input.h"
#include "flow/launcher/qv_native.h"
#include "foundation/zrq_util.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/doodling/painter_canvas.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kProcessManager = "ProcessManager";
// The haptic tick of a scale brought back into its limits.
constexpr const char* kCorrectFeedback = "3";

// Dropping z keeps distances and drag offsets in the picture's plane, whatever depth the camera
// conversion returns.
Vector3 Flat(Vector2 p) { return {p.x, p.y, 0}; }
Vector3 Flat(Vector3 p) { return {p.x, p.y, 0}; }
float Distance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }
// A finger in a phase not named here makes Update end the gesture.
bool Holding(TouchPhase phase) {
  return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

}  // namespace

void Paster::Init(engine::Sprite* sp, float maxScale, float minScale,
                  const std::vector<engine::Ref<engine::GameObject>>& goList) {
  if (engine::SpriteRenderer* renderer = sprite.Get()) renderer->SetSprite(sp);
  canvasGoList = goList;
  pasterMaxScale = maxScale;
  pasterMinScale = minScale;
  if (engine::GameObject* picture = icon.Get()) {
    auto* collider = picture->AddComponent<engine::BoxCollider2D>();
    // The collider is fitted to the picture, in the picture's own units.
    if (sp) collider->SetSize({sp->rect().width / sp->PixelsPerUnit(), sp->rect().height / sp->PixelsPerUnit()});
    // The unscaled size, which later frame sizes multiply by the scale. A sprite of 300 by 200
    // pixels at 100 pixels per unit gives 3 by 2; without a sprite the new collider's own size is
    // taken.
    iconSize = collider->size();
  }
  UpdateLine(iconSize);
  curScale = 1;
  ShowLine(true);
}

// Takes the size after scaling. For 4 by 3 the side bars go to x -2 and 2, `yes` to the corner (2,
// 1.5) and `close` to the opposite corner (-2, -1.5).
void Paster::UpdateLine(Vector2 size) {
  const float w = size.x, h = size.y;
  auto place = [](auto& ref, Vector3 position) {
    if (auto* target = ref.Get()) target->transform()->SetLocalPosition(position);
  };
  place(left, {-w / 2, 0, 0});
  place(right, {w / 2, 0, 0});
  place(bottom, {0, -h / 2, 0});
  place(top, {0, h / 2, 0});
  place(yes, {w / 2, h / 2, 0});
  place(close, {-w / 2, -h / 2, 0});
  for (engine::SpriteRenderer* side : {left.Get(), right.Get()})
    if (side) side->SetSize(defaultSize + Vector2{0, h});
  // The length goes into y here too, in the bars' own axes: with the default thickness of 0.1, a
  // width of 4 gives 0.1 by 4.1.
  for (engine::SpriteRenderer* side : {bottom.Get(), top.Get()})
    if (side) side->SetSize(defaultSize + Vector2{0, w});
}

void Paster::ShowLine(bool show) {
  ZRQUtil::ActiveObj(line.Get(), show);
  ZRQUtil::ActiveObj(yes.Get(), show);
  ZRQUtil::ActiveObj(close.Get(), show);
}

void Paster::Start() {
  mainCamera = engine::Camera::main();
  targetTransform = transform();
  // If no such object exists, `manager` stays empty and SetCanvasesPaint falls back to the
  // canvases handed to Init.
  if (engine::GameObject* process = engine::GameObject::Find(kProcessManager))
    manager = process->GetComponent<DoodlingSceneManager>();
  Input::SetMultiTouchEnabled(true);
}

bool Paster::Hits(const Vector3& screen, engine::GameObject* go) const {
  // Every collider under the point counts: the buttons lie partly over the picture.
  return go && ZRQUtil::IsScreenPointHitGameObject2D(screen, go, mainCamera.Get(), true);
}

void Paster::Update() {
  if (isDestory) return;
  const Vector3 pointer = Flat(Input::MousePosition());
  if (Input::GetMouseButtonDown(0)) {
    if (Hits(pointer, icon.Get())) {
      dragMoveDamp = 0.01f;
      prePos1 = pointer;
      // With the second point cleared, a zoom that follows has to remember two fresh points before
      // it can scale.
      prePos2 = {kNone, kNone, kNone};
      // The distance from the pressed point to the picture's origin, kept so that the picture is
      // held where it was grabbed instead of centring on the finger.
      if (engine::Camera* camera = mainCamera.Get())
        dragOffset = transform()->Position() - Flat(camera->ScreenToWorldPoint(pointer));
      touchType = TouchType::None;
      _touchDown = true;
    }
    // This runs after the picture test, so a button that overlaps the picture turns the press into
    // a click.
    if (Hits(pointer, yes.Get()) || Hits(pointer, close.Get())) touchType = TouchType::Click;
  } else if (Input::GetMouseButtonUp(0)) {
    if (touchType == TouchType::Zoom && _touchDown) {
      ZoomCorrectBoundary();
    } else if (touchType == TouchType::Click) {
      // The click counts on release and only over a button, so sliding off both of them before
      // letting go cancels it.
      if (Hits(pointer, yes.Get()))
        DestroyPaster(true);
      else if (Hits(pointer, close.Get()))
        DestroyPaster(false);
    }
    _touchDown = false;
  } else if (_touchDown && Input::GetMouseButton(0) && Input::TouchCount() > 0) {
    const engine::Touch first = Input::GetTouch(0);
    if (Holding(first.phase)) {
      if (Input::TouchCount() == 1) {
        // A press on a button stays a click even where the button lies over the picture.
        if (touchType != TouchType::Click) {
          touchType = TouchType::Move;
          Drag(Flat(first.position));
        }
      } else {
        Zoom();
      }
    } else {
      touchType = TouchType::None;
      prePos1 = pointer;
      prePos2 = {kNone, kNone, kNone};
      ZoomCorrectBoundary();
    }
    // The zoom type is set after the first finger has been handled. Zoom() therefore starts
    // working a frame after the second finger lands, and its first run merely stores the two
    // points.
    if (Input::TouchCount() >= 2) {
      const engine::Touch second = Input::GetTouch(1);
      if (Holding(second.phase)) {
        touchType = TouchType::Zoom;
      } else {
        ZoomCorrectBoundary();
        touchType = TouchType::None;
        // The remaining finger becomes the new start point, so a drag can go on from there without
        // a jump.
        prePos1 = Flat(first.position);
        prePos2 = {kNone, kNone, kNone};
      }
    }
  }
}

void Paster::Drag(const Vector3& screen) {
  engine::Camera* camera = mainCamera.Get();
  engine::Transform* target = targetTransform.Get();
  if (!camera || !target || IsNone(prePos1)) return;
  const Vector3 cur = Flat(camera->ScreenToWorldPoint(screen));
  const Vector3 prev = Flat(camera->ScreenToWorldPoint(prePos1));
  // The threshold is in world units, since both points have been converted by now.
  if (Distance(prev, cur) <= moveThreshold) return;
  // The share of the way covered per step grows from 0.02 by 0.01 a step, so the picture trails
  // the finger at first and catches up during a long drag.
  if (dragMoveDamp < 1) dragMoveDamp += 0.01f;
  const Vector3 p = target->Position();
  // After the first step `prePos1` is the picture's own position, so the sum comes down to finger
  // plus offset: grabbed 0.5 to the left of its origin, with the finger now at x 3, the picture
  // heads for x 3.5.
  Vector3 goal = p + (cur - prev) + dragOffset;
  goal.z = p.z;
  target->SetPosition(p + (goal - p) * std::clamp(dragMoveDamp, 0.0f, 1.0f));
  // Stores where the picture got to, not where the finger is, so the part still to go is made up
  // in later steps.
  prePos1 = Flat(camera->WorldToScreenPoint(target->Position()));
}

void Paster::Zoom() {
  if (touchType != TouchType::Zoom || Input::TouchCount() < 2) return;
  const Vector3 p1 = Flat(Input::GetTouch(0).position);
  const Vector3 p2 = Flat(Input::GetTouch(1).position);
  const float before = IsNone(prePos1) || IsNone(prePos2) ? 0.0f : Distance(prePos1, prePos2);
  // Without two distinct earlier points there is no factor: the points are only remembered.
  if (before <= 0) {
    prePos1 = p1;
    prePos2 = p2;
    return;
  }
  engine::GameObject* picture = icon.Get();
  if (!picture) return;
  // A correction still running would write its own scale over the one set below.
  engine::DOKill(picture->transform());
  // Fingers that move from 200 to 250 pixels apart give 1.25. The factor is relative to the
  // previous step, so it multiplies the current scale.
  const float factor = Distance(p1, p2) / before;
  const Vector3 scale = picture->transform()->LocalScale();
  picture->transform()->SetLocalScale({factor * scale.x, factor * scale.y, 1});
  prePos1 = p1;
  prePos2 = p2;
  curScale *= factor;
  UpdateLine(iconSize * curScale);
}

void Paster::ZoomCorrectBoundary() {
  engine::GameObject* picture = icon.Get();
  if (!picture) return;
  const Vector3 s = picture->transform()->LocalScale();
  const bool below = s.x < pasterMinScale || s.y < pasterMinScale;
  const bool above = s.x > pasterMaxScale || s.y > pasterMaxScale;
  if (below || above) QVNative::Instance().PlayUIImpactFeedback(kCorrectFeedback);
  const Vector3 goal = below   ? Vector3{pasterMinScale, pasterMinScale, 1}
                       : above ? Vector3{pasterMaxScale, pasterMaxScale, 1}
                               : s;
  engine::DOScale(picture->transform(), goal, kCorrectTime).SetEase(engine::Ease::InQuad);
  // The frame and `curScale` take the goal at once, while the picture needs `kCorrectTime` to
  // reach it.
  curScale = goal.x;
  UpdateLine({goal.x * iconSize.x, goal.y * iconSize.y});
}

// The scene manager is preferred; without one, the canvases given to Init are switched one by one.
void Paster::SetCanvasesPaint(bool canPaint) {
  if (DoodlingSceneManager* page = manager.Get()) {
    page->SetMaskPainterCanvas(canPaint);
    return;
  }
  for (const engine::Ref<engine::GameObject>& go : canvasGoList)
    if (engine::GameObject* canvasObject = go.Get())
      if (auto* canvas = canvasObject->GetComponent<PainterCanvas>()) canvas->canPaint = canPaint;
}

void Paster::DestroyPaster(bool draw) {
  if (isDestory) return;
  isDestory = true;
  // The handler runs before anything is hidden or faded, so it still finds the picture in full
  // colour at its final place and scale.
  if (onDestroy) onDestroy(this, draw);
  ShowLine(false);
  SetCanvasesPaint(false);
  // The fade outlives this call, so its callbacks hold references and test them in case the object
  // has gone in the meantime.
  engine::Ref<Paster> self = this;
  engine::Ref<engine::SpriteRenderer> picture = sprite;
  auto finish = [self] {
    Paster* paster = self.Get();
    if (!paster) return;
    paster->SetCanvasesPaint(true);
    engine::Object::Destroy(paster->gameObject());
  };
  engine::SpriteRenderer* renderer = picture.Get();
  // With nothing to fade, the clean-up runs at once; otherwise painting would stay switched off.
  if (!renderer) {
    finish();
    return;
  }
  engine::DOFade([picture] { return picture ? picture->color() : engine::Color::Clear(); },
                 [picture](const engine::Color& c) {
                   if (picture) picture->SetColor(c);
                 },
                 0, kFadeTime)
      .SetTarget(engine::TweenTarget::Of(renderer))
      .OnComplete(finish);
}
