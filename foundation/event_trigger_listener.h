#pragma once
// A per-object relay of pointer events: each event raises an action that receives the object and
// the pointer data, so that code can handle clicks, presses, releases and drags of an object
// without a component of its own.

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Graphic;
}

namespace OSTREL::MODULE {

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
  using PointerAction = engine::Event<engine::GameObject*, engine::PointerEventData&>;

  PointerAction OnClick;
  PointerAction OnDown;
  PointerAction OnEnter;
  PointerAction OnExit;
  PointerAction OnUp;
  PointerAction OnDragging;
  PointerAction OnBeginDragging;
  PointerAction OnEndDragging;
  PointerAction OnInitializePotentialDragging;
  // Raised after OnClick, without arguments.
  engine::Event<> OnUnityClick;

  // The object's listener, added when it has none.
  static EventTriggerListener* Get(engine::GameObject* go);
  // Destroys the object's listener, if it has one.
  static void Remove(engine::GameObject* go);
  static void Remove(engine::Graphic* graphic);

  // Replaces the press and release handlers.
  void SetCommonClick(PointerAction::Handler onPointDown, PointerAction::Handler onPointUp);

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
};

}  // namespace OSTREL::MODULE
