/*
 * Carries an object from one place to another under the finger. OnStart frees it from its slot and
 * lifts it, Drag keeps a follow routine alive and searches for slots every few frames, and OnEnd
 * settles it and picks the behaviour that receives it. The searches fill _tempOverlapColliders and
 * _tempOverlapSlots afresh, while _tempOverlapBehaviours grows over the whole drag and is emptied
 * on release. A release runs in a fixed order: last search, choice of receiver, then the limit on
 * placed adults, which needs to see where the object ended up.
 */
#include "sandbox/behaviours/objects/sandbox_behaviour_drag.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_filter2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "sandbox/behaviours/objects/object_behaviour_hooks.h"
#include "sandbox/behaviours/objects/object_behaviour_support.h"
#include "sandbox/behaviours/objects/sandbox_drag_view.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/page_number.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

using engine::Vector2;
using ObjectBehaviourSupport::CallHooks;

constexpr float kLiftSeconds = 0.2f;
constexpr int kLiftOrder = 9000;
// In parent units per follow step: a sideways move of 0.5 or less leaves the facing alone, so
// slight jitter does not flip the object.
constexpr float kFlipMove = 0.5f;
constexpr int kHoverEveryFrames = 4;

Vector2 World2(const engine::Transform* t) {
  const engine::Vector3 p = t->Position();
  return {p.x, p.y};
}

float WorldZ(const SandboxComponent* c) { return c->transform()->Position().z; }

std::string TextOf(const engine::Object* o) { return o ? o->Name() : std::string(); }

}  // namespace

bool SandboxBehaviourDrag::Filter() { return giver() != nullptr && giver()->configs().drag.isGiver; }

bool SandboxBehaviourDrag::IsEnabled() {
  SandboxObject* obj = giver();
  if (obj == nullptr || !obj->configs().drag.canDrag) return false;
  SandboxSlot* holder = obj->belongSlot();
  return holder == nullptr || holder->Interactive();
}

// ---- Finger position ------------------------------------------------------------------------

Vector2 SandboxBehaviourDrag::GetDragWorldPosition(const engine::PointerEventData& data) const {
  SandboxObject* obj = giver();
  const engine::Vector3 at = obj ? obj->transform()->Position() : engine::Vector3();
  const Vector2 w = SandboxHooks::ScreenToWorld(data.position, at);
  if (!SandboxDragView::viewCorners) return w;
  // Corner 0 holds the lower x and y bounds and corner 2 the upper ones, so the finger is held
  // inside the view: with x from -5 to 5, a finger at 7 counts as 5.
  const std::array<engine::Vector3, 4> corners = SandboxDragView::viewCorners();
  const float x = w.x < corners[0].x ? corners[0].x : (w.x > corners[2].x ? corners[2].x : w.x);
  const float y = w.y < corners[0].y ? corners[0].y : (w.y > corners[2].y ? corners[2].y : w.y);
  return {x, y};
}

// Gives the finger in the space localPosition uses, so the two can be subtracted. The result
// depends on the current parent: a value taken before reparenting must not be mixed with one taken
// after. The giver must exist.
Vector2 SandboxBehaviourDrag::FingerInParent(const engine::PointerEventData& data) const {
  return giver()->InverseTransformPoint(GetDragWorldPosition(data));
}

// ---- Lift -----------------------------------------------------------------------------------

void SandboxBehaviourDrag::OnStart(const BehaviourArgs* args) {
  SandboxObject* obj = giver();
  if (obj == nullptr) return;
  StopFollow();
  obj->SetDragIndex(obj->dragIndex() + 1);
  _lastPointerEventData = args ? args->pointerEventData : nullptr;
  // Without an event from the caller an empty one is made, since the lift and the follow routine
  // dereference it unchecked.
  if (!_lastPointerEventData) _lastPointerEventData = std::make_shared<engine::PointerEventData>(nullptr);
  _currentPointerEventData = _lastPointerEventData;

  SandboxWorld* world = SandboxWorld::instance();
  engine::Transform* root = world ? world->transform() : nullptr;
  if (SandboxSlot* holder = obj->belongSlot())
    holder->RemoveObject(obj, root);
  else
    obj->transform()->SetParent(root, true);

  SandboxBehaviour* last = obj->lastBehaviour().get();
  if (last && last->receiver() && last->giver() && last != this && last->status() != BehaviourStatus::Ended)
    last->End();

  tween.Kill();
  const auto& drag = obj->configs().drag;
  // Measured after the reparenting above, because finger and object must share one parent space.
  const Vector2 p = FingerInParent(*_lastPointerEventData);
  const Vector2 l = obj->localPosition();
  engine::Sequence lift = engine::Tweens::Sequence();
  // The move is a difference, not a target: finger at (3, 2), object at (1, 1) and an offset of
  // (0, 0.5) give (2, 1.5). A blendable tween adds its share to the position, so the follow
  // routine can shift the object during the same 0.2 seconds.
  lift.Join(SandboxObjectTween::DoBlendableLocalMove(obj, p - l + drag.dragOffset, kLiftSeconds));
  lift.Join(SandboxObjectTween::DoLocalRotate(obj, drag.dragAngle, kLiftSeconds));
  lift.Join(SandboxObjectTween::DoLocalScale(obj, drag.dragScale, kLiftSeconds));
  tween = lift;

  obj->SetOrder(kLiftOrder);
  CallHooks<ICustomActionDrag>(obj, &ICustomActionDrag::StartCustomActionDrag, receiver(), obj, this);
  CheckBehavioursOnDrag();
  PlayDragSound();
}

void SandboxBehaviourDrag::PlayDragSound() {
  SandboxObject* obj = giver();
  const auto& sound = obj->configs().sound;
  // A pet keeps to its numbered drag sound, played at its own sound parent; a custom name is not
  // looked at.
  if (obj->variety() == "Pet") {
    SoundManager::PlaySound(ObjectBehaviourSupport::DragSoundName(sound.dragSound),
                            engine::Ref<engine::Transform>(ObjectBehaviourSupport::SoundParent(obj)));
    return;
  }
  const std::string name = sound.customDragSound && !sound.customDragSound->empty()
                               ? *sound.customDragSound
                               : ObjectBehaviourSupport::DragSoundName(sound.dragSound);
  SandboxObject* owner = receiver() ? receiver()->sandboxObject() : obj;
  SoundManager::PlaySound(name, engine::Ref<engine::Transform>(ObjectBehaviourSupport::SoundParent(owner ? owner : obj)));
}

// ---- Drag step and the follow routine ----------------------------------------------------------

void SandboxBehaviourDrag::Drag(engine::PointerEventData& data) {
  SandboxObject* obj = giver();
  if (obj == nullptr) return;
  _currentPointerEventData = data.SharedFromThis();
  // The routine starts with the first drag step, and again if it has stopped, so repeated pointer
  // events do not stack routines.
  if (!_dragAndStay.IsRunning()) _dragAndStay = obj->StartCoroutine(DoDragAndStay());
  if (engine::Time::FrameCount() % kHoverEveryFrames == 0) CheckBehavioursOnDrag();
  if (SandboxDragView::focus) SandboxDragView::focus(obj->gameObject());
  CallHooks<ICustomActionWhenDrag>(obj, &ICustomActionWhenDrag::Drag, receiver(), obj, this);
}

// Each pass moves the object by the finger's shift since the pass before and then notes the finger
// again in c. Adding a shift, instead of setting the position, keeps the gap that the lift offset
// made. The routine waits a frame before moving anything, and the loop ends once the object is
// gone.
engine::Routine SandboxBehaviourDrag::DoDragAndStay() {
  _followTarget = giver();
  Vector2 c = FingerInParent(*_currentPointerEventData);
  co_await engine::NextFrame{};
  while (SandboxObject* target = _followTarget.Get()) {
    const Vector2 v = FingerInParent(*_lastPointerEventData);
    const Vector2 delta = v - c;
    target->SetLocalPosition(target->localPosition() + delta);
    _lastPointerEventData = _currentPointerEventData;
    const auto& drag = target->configs().drag;
    // A shift of 0.6 to the right passes the threshold and sets the flip to the opposite of
    // isFaceRight, a shift of -0.6 sets it to isFaceRight; so a right-facing drawing is flipped
    // while it moves left.
    if (std::fabs(delta.x) > kFlipMove && drag.isDragWithFlip)
      target->SetIsFlipMainSlot(delta.x < 0.0f ? drag.isFaceRight : !drag.isFaceRight);
    c = FingerInParent(*_currentPointerEventData);
    co_await engine::NextFrame{};
  }
}

void SandboxBehaviourDrag::StopFollow() {
  // The routine was started on the object, so it has to be stopped there; _followTarget remembers
  // which one it was.
  if (_dragAndStay.IsRunning())
    if (SandboxObject* target = _followTarget.Get()) target->StopCoroutine(_dragAndStay);
  _dragAndStay = {};
}

// ---- Hover search -----------------------------------------------------------------------------

void SandboxBehaviourDrag::AddSlotsOf(SandboxSlot* touched, bool taggedOnly) {
  // Touching one slot brings in its owner's other slots too. The set rejects repeats when several
  // colliders belong to one owner, and the vector keeps the order of discovery.
  SandboxObject* owner = touched->sandboxObject();
  if (owner == nullptr) return;
  for (const engine::Ref<SandboxSlot>& ref : owner->slots()) {
    SandboxSlot* slot = ref.Get();
    if (slot == nullptr || (taggedOnly && slot->slotTag() == SandboxSlot::SlotTag::None)) continue;
    if (_tempOverlapSlotSet.insert(slot).second) _tempOverlapSlots.push_back(slot);
  }
}

void SandboxBehaviourDrag::RebuildSlots(bool taggedOnly) {
  // Works on the colliders of the latest search, so CheckBehavioursOnDrag has to run first.
  _tempOverlapSlots.clear();
  _tempOverlapSlotSet.clear();
  for (engine::Collider2D* collider : _tempOverlapColliders)
    if (SandboxSlot* slot = collider->gameObject()->GetComponent<SandboxSlot>()) AddSlotsOf(slot, taggedOnly);
}

// Receiver and giver must both exist. Besides a lost touch, a disabled behaviour or a
// non-interactive side, it turns down slots of the dragged object itself and slots of an object
// lying directly in it. Deeper nesting passes here and is caught by CarriesObject on release.
bool SandboxBehaviourDrag::ShouldEnd(SandboxBehaviour& b) const {
  const bool overlap = b.Overlap();
  const bool enabled = b.IsEnabled();
  const bool interactive = b.receiver()->Interactive() && b.giver()->Interactive();
  if (!(overlap && enabled && interactive)) return true;
  SandboxObject* owner = b.receiver()->sandboxObject();
  if (owner == giver()) return true;
  SandboxSlot* ownerHolder = owner ? owner->belongSlot() : nullptr;
  return ownerHolder != nullptr && ownerHolder->sandboxObject() == b.giver();
}

void SandboxBehaviourDrag::CheckBehavioursOnDrag() {
  SandboxObject* obj = giver();
  if (obj == nullptr) return;
  _tempOverlapColliders.clear();
  const engine::Bounds bounds = obj->GetSlotCollidersBounds();
  const engine::Vector3 lo = bounds.center - bounds.extents;
  const engine::Vector3 hi = bounds.center + bounds.extents;
  // The filter names the sandbox layers but leaves layer filtering off, so every layer counts.
  engine::ContactFilter2D filter;
  filter.layerMask = SandboxLayer::IgnoreRaycastOrDefault();
  engine::Physics2D::OverlapArea({lo.x, lo.y}, {hi.x, hi.y}, filter, _tempOverlapColliders);
  RebuildSlots(true);

  // Touches that no longer hold are ended before new ones are entered, so an object moving from
  // one slot to the next leaves the first one first.
  for (const std::weak_ptr<SandboxBehaviour>& weak : _tempOverlapBehaviours) {
    std::shared_ptr<SandboxBehaviour> b = weak.lock();
    if (!b || !b->receiver() || !b->giver() || b->status() != BehaviourStatus::Entered) continue;
    if (ShouldEnd(*b)) b->End();
  }

  // Looping over a copy keeps the loop valid if entering a behaviour changes _tempOverlapSlots.
  _slotCopy.assign(_tempOverlapSlots.begin(), _tempOverlapSlots.end());
  for (SandboxSlot* slot : _slotCopy) {
    for (BehaviourType kind : SandboxBehaviourTypes::Drag) {
      SandboxBehaviour* b = SandboxBehaviourManager::GetBehaviour(kind, slot, obj);
      if (b == nullptr || b->status() != BehaviourStatus::Ended) continue;
      if (ShouldEnd(*b)) continue;
      b->Enter(nullptr);
      // An ended behaviour stays in the list and can be entered again, so it must not be added
      // twice: on release the second entry would end the very behaviour the first one had chosen.
      const bool known = std::any_of(_tempOverlapBehaviours.begin(), _tempOverlapBehaviours.end(),
                                     [b](const std::weak_ptr<SandboxBehaviour>& w) { return w.lock().get() == b; });
      if (!known) _tempOverlapBehaviours.push_back(b->weak_from_this());
    }
  }
}

// ---- Release --------------------------------------------------------------------------------

void SandboxBehaviourDrag::OnEnd() {
  SandboxObject* obj = giver();
  StopFollow();
  if (SandboxDragView::loseFocus) SandboxDragView::loseFocus();
  if (obj == nullptr) return;
  // The lift may still be running on a quick release; left alive, it would pull rotation and scale
  // against the settling tween.
  tween.Kill();
  engine::Sequence settle = engine::Tweens::Sequence();
  settle.Join(SandboxObjectTween::DoLocalRotate(obj, obj->initialLocalEulerAngles(), kLiftSeconds));
  settle.Join(SandboxObjectTween::DoLocalScale(obj, obj->initialLocalScale(), 0.1f));
  tween = settle;
  CallHooks<ICustomActionDrag>(obj, &ICustomActionDrag::EndCustomActionDrag, receiver(), obj, this);
  // Pushes transform changes into the physics engine, so the last search sees the object where it
  // is now.
  engine::Physics2D::SyncTransforms();
  CheckBehavioursOnDrag();
  CheckBehavioursOnEndDrag();
  LimitNpcAmount();
}

// ---- Adult-doll limit ---------------------------------------------------------------------------

namespace {

// Adults put back into the picker are parked at this local x, and PlacedAdults skips whatever
// stands there or further left.
constexpr float kParkedX = -1000.0f;
constexpr const char* kNpcContainer = "NpcContainer";
constexpr const char* kObjectInParticle = "Particles/Prefabs/Common/UI/UIObjectIn.prefab";

// Whether the object is held, through any chain of slots, by one of the two objects.
bool HeldBy(const SandboxObject* obj, const SandboxObject* a, const SandboxObject* b) {
  // Guards against a ring of holders. The walk climbs from holder to holder until an object lies
  // in no slot; a null a or b matches nothing.
  std::unordered_set<const SandboxObject*> seen{obj};
  for (const SandboxSlot* slot = obj->belongSlot(); slot != nullptr;) {
    const SandboxObject* holder = slot->sandboxObject();
    if (holder == nullptr || !seen.insert(holder).second) return false;
    if (holder == a || holder == b) return true;
    slot = holder->belongSlot();
  }
  return false;
}

std::optional<int64_t> HolderTimestamp(const SandboxObjectDataT* record) {
  if (record == nullptr || !record->BelongSlotInfo) return std::nullopt;
  return record->BelongSlotInfo->Timestamp;
}

}  // namespace

std::vector<SandboxObject*> SandboxBehaviourDrag::PlacedAdults(SandboxObject* picker) const {
  SandboxObject* dragged = giver();
  std::vector<SandboxObject*> placed;
  auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>();
  if (system == nullptr) return placed;
  for (const engine::Ref<SandboxObject>& ref : system->objects()) {
    SandboxObject* o = ref.Get();
    if (o == nullptr || o == dragged || o->variety() != "Adult") continue;
    if (HeldBy(o, picker, dragged)) continue;
    if (!(o->localPosition().x > kParkedX) || !o->Interactive()) continue;
    placed.push_back(o);
  }
  return placed;
}

SandboxObject* SandboxBehaviourDrag::OldestMovedAdult(std::vector<SandboxObject*> placed) const {
  if (placed.empty()) return nullptr;
  // Oldest placement first; an adult without holder information has no age and goes last, and
  // adults of the same age keep the scene's order.
  std::stable_sort(placed.begin(), placed.end(), [](SandboxObject* a, SandboxObject* b) {
    const std::optional<int64_t> ta = HolderTimestamp(&a->objectSerializeInfo());
    const std::optional<int64_t> tb = HolderTimestamp(&b->objectSerializeInfo());
    // With times 50, none and 20 the order becomes 20, 50, none; two adults without a time compare
    // as equal, which a valid ordering needs.
    if (!ta || !tb) return ta.has_value() && !tb.has_value();
    return *ta < *tb;
  });
  auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>();
  for (SandboxObject* o : placed) {
    const Text id = Extensions::UpdateObjectId(&o->objectSerializeInfo());
    if (!id || system == nullptr) continue;
    // Without either record the adult counts as not moved by the child.
    const std::optional<int64_t> user = HolderTimestamp(system->DownloadData(*id, false).get());
    const std::optional<int64_t> designer = HolderTimestamp(system->DownloadData(*id, true).get());
    // The first adult whose two records carry different times is taken, so a younger moved adult
    // goes before an older unmoved one. When none qualifies, the oldest goes.
    if (user && designer && *user != *designer) return o;
  }
  return placed.front();
}

void SandboxBehaviourDrag::LimitNpcAmount() {
  SandboxObject* obj = giver();
  auto* system = GetArchitecture()->GetSystem<SandboxObjectSystem>();
  if (obj == nullptr || system == nullptr) return;
  const PageNumber page = system->CurrentScene();
  if (page == PageNumber::Human || page == PageNumber::Pet) return;
  if (obj->variety() != "Adult") return;
  if (obj->currentBehaviour() && obj->currentBehaviour()->type() == BehaviourType::ScrollList) return;
  SandboxObject* picker = ScrollListHooks::NpcPicker();
  if (picker != nullptr && obj->rootBelongObj() == picker) return;

  const std::vector<SandboxObject*> placed = PlacedAdults(picker);
  Log("placedHumanList:" + std::to_string(placed.size()));
  // The dragged adult is not among the placed ones: with a maximum of 10, nine others plus this
  // one may stay, while ten others send one back to the picker.
  if (static_cast<int>(placed.size()) < ScrollListHooks::NpcMaxCount() || picker == nullptr) return;
  SandboxObject* adult = OldestMovedAdult(placed);
  SandboxSlot* container = picker->FindSlot(kNpcContainer);
  ISandboxScrollList* list = container ? container->gameObject()->GetComponentInChildren<ISandboxScrollList>(true) : nullptr;
  if (adult == nullptr || container == nullptr) return;

  engine::Transform* parent = adult->transform()->Parent();
  // Played before the adult is moved, since it takes the adult's present parent, order and
  // position.
  if (engine::GameObject* particle = Function::PlayParticleOnSandObject(kObjectInParticle, parent, adult->order() + 1, 0.0f, true))
    particle->transform()->SetPosition(adult->transform()->Position());

  if (SandboxSlot* holder = adult->belongSlot()) {
    SandboxWorld* world = SandboxWorld::instance();
    holder->RemoveObject(adult, world ? world->transform() : nullptr);
  }
  if (const std::shared_ptr<SandboxBehaviour> current = adult->currentBehaviour();
      current && current->status() != BehaviourStatus::Ended)
    current->End();
  adult->SetLocalScale(adult->initialLocalScale());
  adult->SetLocalEulerAngles(adult->initialLocalEulerAngles());
  adult->SetLocalPosition({kParkedX, 0.0f});
  const std::string id = Extensions::UpdateObjectId(&adult->objectSerializeInfo()).value_or("");
  Log("ReplaceObject:" + id);

  std::optional<std::string> lastId;
  if (list != nullptr) {
    // Read before the insertion, which would make the adult itself the last entry; copied, because
    // the insertion may change the list behind the reference.
    const std::vector<std::string>& ids = list->objectList();
    if (!ids.empty()) lastId = ids.back();
    list->InsertObjectID(static_cast<int>(ids.size()), id, true);
  }
  if (SandboxBehaviour* back = SandboxBehaviourManager::GetBehaviour(BehaviourType::ScrollList, container, adult))
    back->DeserializeStart();

  SandboxObjectDataT& record = adult->objectSerializeInfo();
  record.Deserializable = false;
  // After the last entry; a last entry without a record counts as an empty list.
  const SandboxObjectSystem::RecordPtr last = lastId ? system->DownloadData(*lastId, false) : nullptr;
  // A last entry with priority 4 gives 5, an empty list gives 1.
  record.ListPriority = last ? last->ListPriority + 1.0 : 1.0;
  system->SerializeObjectAndBehaviour(*adult, true, true, true);
}

bool SandboxBehaviourDrag::CarriesObject(SandboxObject* target) const {
  // Walks down through the slots of the dragged object, which the caller has checked for null;
  // objects already seen are skipped, so a ring ends.
  std::vector<SandboxObject*> stack{giver()};
  std::unordered_set<SandboxObject*> seen;
  while (!stack.empty()) {
    SandboxObject* o = stack.back();
    stack.pop_back();
    if (!seen.insert(o).second) continue;
    for (const engine::Ref<SandboxSlot>& slot : o->slots()) {
      if (!slot) continue;
      for (const engine::Ref<SandboxObject>& held : slot->objects()) {
        if (!held) continue;
        if (held.Get() == target) return true;
        stack.push_back(held.Get());
      }
    }
  }
  return false;
}

void SandboxBehaviourDrag::DropAt(Vector2 worldPosition) {
  SandboxObjectExtensions::CastBehaviourAndStart(giver(), worldPosition);
}

void SandboxBehaviourDrag::CheckBehavioursOnEndDrag() {
  SandboxObject* obj = giver();
  if (obj == nullptr) return;
  std::vector<std::shared_ptr<SandboxBehaviour>> mine;
  for (const std::weak_ptr<SandboxBehaviour>& weak : _tempOverlapBehaviours) {
    std::shared_ptr<SandboxBehaviour> b = weak.lock();
    if (!b) continue;
    if (!b->giver() || !b->receiver()) {
      LogWarning("物品为null：" + std::string(BehaviourTypeName(b->type())) + " " + TextOf(b->giver()) + " " +
                 TextOf(b->receiver()));
      continue;
    }
    if (b->giver() == obj) mine.push_back(std::move(b));
  }
  _tempOverlapBehaviours.clear();
  // The receiver with the lowest world z comes first: -2 wins over 1. At equal z the behaviour
  // added earlier in the drag stays ahead.
  std::stable_sort(mine.begin(), mine.end(), [](const auto& a, const auto& b) {
    return WorldZ(a->receiver()) < WorldZ(b->receiver());
  });

  std::shared_ptr<SandboxBehaviour> chosen;
  for (const std::shared_ptr<SandboxBehaviour>& b : mine) {
    if (b->status() != BehaviourStatus::Entered) continue;
    if (!chosen)
      chosen = b;
    else
      b->End();
  }

  // Untagged slots are needed from here on, since blocking and front objects are looked up among
  // all slots of the touched owners.
  RebuildSlots(false);
  const Vector2 position = World2(obj->transform());

  // Starting here would place the object inside something it carries itself and close a ring of
  // holders.
  if (chosen && CarriesObject(chosen->receiver()->sandboxObject())) {
    LogError("循环引用：" + TextOf(chosen->receiver()->sandboxObject()));
    chosen->End();
    DropAt(position);
    return;
  }

  if (chosen) {
    const float chosenZ = WorldZ(chosen->receiver());
    for (SandboxSlot* slot : _tempOverlapSlots) {
      if (!slot->isEventBlock()) continue;
      engine::Collider2D* collider = slot->gameObject()->GetComponent<engine::Collider2D>();
      if (collider == nullptr || WorldZ(slot) >= chosenZ || !collider->OverlapPoint(position)) continue;
      chosen->End();
      SandboxObject* blocker = slot->sandboxObject();
      const float blockerY = blocker ? blocker->transform()->Position().y : collider->bounds().Min().y;
      // The drop moves below the blocker: with a collider bottom of 1 and an owner at height 0.5
      // it happens at 0.5.
      DropAt({position.x, std::min(collider->bounds().Min().y, blockerY)});
      return;
    }
  }

  // An object standing lower than the drop point is drawn in front of it, so landing there could
  // leave the dragged object behind it. If such an object's main slot covers the point and one of
  // its touched slots has a fitting behaviour, the drop moves to that object's position. With
  // candidates at heights 1.5 and 0.5 under a drop at 2, the one at 0.5 is taken.
  if (chosen && chosen->type() == BehaviourType::Ground) {
    SandboxObject* front = nullptr;
    for (SandboxSlot* slot : _tempOverlapSlots) {
      SandboxObject* o = slot->sandboxObject();
      SandboxSlot* main = o ? o->mainSlot() : nullptr;
      engine::Collider2D* body = main ? main->eventCollider() : nullptr;
      if (body == nullptr || !body->OverlapPoint(position)) continue;
      const float y = o->transform()->Position().y;
      if (!(y < position.y)) continue;
      const bool takes = std::any_of(
          SandboxBehaviourTypes::BringToFront.begin(), SandboxBehaviourTypes::BringToFront.end(),
          [&](BehaviourType kind) {
            return kind != BehaviourType::Ground && SandboxBehaviourManager::GetBehaviour(kind, slot, obj) != nullptr;
          });
      if (takes && (front == nullptr || y < front->transform()->Position().y)) front = o;
    }
    if (front != nullptr) {
      chosen->End();
      DropAt(World2(front->transform()));
      return;
    }
  }

  // Reached when no check above turned the receiver down; with nothing chosen, the object is
  // dropped where it is.
  if (chosen) {
    chosen->Start(nullptr, nullptr);
    return;
  }
  DropAt(position);
}

}  // namespace Sandbox
