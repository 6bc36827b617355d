#pragma once
// Lets the child drag a 2D sprite object with one finger, outside the sandbox framework: it lifts,
// scales, turns and re-sorts the object while dragging, smooths its movement, tells the objects
// under it of a hover or a drop (messages by method name) and on release leaves it there or sends
// it back (or away) by one of seven effects. Two fingers or more stop it for that frame.
//
// Kept as designed: the release tweens the scale back whenever `dragChangeScale` is not 0 (the
// begin tweens it only when it is not 1), and the back effects restore the sorting of the sprites
// under the component's own object, not under `dragTarget`.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/ease.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

class SpriteDrag : public engine::Behaviour {
 public:
  enum class TriggerType { Point = 0, Circle = 1, Range = 2 };
  enum class DragBackEffect { None = 0, Immediately = 1, TweenPosition = 2, TweenScale = 3, ScaleDestroy = 4,
                              FadeOutDestroy = 5, Destroy = 6 };
  using Action = std::function<void(SpriteDrag&)>;
  using DragValidCheck = std::function<bool()>;

  engine::Ref<engine::Transform> dragTarget;
  engine::Ref<engine::Camera> rayCastCamera;
  int dragRayCastMask = -1;
  int dropRayCastMask = -1;
  bool dragCheckUGUI = true;
  bool dragIgnoreTop = true;
  bool dropIgnoreBottom = true;
  bool isDragOriginPoint = false;
  engine::Vector2 dragOffset;
  float dragOffsetZ = 0.0f;
  float dragChangeScale = 1.0f;
  float dragChangeRotate = 0.0f;
  std::string dragSortLayerName;
  int dragChangeOrder = 0;
  engine::Ref<engine::Transform> triggerPos;
  TriggerType triggerType = TriggerType::Point;
  float triggerRadius = 0.5f;
  engine::Vector2 triggerRange{0.5f, 0.5f};
  bool sendHoverEvent = false;
  std::string onHoverMethodName = "OnHover";
  std::string onHoverOutMethodName = "OnHoverOut";
  std::string onDropMethodName = "OnDrop";
  bool releaseAutoBack = false;
  DragBackEffect backEffect = DragBackEffect::None;
  float backDuring = 0.5f;
  engine::Ease tweenEase = engine::Ease::Linear;

  std::vector<Action> OnPrevBeginDragAction, OnBeginDragAction, OnDragAction, OnEndDragAction,
      OnTweenStartAction, OnTweenBackAction;
  DragValidCheck DragValidCheckEvent;

  double mouseDownTime() const { return m_downTime; }
  engine::Vector3 mousePressPosition() const { return m_mousePressPosition; }
  bool isDragging() const { return m_isDragging && m_isDown; }
  bool isDown() const { return m_isDown; }
  engine::Vector3 orginToTriggerOffset() const;
  bool canDrag() const { return m_canDrag; }
  void SetCanDrag(bool value);
  float dragMoveDamp() const { return m_dragMoveDamp; }

  void SetDefaultPosition();
  void SetDefaultRotation();
  void SetDefaultScale();

  // The colliders the hover and drop test finds now.
  std::vector<engine::Collider2D*> TriggerTest() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  template <class V>
  void VisitFields(V& v) {
    v("dragTarget", dragTarget);
    v("dragRayCastMask", dragRayCastMask);
    v("dropRayCastMask", dropRayCastMask);
    v("dragCheckUGUI", dragCheckUGUI);
    v("dragIgnoreTop", dragIgnoreTop);
    v("dropIgnoreBottom", dropIgnoreBottom);
    v("isDragOriginPoint", isDragOriginPoint);
    v("dragOffset", dragOffset);
    v("dragOffsetZ", dragOffsetZ);
    v("dragChangeScale", dragChangeScale);
    v("dragChangeRotate", dragChangeRotate);
    v("dragSortLayerName", dragSortLayerName);
    v("dragChangeOrder", dragChangeOrder);
    v("triggerPos", triggerPos);
    v("triggerRadius", triggerRadius);
    v("triggerRange", triggerRange);
    v("sendHoverEvent", sendHoverEvent);
    v("onHoverMethodName", onHoverMethodName);
    v("onHoverOutMethodName", onHoverOutMethodName);
    v("onDropMethodName", onDropMethodName);
    v("releaseAutoBack", releaseAutoBack);
    v("backDuring", backDuring);
  }

 private:
  void Raise(const std::vector<Action>& actions);
  engine::Vector3 PointerWorld(float depth) const;
  void BeginDrag();
  void DragStep();
  void Release();
  void RunBackEffect();
  void SendToFound(const std::string& method, const std::vector<engine::Collider2D*>& found);
  void RestoreSorting(engine::Transform* root);

  bool m_isDown = false;
  bool m_isDragging = false;
  bool m_canDrag = true;
  double m_downTime = 0.0;
  engine::Vector3 m_mousePressPosition;
  float m_dragMoveDamp = 0.3f;
  engine::Vector3 m_cachePosition, m_cacheScale, m_cacheRotation;
  engine::Vector3 m_defaultPosition, m_defaultScale, m_defaultRotation;
  engine::Vector3 m_dragOffset;
  engine::Vector3 m_screenPosition;
  engine::Vector3 m_currentPosition;
  std::string m_sortLayerName;
};
