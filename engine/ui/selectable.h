#pragma once
// The base of the UI controls a pointer or the navigation input can use: whether it is
// interactable (itself and through its canvas groups), and selection: a press on an interactable
// control selects it in the event system.

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  bool interactable = true;

  // Interactable, and no canvas group above says otherwise.
  bool IsInteractable() const;
  // Whether a pointer holds it pressed, hovers it, or it is the selection.
  bool IsPressed() const { return pressed_; }
  bool IsHighlighted() const { return pointerInside_; }
  bool HasSelection() const { return selected_; }
  // Selects it in the current event system.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnDisable() override;

  template <class V>
  void VisitFields(V& v) {
    v("interactable", interactable);
  }

 private:
  bool pressed_ = false;
  bool pointerInside_ = false;
  bool selected_ = false;
};

}  // namespace engine
