#pragma once
// The record of one pointer (a finger, or a mouse button): where it is, what it hovers, presses
// and drags, and its clicks. The input module keeps one per pointer and sends the same object
// with every event of a gesture, from press to release; handlers read and change it in place.

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/base_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class IScreenCamera;

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  // How a mouse button changed since the previous frame.
  enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

  using BaseEventData::BaseEventData;

  // A handle on this record that outlives the event, for handlers that follow a gesture.
  std::shared_ptr<PointerEventData> SharedFromThis() {
    return std::static_pointer_cast<PointerEventData>(shared_from_this());
  }

  // The object that received the press (or would take a click), and the one before it: a new
  // press of the same object soon after counts as a further click.
  GameObject* PointerPress() const { return pointerPress_.Get(); }
  void SetPointerPress(GameObject* press);
  GameObject* LastPress() const { return lastPress_.Get(); }

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0.0f; }
  // The cameras of the raycasters behind the current hit and the press hit; none for overlays.
  IScreenCamera* EnterEventCamera() const;
  IScreenCamera* PressEventCamera() const;

  Ref<GameObject> pointerEnter;     // the object hovered
  Ref<GameObject> rawPointerPress;  // the object under the pointer at the press, handler or not
  Ref<GameObject> pointerDrag;      // the object that receives the drag events
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;  // the hover target and its ancestors that got the enter
  bool eligibleForClick = false;
  int pointerId = -1;
  Vector2 position;        // screen pixels
  Vector2 delta;           // since the previous frame
  Vector2 pressPosition;   // where the press began
  float clickTime = 0.0f;  // unscaled time of the last press
  int clickCount = 0;
  Vector2 scrollDelta;
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

 private:
  Ref<GameObject> pointerPress_;
  Ref<GameObject> lastPress_;
};

}  // namespace engine
