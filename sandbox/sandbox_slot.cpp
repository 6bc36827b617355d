/*
 * Keeps a slot's list of held objects in step with their back pointers, parents and drawing order,
 * and works out where an object lands in the slot. Awake finds the owner among the parents and
 * registers the slot with it; the main slot then wires its drag input. AddObject and RemoveObject
 * finish their own changes before they notify the owner's listeners, so these see the new state.
 * The placement methods build on the place collider and have fallbacks for a slot without one.
 */
#include "sandbox/sandbox_slot.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sandbox/sandbox_object.h"

namespace Sandbox {

using engine::Vector2;
using engine::Vector3;

void SandboxSlot::ClickedEvent::InvokeWithEventData(engine::PointerEventData* data) {
  _eventData = data;
  Invoke();
  // The pointer is borrowed for the length of the call; clearing it keeps a listener from reading
  // it once delivery is over.
  _eventData = nullptr;
}

SandboxSlot::ClickedEvent& SandboxSlot::onClick() {
  CheckAddClickTrigger();
  return _onClick;
}

SandboxObject* SandboxSlot::sandboxObject() const { return _sandboxObject.Get(); }

engine::Collider2D* SandboxSlot::eventCollider() const {
  if (!_eventCollider) _eventCollider = GetComponent<engine::Collider2D>();
  return _eventCollider.Get();
}

// as_const picks the const overload, which does the lookup and caches it; without it this method
// would call itself forever.
engine::Collider2D* SandboxSlot::eventCollider() { return std::as_const(*this).eventCollider(); }

SandboxSlot* SandboxSlot::main() const {
  SandboxObject* owner = _sandboxObject.Get();
  return owner ? owner->mainSlot() : nullptr;
}

int SandboxSlot::ObjectCountExcept(const SandboxObject* leaving) const {
  int count = 0;
  for (const engine::Ref<SandboxObject>& held : _objects) {
    const SandboxObject* obj = held.Get();
    if (obj && obj != leaving) ++count;
  }
  return count;
}

bool SandboxSlot::isFull() const {
  // A negative capacity means unlimited, whereas 0 makes even an empty slot full.
  if (_maxObjectCount < 0) return false;
  return static_cast<int64_t>(_objects.size()) >= _maxObjectCount;
}

engine::SortingGroup* SandboxSlot::sortingGroup() {
  if (!_sortingGroup) {
    engine::SortingGroup* group = GetComponent<engine::SortingGroup>();
    // A missing group stays uncached, so a slot asked while empty is asked again later and can
    // still get its group once it holds something.
    if (!group && !_isMain && !_objects.empty()) group = gameObject()->AddComponent<engine::SortingGroup>();
    _sortingGroup = group;
  }
  return _sortingGroup.Get();
}

bool SandboxSlot::Interactive() const {
  SandboxObject* owner = _sandboxObject.Get();
  if (!owner) return SandboxComponent::Interactive();
  return SandboxComponent::Interactive() && owner->Interactive();
}

void SandboxSlot::AddObject(SandboxObject* obj, bool asParent) {
  if (!obj) return;
  if (std::find(_objects.begin(), _objects.end(), obj) != _objects.end()) return;
  _objects.emplace_back(obj);
  obj->SetBelongSlot(this);
  if (asParent) obj->transform()->SetParent(transform(), true);
  // The count already includes the new object: the first one gets order 1, the second 2. Listing
  // it first also lets sortingGroup() below create the group for a slot that was empty.
  obj->SetOrder(static_cast<int32_t>(_objects.size()));
  if (asParent) {
    if (engine::SortingGroup* group = sortingGroup()) group->SetSortingOrder(order());
  }
  if (SandboxObject* owner = _sandboxObject.Get(); owner && !owner->onSlotAddObject.Empty())
    owner->onSlotAddObject.Invoke(this, obj);
}

void SandboxSlot::RemoveObject(SandboxObject* obj, engine::Transform* newParent) {
  if (!obj) return;
  auto it = std::find(_objects.begin(), _objects.end(), obj);
  if (it == _objects.end()) return;
  _objects.erase(it);
  obj->SetBelongSlot(nullptr);
  // An object added without parenting, or moved elsewhere since, keeps its present parent.
  if (obj->transform()->Parent() == transform()) obj->transform()->SetParent(newParent, true);
  if (SandboxObject* owner = _sandboxObject.Get(); owner && !owner->onSlotRemoveObject.Empty())
    owner->onSlotRemoveObject.Invoke(this, obj);
}

Vector2 SandboxSlot::ClosestWorldPoint(const SandboxObject* obj, bool isCenter, bool isStick) const {
  Vector3 own = transform()->Position();
  Vector2 slotPosition(own.x, own.y);
  engine::Collider2D* place = _placeCollider.Get();
  if (!place) return slotPosition;
  if (_slotType == SlotType::Point) {
    Vector3 c = place->bounds().center;
    return {c.x, c.y};
  }
  if (_slotType != SlotType::Line && _slotType != SlotType::Plane) return slotPosition;

  const engine::Rect& rect = obj->initialMainSlotRect();
  Vector2 anchor = obj->initialMainSlotAnchor();
  Vector3 p = obj->transform()->Position();
  float w = isStick ? rect.height : rect.width;
  float ax = isStick ? 0.5f : anchor.x;
  float k = w * (0.5f - ax);
  // The query point is the object's centre along x; as written it takes the stick's height for
  // its width and centres it even when the pivot is not in the middle.
  Vector2 query(p.x - k, p.y);
  if (isCenter) query.y += rect.height * (0.5f - anchor.y);
  Vector2 c = place->ClosestPoint(query);
  Vector2 left = place->ClosestPoint({c.x - w / 2.0f, c.y});
  Vector2 right = place->ClosestPoint({c.x + w / 2.0f, c.y});
  // An end of the object that sticks out of the collider shifts the result back by that length.
  float x = c.x - k - ((c.x - w / 2.0f) - left.x) - ((c.x + w / 2.0f) - right.x);
  float y = _slotType == SlotType::Line ? place->bounds().center.y : left.y + right.y - c.y;
  return {x, y};
}

Vector2 SandboxSlot::ClosestLocalPoint(const SandboxObject* obj, bool isCenter, bool isStick) const {
  Vector2 world = ClosestWorldPoint(obj, isCenter, isStick);
  Vector3 local = transform()->InverseTransformPoint({world.x, world.y, 0.0f});
  return {local.x, local.y};
}

float SandboxSlot::GetPlaceYRatio(float yValue) const {
  engine::Collider2D* place = _placeCollider.Get();
  if (!place) return 0.0f;
  engine::Bounds b = place->bounds();
  float bottom = b.center.y - b.extents.y;
  float height = 2.0f * b.extents.y;
  // With centre 3 and extent 2 the bottom is 1 and the height 4, so a yValue of 2 gives 0.25.
  return height > 0.0f ? (yValue - bottom) / height : 0.0f;
}

void SandboxSlot::Awake() {
  SandboxComponent::Awake();
  gameObject()->SetLayer(SandboxLayer::IgnoreRaycast());
  if (engine::Collider2D* place = _placeCollider.Get()) place->gameObject()->SetLayer(SandboxLayer::IgnoreRaycast());
  // This has to follow the two calls above: when the place collider sits on the slot's own scene
  // object, they would put a blocking slot back on the ignored layer.
  if (_isEventBlock) gameObject()->SetLayer(SandboxLayer::Default());

  SandboxObject* owner = GetComponentInParent<SandboxObject>(true);
  _sandboxObject = owner;
  if (!owner) {
    LogError(Name());
    LogError("SanboxObject is null in parent.");
    return;
  }
  owner->AddSlot(this);
  // The wiring asks for the drag behaviour by owner, so _sandboxObject must be set by now.
  if (_isMain) WireMainSlotDrag();
}

void SandboxSlot::Start() {
  // Listeners stored with the asset never go through onClick(), so their slot is wired here.
  if (_onClick.GetPersistentEventCount() > 0) CheckAddClickTrigger();
}

}  // namespace Sandbox
