#pragma once
// Sends a UI event to the handlers on an object, or to the nearest object up the hierarchy that
// has one:
//
//   ExecuteEvents::Execute(target, eventData, ExecuteEvents::pointerClickHandler);
//   GameObject* pressed = ExecuteEvents::ExecuteHierarchy(hit, eventData, ExecuteEvents::pointerDownHandler);
//
// Handlers run in component order. Only objects active in the hierarchy receive events, and of
// their behaviours only the enabled ones. A handler that throws is logged and the others still run.

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class ExecuteEvents {
 public:
  template <class Handler>
  using EventFunction = void (*)(Handler& handler, BaseEventData& eventData);

  // The event data as the kind a handler expects; a broken caller contract when it is not.
  template <class T>
  static T& ValidateEventData(BaseEventData& data) {
    T* typed = dynamic_cast<T*>(&data);
    if (!typed) throw std::invalid_argument("event data of the wrong kind was sent to a UI handler");
    return *typed;
  }

  static constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler = [](IPointerEnterHandler& h,
                                                                                BaseEventData& d) {
    h.OnPointerEnter(ValidateEventData<PointerEventData>(d));
  };
  static constexpr EventFunction<IPointerExitHandler> pointerExitHandler = [](IPointerExitHandler& h,
                                                                              BaseEventData& d) {
    h.OnPointerExit(ValidateEventData<PointerEventData>(d));
  };
  static constexpr EventFunction<IPointerDownHandler> pointerDownHandler = [](IPointerDownHandler& h,
                                                                              BaseEventData& d) {
    h.OnPointerDown(ValidateEventData<PointerEventData>(d));
  };
  static constexpr EventFunction<IPointerUpHandler> pointerUpHandler =
      [](IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(ValidateEventData<PointerEventData>(d)); };
  static constexpr EventFunction<IPointerClickHandler> pointerClickHandler = [](IPointerClickHandler& h,
                                                                                BaseEventData& d) {
    h.OnPointerClick(ValidateEventData<PointerEventData>(d));
  };
  static constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag =
      [](IInitializePotentialDragHandler& h, BaseEventData& d) {
        h.OnInitializePotentialDrag(ValidateEventData<PointerEventData>(d));
      };
  static constexpr EventFunction<IBeginDragHandler> beginDragHandler =
      [](IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(ValidateEventData<PointerEventData>(d)); };
  static constexpr EventFunction<IDragHandler> dragHandler = [](IDragHandler& h, BaseEventData& d) {
    h.OnDrag(ValidateEventData<PointerEventData>(d));
  };
  static constexpr EventFunction<IEndDragHandler> endDragHandler = [](IEndDragHandler& h, BaseEventData& d) {
    h.OnEndDrag(ValidateEventData<PointerEventData>(d));
  };
  static constexpr EventFunction<IDropHandler> dropHandler = [](IDropHandler& h, BaseEventData& d) {
    h.OnDrop(ValidateEventData<PointerEventData>(d));
  };
  static constexpr EventFunction<IScrollHandler> scrollHandler = [](IScrollHandler& h, BaseEventData& d) {
    h.OnScroll(ValidateEventData<PointerEventData>(d));
  };
  static constexpr EventFunction<IUpdateSelectedHandler> updateSelectedHandler =
      [](IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); };
  static constexpr EventFunction<ISelectHandler> selectHandler = [](ISelectHandler& h, BaseEventData& d) {
    h.OnSelect(d);
  };
  static constexpr EventFunction<IDeselectHandler> deselectHandler =
      [](IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); };
  static constexpr EventFunction<IMoveHandler> moveHandler = [](IMoveHandler& h, BaseEventData& d) {
    h.OnMove(ValidateEventData<AxisEventData>(d));
  };
  static constexpr EventFunction<ISubmitHandler> submitHandler = [](ISubmitHandler& h, BaseEventData& d) {
    h.OnSubmit(d);
  };
  static constexpr EventFunction<ICancelHandler> cancelHandler = [](ICancelHandler& h, BaseEventData& d) {
    h.OnCancel(d);
  };

  // Runs the event on every handler of `target`; true when there was at least one.
  template <class Handler>
  static bool Execute(GameObject* target, BaseEventData& eventData, EventFunction<Handler> functor) {
    std::vector<Found<Handler>> handlers;
    CollectHandlers(target, handlers);
    for (const Found<Handler>& found : handlers) {
      // An earlier handler of this event may have destroyed a later one.
      if (!found.component->IsAlive()) continue;
      try {
        functor(*found.handler, eventData);
      } catch (const std::exception& e) {
        ReportFailure(found.component, e.what());
      } catch (...) {
        ReportFailure(found.component, "an unknown exception");
      }
    }
    return !handlers.empty();
  }

  // Runs the event on the nearest object, from `root` up through its ancestors, that has a
  // handler; returns that object, or nullptr when none had one.
  template <class Handler>
  static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& eventData,
                                      EventFunction<Handler> functor) {
    for (GameObject* go = root; go; go = ParentObject(go))
      if (Execute(go, eventData, functor)) return go;
    return nullptr;
  }

  template <class Handler>
  static bool CanHandleEvent(GameObject* go) {
    if (!go || !go->IsAlive() || !go->ActiveInHierarchy()) return false;
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
      Component* component = go->GetComponentAt(i);
      if (dynamic_cast<Handler*>(component) && ShouldSendTo(component)) return true;
    }
    return false;
  }

  // The nearest object, from `root` up, that can handle the event; nullptr when none can.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* go = root; go; go = ParentObject(go))
      if (CanHandleEvent<Handler>(go)) return go;
    return nullptr;
  }

 private:
  template <class Handler>
  struct Found {
    Component* component;
    Handler* handler;
  };

  // Gathered before any handler runs, so that handlers added or removed by the event take effect
  // from the next one.
  template <class Handler>
  static void CollectHandlers(GameObject* go, std::vector<Found<Handler>>& out) {
    if (!go || !go->IsAlive() || !go->ActiveInHierarchy()) return;
    for (size_t i = 0; i < go->ComponentCount(); ++i) {
      Component* component = go->GetComponentAt(i);
      auto* handler = dynamic_cast<Handler*>(component);
      if (!handler || !ShouldSendTo(component)) continue;
      out.push_back({component, handler});
    }
  }
  static bool ShouldSendTo(Component* component);
  static GameObject* ParentObject(GameObject* go);
  static void ReportFailure(Component* handler, const char* what);
};

}  // namespace engine
