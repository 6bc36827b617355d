/*
 * Declares the event kinds, the entries that pair a kind with a callback, and the component that
 * joins them to the handler interfaces. ExecuteEvents finds the component through those interfaces
 * and calls an override, which looks up the entries by kind.
 */
#pragma once
// A component that receives every kind of UI event on its object and calls the callbacks of its
// entries of that kind, in entry order. An entry is one kind and one callback event; several
// entries of the same kind all run.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

namespace engine {

// Each value belongs to one handler interface and is passed on by one override of EventTrigger. A
// new kind needs all three: a value here, the interface among the bases, and an override that
// calls Execute.
enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
};

// Because it implements every handler interface, an enabled trigger counts as a handler even for
// kinds it has no entry for. ExecuteHierarchy and GetEventHandler therefore stop at its object,
// and ancestors do not get the event.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IDragHandler,
                     public IDropHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IScrollHandler,
                     public IMoveHandler,
                     public IUpdateSelectedHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
 public:
  using TriggerEvent = Event<BaseEventData&>;

  // An entry whose kind is not set reacts to clicks.
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    TriggerEvent callback;
  };

  // Order matters, as entries run from front to back. Callbacks may add or remove entries while an
  // event is being sent.
  std::vector<Entry> triggers;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnDrop(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 private:
  // Shared by all the overrides; does nothing when no entry has the kind.
  void Execute(EventTriggerType id, BaseEventData& eventData);
};

}  // namespace engine
