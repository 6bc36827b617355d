#pragma once
// The engine's standard input module: touches first, the mouse when no finger is down, then the
// navigation input (move, submit, cancel) for the selected object. Every step is a protected
// virtual, so that a game module can change one rule (which finger leads a gesture, say) and keep
// the others.
//
// A press sends pointer down up the hierarchy from the object hit (the object that handled it, or
// else the nearest click handler, is the press target) and initialise-potential-drag to the
// nearest drag handler. A release sends pointer up to the press target, then click when the
// pointer is still over the press target's click handler and no drag took the press, else drop to
// what lies under a dragged pointer, then end drag. Presses of the same target less than
// kClickInterval apart (unscaled time) count up the record's click count.

#include <string>

#include "engine/ui/pointer_input_module.h"

namespace engine {

class StandaloneInputModule : public PointerInputModule {
 public:
  static constexpr float kClickInterval = 0.3f;
  static constexpr float kMoveDeadZone = 0.6f;

  void Process() override;
  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void UpdateModule() override;
  bool IsModuleSupported() override;

  // What the left mouse button's pointer is over.
  GameObject* GetCurrentFocusedGameObject() const { return currentFocusedGameObject_.Get(); }

  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string submitButton = "Submit";
  std::string cancelButton = "Cancel";
  float inputActionsPerSecond = 10.0f;  // move events per second while a direction is held
  float repeatDelay = 0.5f;             // seconds before a held direction starts repeating
  bool forceModuleActive = false;

  template <class V>
  void VisitFields(V& v) {
    v("horizontalAxis", horizontalAxis);
    v("verticalAxis", verticalAxis);
    v("submitButton", submitButton);
    v("cancelButton", cancelButton);
    v("inputActionsPerSecond", inputActionsPerSecond);
    v("repeatDelay", repeatDelay);
    v("forceModuleActive", forceModuleActive);
  }

 protected:
  // Desktop systems stop processing while the application has no focus; phones go on.
  virtual bool ShouldIgnoreEventsOnNoFocus();
  // Update-selected to the selected object; whether it used the event.
  virtual bool SendUpdateEventToSelectedObject();
  // Every touch of the frame; whether there was any.
  virtual bool ProcessTouchEvents();
  virtual void ProcessTouchPress(PointerEventData& pointerEvent, bool pressed, bool released);
  virtual void ProcessMouseEvent();
  virtual void ProcessMousePress(MouseButtonEventData& data);
  // Pointer up, click or drop, and end drag of a mouse button's record, then the hover moves to
  // `currentOverGo`.
  virtual void ReleaseMouse(PointerEventData& pointerEvent, GameObject* currentOverGo);
  virtual bool SendMoveEventToSelectedObject();
  virtual bool SendSubmitEventToSelectedObject();
  virtual Vector2 GetRawMoveVector();

  // The press steps shared by touches and mouse buttons: click eligibility, deselection, the hover
  // (when `enterHover`), pointer down, the press target and the click count. Returns the object
  // the pointer is over.
  GameObject* BeginPress(PointerEventData& pointerEvent, bool enterHover);
  // Pointer up, then click or drop, then the end of the drag; the hover stays to the caller.
  void EndPress(PointerEventData& pointerEvent, GameObject* currentOverGo);

  float prevActionTime_ = 0.0f;
  Vector2 lastMoveVector_;
  int consecutiveMoveCount_ = 0;
  Vector2 lastMousePosition_;
  Vector2 mousePosition_;
  Ref<GameObject> currentFocusedGameObject_;
  // The record last pressed or released.
  std::shared_ptr<PointerEventData> inputPointerEvent_;
};

}  // namespace engine
