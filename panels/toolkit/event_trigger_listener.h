#pragma once
// The toolkit's pointer listener: re-raises each of the event system's pointer callbacks on a UI
// element as an event carrying the element's object and the pointer data. Not the foundation
// library's OSTREL::MODULE::EventTriggerListener, which keeps its own events.
//
//   EventTriggerListener::Get(button)->OnClick.Add([](engine::GameObject*, engine::PointerEventData&) {});

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

class EventTriggerListener : public engine::Behaviour,
                             public engine::IPointerClickHandler,
                             public engine::IPointerDownHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler,
                             public engine::IPointerUpHandler,
                             public engine::IDragHandler,
                             public engine::IBeginDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IInitializePotentialDragHandler {
 public:
  using VoidDelegate1 = engine::Event<engine::GameObject*, engine::PointerEventData&>;

  VoidDelegate1 OnClick;
  VoidDelegate1 OnDown;
  VoidDelegate1 OnEnter;
  VoidDelegate1 OnExit;
  VoidDelegate1 OnUp;
  VoidDelegate1 OnDragging;
  VoidDelegate1 OnBeginDragging;
  VoidDelegate1 OnEndDragging;
  VoidDelegate1 OnInitializePotentialDragging;
  // The editor-bound click handlers, raised after OnClick; given by Get to a new listener.
  std::shared_ptr<engine::Event<>> OnUnityClick;

  // The object's listener, added (with a fresh OnUnityClick list) when it has none. Never empty
  // for a live object.
  static EventTriggerListener* Get(engine::GameObject* go);

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;

 private:
  void Raise(const VoidDelegate1& event, engine::PointerEventData& eventData);
};
