#pragma once
// A place on a sandbox object that receives other sandbox objects: a hand, a seat, a shelf, a
// pool, the ground of a scene. Every object has at least its main slot, its own body. A slot knows
// its object, its kind (tag) and shape (type), where it reacts (event collider) and where held
// objects go (place collider), its capacity and the objects it holds, and keeps the list and the
// parenting consistent; behaviours decide what it accepts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/listener_event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/sorting_group.h"
#include "sandbox/sandbox_component.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_slot_configs.h"

namespace engine {
class PointerEventData;
}

namespace Sandbox {

class SandboxBehaviour;
class SandboxDragTrigger;
class SandboxObject;

class SandboxSlot : public SandboxComponent {
 public:
  enum class SlotTag : int32_t {
    None = 0,
    Mouth = 5,
    Hand = 10,
    Seat = 20,
    Bed = 30,
    Wearable = 50,
    Floor = 60,
    Platform = 65,
    Pool = 70,
    Tableware = 80,
    Ground = 90,
    ScrollList = 100,
    Contact = 110,
    Tent = 120,
    Hook = 130,
  };
  enum class SlotType : int32_t { Point = 0, Line = 1, Plane = 2 };

  // The slot's click event; eventData is the pointer event being delivered, set only while the
  // event is invoked through InvokeWithEventData.
  class ClickedEvent : public engine::ListenerEvent {
   public:
    engine::PointerEventData* eventData() const { return _eventData; }
    void InvokeWithEventData(engine::PointerEventData* data);

   private:
    engine::PointerEventData* _eventData = nullptr;
  };

  // Wires the slot for clicks first (CheckAddClickTrigger): reading it is what makes a slot
  // tappable.
  ClickedEvent& onClick();

  bool isMain() const { return _isMain; }
  SlotTag slotTag() const { return _slotTag; }
  void SetSlotTag(SlotTag tag) { _slotTag = tag; }
  SlotType slotType() const { return _slotType; }
  void SetSlotType(SlotType type) { _slotType = type; }
  engine::Collider2D* placeCollider() const { return _placeCollider.Get(); }
  SandboxObject* sandboxObject() const;
  int32_t maxObjectCount() const { return _maxObjectCount; }
  bool isEventBlock() const { return _isEventBlock; }
  bool isDragging() const { return _isDragging; }
  bool isDragged() const { return _isDragged; }
  SandboxSlotConfigs& configs() { return _configs; }
  const SandboxSlotConfigs& configs() const { return _configs; }

  // The set collider, or the first 2D collider of the slot's own scene object, looked up once.
  engine::Collider2D* eventCollider();
  engine::Collider2D* eventCollider() const;
  // The main slot of the owning object; none without a living owner.
  SandboxSlot* main() const;
  // The held objects in the order they were added. Adding goes through AddObject; the
  // behaviours' end removes from it directly.
  std::vector<engine::Ref<SandboxObject>>& objects() { return _objects; }
  const std::vector<engine::Ref<SandboxObject>>& objects() const { return _objects; }
  // The living objects held other than `leaving`. End hooks ask this: they may run before the
  // slot lets the giver of the ending behaviour go.
  int ObjectCountExcept(const SandboxObject* leaving) const;
  // False for a negative capacity; else whether the slot holds at least maxObjectCount objects.
  bool isFull() const;

  // The slot's own sorting group; one is added to a non-main slot once it holds an object.
  engine::SortingGroup* sortingGroup() override;
  // The slot's locks and those of its owner object.
  bool Interactive() const override;

  // Puts an object into the slot: it is listed, points back at the slot, draws at the place given
  // by the new count and, `asParent`, becomes a child of the slot. Nothing when already held.
  void AddObject(SandboxObject* obj, bool asParent);
  // Takes an object out of the slot; a direct child of the slot moves under `newParent` (none:
  // the scene's top level), keeping its world position. Nothing when not held.
  void RemoveObject(SandboxObject* obj, engine::Transform* newParent);

  // Where the object goes in this slot, in world space: the place collider's centre for a Point,
  // a point along the place collider for a Line or Plane (shifted back by what would stick out),
  // else the slot's position.
  engine::Vector2 ClosestWorldPoint(const SandboxObject* obj, bool isCenter, bool isStick) const;
  // The same point in the slot's local space.
  engine::Vector2 ClosestLocalPoint(const SandboxObject* obj, bool isCenter, bool isStick) const;
  // Where a world height lies in the place collider: 0 at its bottom, 1 at its top, not clamped;
  // 0 without a place collider or for a flat one.
  float GetPlaceYRatio(float yValue) const;

  // The component T on the slot's scene object, added when missing; the scene object moves to the
  // default layer so that it receives pointer events.
  template <class T>
  T* GetTrigger() {
    gameObject()->SetLayer(SandboxLayer::Default());
    return gameObject()->GetOrAddComponent<T>();
  }
  // The click wiring, made once: a click receiver raising onClick, and on a slot other than the main
  // one a drag receiver that passes the gesture on to the main slot's.
  void CheckAddClickTrigger();
  // Lends the object's drag gesture to an in-scene list's drag receiver.
  void AddDragEventThief(SandboxDragTrigger* thief, bool isVertical);
  SandboxDragTrigger* dragEventThief() const { return _dragEventThief.Get(); }
  // Takes the gesture back from the list: the list gets an end of drag with `data` (when given).
  void CheckRemoveThief(engine::PointerEventData* data);
  // The long press: after 0.3 s held still the drag behaviour starts, when the object lets it.
  engine::Routine DoWaitDrag(std::weak_ptr<SandboxBehaviour> behaviour, std::shared_ptr<engine::PointerEventData> data);

  void Awake() override;
  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("_onClick", _onClick);
    v("_isMain", _isMain);
    v("_slotTag", _slotTag);
    v("_slotType", _slotType);
    v("_eventCollider", _eventCollider);
    v("_placeCollider", _placeCollider);
    v("_maxObjectCount", _maxObjectCount);
    v("_isEventBlock", _isEventBlock);
    v("_configs", _configs);
  }

 private:
  // The gesture logic of a main slot's drag receiver.
  struct DragGesture;

  // The drag gesture of the object, wired on its main slot at creation.
  void WireMainSlotDrag();
  void OnTap(engine::PointerEventData& e);

  ClickedEvent _onClick;
  bool _isMain = false;
  SlotTag _slotTag = SlotTag::None;
  SlotType _slotType = SlotType::Point;
  mutable engine::Ref<engine::Collider2D> _eventCollider;
  engine::Ref<engine::Collider2D> _placeCollider;
  engine::Ref<SandboxObject> _sandboxObject;
  // The drag receiver that takes this slot's drag gesture for now (an in-scene list item).
  engine::Ref<SandboxDragTrigger> _dragEventThief;
  bool _isVerticalDragEventThief = false;
  bool _isAddedClickTrigger = false;
  bool _isDragging = false;
  bool _isDragged = false;
  engine::RoutineHandle _waitDragCoroutine;
  std::shared_ptr<DragGesture> _dragGesture;
  int32_t _maxObjectCount = 1;
  bool _isEventBlock = false;
  std::vector<engine::Ref<SandboxObject>> _objects;
  engine::Ref<engine::SortingGroup> _sortingGroup;
  SandboxSlotConfigs _configs;
};

}  // namespace Sandbox
