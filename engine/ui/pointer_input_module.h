#pragma once
// The base of input modules driven by pointers: it keeps one record (PointerEventData) per touch
// id and per mouse button, fills each record's current raycast from the frame's input, and does
// the shared steps of pointer processing: hover (move), drag with its threshold, and clearing
// the selection. Subclasses decide when presses and releases happen and what they send.

#include <array>
#include <map>
#include <memory>

#include "engine/ui/base_input_module.h"
#include "engine/ui/input.h"

namespace engine {

class PointerInputModule : public BaseInputModule {
 public:
  // The record ids of the mouse buttons; touches use their finger ids.
  static constexpr int kMouseLeftId = -1;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  // One mouse button's change this frame and its record.
  struct MouseButtonEventData {
    PointerEventData::FramePressState buttonState = PointerEventData::FramePressState::NotChanged;
    std::shared_ptr<PointerEventData> buttonData;

    bool PressedThisFrame() const;
    bool ReleasedThisFrame() const;
  };

  // The three mouse buttons of a frame.
  class MouseState {
   public:
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
    MouseButtonEventData& GetButtonState(PointerEventData::InputButton button);
    void SetButtonState(PointerEventData::InputButton button,
                        PointerEventData::FramePressState stateForMouseButton,
                        std::shared_ptr<PointerEventData> data);

   private:
    std::array<MouseButtonEventData, 3> buttons_;
  };

  bool IsPointerOverGameObject(int pointerId) override;

 protected:
  // The record of `id` in `data`; when there is none and `create` is set a new one is made, and
  // true tells that it was.
  bool GetPointerData(int id, std::shared_ptr<PointerEventData>& data, bool create);
  // Forgets the record (a handler that kept it keeps a working object).
  void RemovePointerData(const PointerEventData& data);
  // The record of a touch brought up to date: position, delta, button and current raycast.
  // `pressed` tells the finger came down this frame (or is new to the module), `released` that
  // it lifted or was cancelled.
  PointerEventData& GetTouchPointerEventData(const Touch& input, bool& pressed, bool& released);
  // Shares the pointer state of one mouse button's record with another's.
  void CopyFromTo(const PointerEventData& from, PointerEventData& to);
  PointerEventData::FramePressState StateForMouseButton(int buttonId);
  // The three mouse records brought up to date from the input.
  virtual MouseState& GetMousePointerEventData();
  // nullptr when the pointer has no record.
  PointerEventData* GetLastPointerEventData(int id);

  static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold, bool useDragThreshold);
  // Hover: the pointer enters what its current raycast hits.
  virtual void ProcessMove(PointerEventData& pointerEvent);
  // Once the pointer has moved past the drag threshold from its press, the drag target gets
  // begin drag (and the press target, when it is another object, pointer up and no click); then
  // drag on every move.
  virtual void ProcessDrag(PointerEventData& pointerEvent);
  // Every record leaves what it hovers, the records are forgotten and nothing stays selected.
  virtual void ClearSelection();
  // Deselects the selection when a press lands on something that would not select it.
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);

  std::map<int, std::shared_ptr<PointerEventData>> pointerData_;

 private:
  void Raycast(PointerEventData& data);

  MouseState mouseState_;
};

}  // namespace engine
