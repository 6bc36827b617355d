#pragma once
// Passes the engine's pointer and selection events received on its own object on to the handlers
// of another object: every kind when `forwardAll`, else the kinds whose flag is set. A forwarded
// drag ends with one end-drag when the target or this component is switched off mid-drag.

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

class ForwardEvent : public engine::Behaviour,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IDragHandler,
                     public engine::IDropHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::ISelectHandler,
                     public engine::IDeselectHandler,
                     public engine::IScrollHandler,
                     public engine::IMoveHandler,
                     public engine::IUpdateSelectedHandler,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler,
                     public engine::ISubmitHandler,
                     public engine::ICancelHandler {
 public:
  engine::Ref<engine::GameObject> target;
  bool forwardAll = true;
  bool onPointerEnter = false;
  bool onPointerExit = false;
  bool onDrag = false;
  bool onDrop = false;
  bool onPointerDown = false;
  bool onPointerUp = false;
  bool onPointerClick = false;
  bool onSelect = false;
  bool onDeselect = false;
  bool onScroll = false;
  bool onMove = false;
  bool onUpdateSelected = false;
  bool onInitializePotentialDrag = false;
  bool onBeginDrag = false;
  bool onEndDrag = false;
  bool onSubmit = false;
  bool onCancel = false;

  template <class V>
  void VisitFields(V& v) {
    v("target", target);
    v("forwardAll", forwardAll);
    v("onPointerEnter", onPointerEnter);
    v("onPointerExit", onPointerExit);
    v("onDrag", onDrag);
    v("onDrop", onDrop);
    v("onPointerDown", onPointerDown);
    v("onPointerUp", onPointerUp);
    v("onPointerClick", onPointerClick);
    v("onSelect", onSelect);
    v("onDeselect", onDeselect);
    v("onScroll", onScroll);
    v("onMove", onMove);
    v("onUpdateSelected", onUpdateSelected);
    v("onInitializePotentialDrag", onInitializePotentialDrag);
    v("onBeginDrag", onBeginDrag);
    v("onEndDrag", onEndDrag);
    v("onSubmit", onSubmit);
    v("onCancel", onCancel);
  }

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnDrop(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnSelect(engine::BaseEventData& eventData) override;
  void OnDeselect(engine::BaseEventData& eventData) override;
  void OnScroll(engine::PointerEventData& eventData) override;
  void OnMove(engine::AxisEventData& eventData) override;
  void OnUpdateSelected(engine::BaseEventData& eventData) override;
  void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnSubmit(engine::BaseEventData& eventData) override;
  void OnCancel(engine::BaseEventData& eventData) override;

  void OnDisable() override;

 private:
  // Calls `call` on every component of the target that implements Handler, in component order,
  // whether or not the target is active: an end-drag must still reach a target switched off.
  template <class Handler, class Call>
  void Forward(bool kindFlag, Call call);

  // Ends the drag for the target now; the engine's own end-drag of it is then not passed on.
  void EndDragEarly(engine::PointerEventData& eventData);

  bool m_DragEnabled = false;
  bool dragEndedEarly_ = false;
  std::shared_ptr<engine::PointerEventData> m_DragEventData;
};
