#pragma once
// The slide controller of a sandbox page, on the page's view rectangle (a world-space rectangle
// that is also a sandbox object). A drag on empty world slides the camera with the finger and
// leaves a glide that slows down linearly; an object dragged near the left or right edge pushes
// the camera; the camera's height follows the path points; the camera never shows anything
// outside the view rectangle. The camera's place is published as a normalised position (0..1 per
// axis) and saved with the object 0.5 s after the camera comes to rest after a drag.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/arch/i_unregister.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class PointerEventData;
class RectTransform;
class Transform;
}  // namespace engine

struct NpcListOpenChangedEvent;

namespace Sandbox {

class SandboxObject;

class SandboxCameraController : public SandboxMonoBehaviour, public IObjectSerializable {
 public:
  // The controller of the loaded page (the last one created), or none.
  static SandboxCameraController* instance();
  // The ids of the objects whose camera place was restored in this run of the application.
  static std::vector<std::string>& initedObjectList();
  // The id of an object the camera of the next page starts on.
  static inline std::string willFocusingObjectID;
  // The key of the saved entry: the object's name, "_" and this class's full name.
  std::string SaveKey() const;

  float maxSpeed = 50.0f;
  engine::Vector2 deceleration{100.0f, 100.0f};
  float npcListDownOffset = 4.0f;
  bool customViewSizeAndPosition = false;
  std::vector<engine::Ref<engine::Transform>> limitedPathPoints;

  // The view rectangle's world corners: bottom-left, top-left, top-right, bottom-right.
  const std::array<engine::Vector3, 4>& viewCorners();
  engine::Vector2 normalizedPosition() const { return _normalizedPosition; }
  // Moves the camera at once to the place of the normalised position and announces it.
  void SetNormalizedPosition(engine::Vector2 value);
  // Tweens the wanted camera place to the point; the frame steps still clamp it.
  void MoveToPosition(engine::Vector2 point, float duration, std::function<void()> callback);
  engine::Event<engine::Vector2> onNormalizedPositionChanged;

  // The camera's wanted place and the glide's start speed, for tools and tests.
  engine::Vector2 cameraPosition() const { return _cameraPosition; }
  engine::Vector2 slideVelocity() const { return _slideVelocity; }

  void Serialize() override;
  void Deserialize() override;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("maxSpeed", maxSpeed);
    v("deceleration", deceleration);
    v("npcListDownOffset", npcListDownOffset);
    v("customViewSizeAndPosition", customViewSizeAndPosition);
    v("limitedPathPoints", limitedPathPoints);
  }

 private:
  void OnWorldBeginDrag(engine::PointerEventData& e);
  void OnWorldDrag(engine::PointerEventData& e);
  void OnWorldEndDrag(engine::PointerEventData& e);
  void OnWorldClick(engine::PointerEventData& e);
  void NpcListOpenChanged(const NpcListOpenChangedEvent& e);
  void Slide(float dt);
  void UpdateCameraPosition();
  void MoveCamera();
  // Half the camera's width and height, and its full size.
  engine::Vector2 CameraHalfSize();
  engine::Routine FocusWillFocusingObject();

  float _focusSpeed = 0.03f;
  float _focusRatio = 0.5f;
  std::array<engine::Vector3, 4> _viewCorners{};
  engine::Vector2 _cameraPosition;
  engine::Vector2 _slideVelocity;
  float _slideTime = 0.0f;
  engine::Vector2 _normalizedPosition;
  bool _isFocused = false;
  bool _isAnyoneFocusedCurrentFrame = false;
  bool _isDragging = false;
  bool _shouldSave = false;
  float _saveWaitTime = 0.0f;
  int _cameraDir = 0;
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<SandboxObject> _sandboxObject;
  engine::arch::IUnRegister _npcListRegistration;
  std::vector<std::function<void()>> _unsubscribe;
};

}  // namespace Sandbox
