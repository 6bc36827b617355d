/*
 * Turns pointer events into drags and clicks. WireMainSlotDrag hooks a DragGesture to the main
 * slot's receiver; Press starts the long-press wait, then either Step or DoWaitDrag starts the
 * behaviour, and Release ends it. Clicks take another path, from the receiver added by
 * CheckAddClickTrigger through OnTap to the click event. The two meet in the main slot's
 * _isDragged, which survives the end of a drag so that the same press does not also count as a
 * tap.
 */
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "sandbox/i_behaviour_hooks.h"
#include "state/sandbox_analytics.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_click_trigger.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

// The slot's share of the drag and click input. A main slot's drag receiver drives the object's
// drag behaviour: a press followed by a movement, or a press held still for 0.3 s, starts it,
// every movement drives it, lifting the finger ends it (which drops the object). An in-scene list
// may hold the gesture (the drag thief) until the movement shows the object is meant.

namespace Sandbox {

namespace {

// A drag thief keeps the gesture once the path is this long, in world units...
constexpr float kThiefKeepLength = 2.0f;
// ...and gives it back earlier when the finger moves this far across the list's axis.
constexpr float kThiefCrossMove = 0.5f;
constexpr float kLongPressSeconds = 0.3f;

BehaviourArgs DragArgs(engine::PointerEventData& e) {
  BehaviourArgs args;
  args.pointerEventData = e.SharedFromThis();
  return args;
}

}  // namespace

// Lives as long as its slot, which owns it through _dragGesture, so the raw slot pointer stays
// valid. The behaviour is held weakly and has to be locked at each use, since it may be gone by
// then.
struct SandboxSlot::DragGesture {
  SandboxSlot* slot = nullptr;
  std::weak_ptr<SandboxBehaviour> dragBehaviour;
  engine::Vector2 pointerDownPosition;
  float dragLength = 0.0f;
  bool canDrag = true;

  SandboxObject* object() const { return slot->sandboxObject(); }
  // Without an owner or a predicate nothing is refused.
  bool Refused() const { return object() && object()->dragPredicate && !object()->dragPredicate(); }

  // Shared by the movement and the long press; both call it only for a behaviour whose status is
  // Ended. The arguments live on this stack frame, so the pointer given to Start is valid only
  // during that call.
  void StartDrag(SandboxBehaviour* behaviour, engine::PointerEventData& e) {
    const BehaviourArgs args = DragArgs(e);
    behaviour->Start(&args, nullptr);
    slot->_isDragging = true;
    slot->_isDragged = true;
  }

  void Press(engine::PointerEventData& e) {
    dragLength = 0.0f;
    pointerDownPosition = e.position;
    slot->_isDragging = false;
    slot->_isDragged = false;
    std::shared_ptr<SandboxBehaviour> behaviour = dragBehaviour.lock();
    // A behaviour that is gone, disabled or already running gets no long-press wait; the flags
    // above are reset all the same.
    if (!behaviour || !behaviour->IsEnabled() || behaviour->status() == BehaviourStatus::Started) return;
    slot->StopCoroutine(slot->_waitDragCoroutine);
    slot->_waitDragCoroutine = slot->StartCoroutine(slot->DoWaitDrag(behaviour, e.SharedFromThis()));
  }

  void Begin(engine::PointerEventData& e) {
    if (SandboxDragTrigger* thief = slot->_dragEventThief.Get()) thief->OnBeginDrag(e);
    // A refusal in Step lasts for the rest of that drag; a new one is asked afresh.
    canDrag = true;
  }

  void Step(engine::PointerEventData& e) {
    // The first movement cancels the long press, whoever holds the gesture.
    slot->StopCoroutine(slot->_waitDragCoroutine);
    if (SandboxDragTrigger* thief = slot->_dragEventThief.Get()) {
      const engine::Vector2 cur = SandboxHooks::ScreenToWorld(e.position);
      const engine::Vector2 prev = SandboxHooks::ScreenToWorld(e.position - e.delta);
      const engine::Vector2 down = SandboxHooks::ScreenToWorld(pointerDownPosition);
      dragLength += (cur - prev).Magnitude();
      const float cross = slot->_isVerticalDragEventThief ? cur.x - down.x : cur.y - down.y;
      // For a vertical list, a finger 0.6 to the side of the press point after a path of 0.8 frees
      // the object. After a path of 2.1 the same offset leaves the gesture with the list. The path
      // adds up every step, so moving back and forth lengthens it too.
      if (dragLength < kThiefKeepLength && std::fabs(cross) > kThiefCrossMove) {
        slot->CheckRemoveThief(&e);
        // This event has gone to the list as its end of drag; the object starts with the next
        // movement.
        return;
      }
      thief->OnDrag(e);
      return;
    }
    if (!canDrag) return;
    // The predicate is asked on every movement, so it can also stop the updates of a drag under
    // way. The behaviour then stays started until Release.
    canDrag = !Refused();
    if (!canDrag) return;
    std::shared_ptr<SandboxBehaviour> behaviour = dragBehaviour.lock();
    if (!behaviour || !behaviour->IsEnabled()) return;
    // The movement that starts the behaviour is also passed to Drag below, so no step is lost.
    if (behaviour->status() == BehaviourStatus::Ended) StartDrag(behaviour.get(), e);
    if (auto* drag = dynamic_cast<ISandboxBehaviourDrag*>(behaviour.get())) drag->Drag(e);
  }

  void EndDrag(engine::PointerEventData& e) {
    if (SandboxDragTrigger* thief = slot->_dragEventThief.Get()) thief->OnEndDrag(e);
    // The behaviour is left running here; Release ends it, which also covers a long press that
    // never moved.
    slot->_isDragging = false;
  }

  void Release(engine::PointerEventData&) {
    slot->StopCoroutine(slot->_waitDragCoroutine);
    slot->_waitDragCoroutine = {};
    slot->_isDragging = false;
    std::shared_ptr<SandboxBehaviour> behaviour = dragBehaviour.lock();
    if (behaviour && behaviour->status() == BehaviourStatus::Started) behaviour->End();
  }
};

void SandboxSlot::WireMainSlotDrag() {
  SandboxBehaviour* behaviour = SandboxBehaviourManager::GetBehaviour(BehaviourType::Drag, this, sandboxObject());
  // An object without a drag behaviour gets no drag receiver.
  if (behaviour == nullptr) return;
  SandboxDragTrigger* trigger = GetTrigger<SandboxDragTrigger>();
  _dragGesture = std::make_shared<DragGesture>();
  _dragGesture->slot = this;
  _dragGesture->dragBehaviour = behaviour->weak_from_this();
  _dragEventThief.Reset();
  _isVerticalDragEventThief = false;
  _isDragging = false;
  _isDragged = false;
  // The handlers can keep a raw pointer because the receiver sits on the slot's own scene object
  // and _dragGesture is assigned only in this method.
  DragGesture* g = _dragGesture.get();
  trigger->onPointerDown.Add([g](engine::PointerEventData& e) { g->Press(e); });
  trigger->onBeginDrag.Add([g](engine::PointerEventData& e) { g->Begin(e); });
  trigger->onDrag.Add([g](engine::PointerEventData& e) { g->Step(e); });
  trigger->onEndDrag.Add([g](engine::PointerEventData& e) { g->EndDrag(e); });
  trigger->onPointerUp.Add([g](engine::PointerEventData& e) { g->Release(e); });
}

// Takes shared ownership of the event so that it outlives the wait, but only a weak hold on the
// behaviour, which is locked again afterwards.
engine::Routine SandboxSlot::DoWaitDrag(std::weak_ptr<SandboxBehaviour> behaviour,
                                        std::shared_ptr<engine::PointerEventData> data) {
  co_await engine::WaitForSeconds{kLongPressSeconds};
  SandboxObject* obj = sandboxObject();
  // On refusal the list keeps the gesture, as the hand-back at the end is skipped.
  if (obj && obj->dragPredicate && !obj->dragPredicate()) co_return;
  std::shared_ptr<SandboxBehaviour> drag = behaviour.lock();
  if (drag && drag->status() == BehaviourStatus::Ended && _dragGesture) _dragGesture->StartDrag(drag.get(), *data);
  // From here on Step finds no thief and drives the object directly.
  CheckRemoveThief(data.get());
}

void SandboxSlot::AddDragEventThief(SandboxDragTrigger* thief, bool isVertical) {
  _dragEventThief = thief;
  _isVerticalDragEventThief = isVertical;
}

void SandboxSlot::CheckRemoveThief(engine::PointerEventData* data) {
  SandboxDragTrigger* thief = _dragEventThief.Get();
  if (thief == nullptr) return;
  // The list is told before the reference is dropped; with null data it loses the gesture without
  // an end of drag.
  if (data != nullptr) thief->OnEndDrag(*data);
  _dragEventThief.Reset();
}

void SandboxSlot::CheckAddClickTrigger() {
  if (_isAddedClickTrigger) return;
  GetTrigger<SandboxClickTrigger>()->onPointerClick.Add([this](engine::PointerEventData& e) { OnTap(e); });
  SandboxSlot* mainSlot = main();
  // The main slot is left out, since its receiver would forward to itself. The lookup happens
  // once, so the main slot's receiver has to exist before the first call for the forwarding to be
  // made.
  SandboxDragTrigger* mainTrigger =
      !_isMain && mainSlot ? mainSlot->gameObject()->GetComponent<SandboxDragTrigger>() : nullptr;
  if (mainTrigger != nullptr) {
    // A tappable part of an object still drags the whole object.
    engine::Ref<SandboxDragTrigger> m(mainTrigger);
    SandboxDragTrigger* own = GetTrigger<SandboxDragTrigger>();
    // The reference is tested at each event because the main slot's receiver can be destroyed
    // before this one.
    own->onPointerDown.Add([m](engine::PointerEventData& e) { if (m) m->OnPointerDown(e); });
    own->onPointerUp.Add([m](engine::PointerEventData& e) { if (m) m->OnPointerUp(e); });
    own->onBeginDrag.Add([m](engine::PointerEventData& e) { if (m) m->OnBeginDrag(e); });
    own->onDrag.Add([m](engine::PointerEventData& e) { if (m) m->OnDrag(e); });
    own->onEndDrag.Add([m](engine::PointerEventData& e) { if (m) m->OnEndDrag(e); });
  }
  _isAddedClickTrigger = true;
}

void SandboxSlot::OnTap(engine::PointerEventData& e) {
  SandboxObject* obj = sandboxObject();
  if (obj && obj->clickPredicate && !obj->clickPredicate()) return;
  SandboxSlot* mainSlot = main();
  // Lifting the finger after a drag can still arrive as a click; _isDragged stays set until the
  // next press and filters it out.
  if ((mainSlot && mainSlot->_isDragged) || !Interactive()) return;
  _onClick.InvokeWithEventData(&e);
  SandboxAnalytics::Track("interact", {SandboxAnalytics::CurrentPage(GetArchitecture()), "1", obj ? obj->path() : ""});
}

}  // namespace Sandbox
