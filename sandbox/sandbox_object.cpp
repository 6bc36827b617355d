/*
 * Carries a sandbox object through its life. The constructor makes the record and installs the
 * accessors through which the state code reaches live objects; Awake fills the record's identity
 * and registers the object, slots attach through AddSlot, and Start measures the main slot once
 * more and wires its clicks. The measurements are kept relative to the object's origin, so
 * GetRendererRect can place them wherever the object has moved. OnDestroy takes the object out of
 * its holder and the system, and only then may Recover make it anew from the same record.
 */
#include "sandbox/sandbox_object.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/number_rules.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_layer.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/page_number.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_access.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kNotRunning = "运行后再执行此操作";

// Lets the saved-object model reach the records and components of live objects.
void InstallObjectAccess() {
  // The initialiser of a function-local static runs once, so the first object constructed installs
  // the accessors and later constructors pass straight through.
  static const bool installed = [] {
    SandboxObjectAccess access;
    access.record = [](SandboxObject& object) { return object.objectSerializeInfoPtr(); };
    access.component = [](engine::GameObject& gameObject) {
      return engine::Ref<SandboxObject>(gameObject.GetComponent<SandboxObject>());
    };
    access.serialize = [](SandboxObject& object) { object.Serialize(); };
    access.deserialize = [](SandboxObject& object) { object.Deserialize(); };
    access.holder = [](SandboxObject& object) -> SandboxObject* {
      SandboxSlot* slot = object.belongSlot();
      return slot ? slot->sandboxObject() : nullptr;
    };
    access.holderSlotName = [](SandboxObject& object) {
      SandboxSlot* slot = object.belongSlot();
      return slot ? slot->Name() : std::string();
    };
    access.serializable = [](SandboxObject& object) { return object.serializable(); };
    // No current behaviour gives nullopt, not an empty name; otherwise the result is the fixed
    // prefix followed by the type name.
    access.currentBehaviourName = [](SandboxObject& object) -> std::optional<std::string> {
      const std::shared_ptr<SandboxBehaviour>& behaviour = object.currentBehaviour();
      if (!behaviour) return std::nullopt;
      return "Sandbox.SandboxBehaviour" + std::string(BehaviourTypeName(behaviour->type()));
    };
    access.localPosition = [](SandboxObject& object) { return object.localPosition(); };
    access.placeAt = [](SandboxObject& object, Vector2 position, bool sortByY) {
      object.SetLocalPosition(position);
      // The same order as at creation, from the local y as the object reads it back.
      if (sortByY) object.SetOrder(NumberRules::DecimalOrder(object.localPosition().y));
    };
    access.markReset = [](SandboxObject& object) { object.SetIsReset(true); };
    access.destroy = [](SandboxObject& object) { engine::Object::Destroy(object.gameObject()); };
    access.updateSerializeInfo = [](SandboxObject& object, SandboxObjectDataT& record) {
      object.UpdateSerializeInfo(record);
    };
    access.restoreInSlot = [](SandboxObject& holder, SandboxObject& object, const std::string& slotName,
                              const std::string& behaviourType) {
      BehaviourType type = SandboxBehaviourTypes::GetBehaviourType(behaviourType);
      SandboxSlot* slot = holder.FindSlot(slotName);
      if (slot == nullptr) return false;
      if (SandboxBehaviour* behaviour = SandboxBehaviourManager::GetBehaviour(type, slot, &object))
        behaviour->DeserializeStart();
      // True means that the slot was found, and it is returned also when no behaviour came back
      // for the type; false means that the holder has no slot of that name.
      return true;
    };
    access.world = []() -> engine::Transform* {
      SandboxWorld* world = SandboxWorld::instance();
      return world ? world->transform() : nullptr;
    };
    access.startUpMilliseconds = [] {
      auto since = SandboxSettings::applicationStartUpDataTime.time_since_epoch();
      return std::chrono::duration<double, std::milli>(since).count();
    };
    SandboxObjectAccess::Set(std::move(access));
    return true;
  }();
  (void)installed;
}

// (v - min(a, b)) / (max(a, b) - min(a, b)), not clamped; 0 for an empty span.
float InverseLerp(float a, float b, float v) {
  float lo = std::min(a, b), hi = std::max(a, b);
  return hi - lo > 0.0f ? (v - lo) / (hi - lo) : 0.0f;
}

// A box from x 2 to x 6 with p at x 3 gives (3 - 2) / (6 - 2) = 0.25. A point outside the box
// gives a value below 0 or above 1, and it must stay unclamped for GetRendererRect to put the box
// back in its true place.
Vector2 AnchorIn(const Bounds& b, const Vector3& p) {
  Vector3 lo = b.Min(), hi = b.Max();
  return {InverseLerp(lo.x, hi.x, p.x), InverseLerp(lo.y, hi.y, p.y)};
}

// An object without a collider is compared by the height of its origin.
float TerritoryBottom(const SandboxObject& obj) {
  engine::Collider2D* territory = obj.territoryCollider();
  return territory ? territory->bounds().Min().y : obj.transform()->Position().y;
}

// Runs `pass` on every self-saving component of the scene object but `self`, in component order:
// those it had when the pass began (a component added by the pass is not visited). It looks the
// components up in place, so that saving an object every few frames allocates no list.
template <class Pass>
void ForEachSerializable(const engine::GameObject* go, const IObjectSerializable* self, Pass&& pass) {
  const size_t count = go->ComponentCount();
  for (size_t i = 0; i < count; ++i) {
    // `self` is left out because SandboxObject is itself self-saving: its own pass would otherwise
    // call Serialize or Deserialize on it again without end.
    auto* component = dynamic_cast<IObjectSerializable*>(go->GetComponentAt(i));
    if (component != nullptr && component != self) pass(*component);
  }
}

}  // namespace

SandboxObject::SandboxObject() : _objectSerializeInfo(std::make_shared<SandboxObjectDataT>()) {
  InstallObjectAccess();
  // The lists and the slot info are made here because later code, such as DeleteExtraDatas,
  // follows these pointers without a null check.
  _objectSerializeInfo->SlotObjects = MakeList<std::string>();
  _objectSerializeInfo->ExtraDatas = MakeList<ExtraDataPtr>();
  _objectSerializeInfo->BelongSlotInfo = std::make_shared<SandboxSlotDataT>();
}

void SandboxObject::SetBelongSlot(SandboxSlot* slot) { _belongSlot = slot; }

void SandboxObject::SetIsFlipMainSlot(bool flip) {
  // The flag is kept, and later saved, even while there is no main slot; only the scale change
  // needs one.
  _isFlipMainSlot = flip;
  SandboxSlot* main = _mainSlot.Get();
  if (!main) return;
  Vector2 scale = main->localScale();
  // The sign is set from the absolute value, not toggled, so repeating a call changes nothing: 0.8
  // flipped is -0.8, and flipped again it is still -0.8.
  scale.x = flip ? -std::fabs(scale.x) : std::fabs(scale.x);
  main->SetLocalScale(scale);
}

SandboxObject* SandboxObject::rootBelongObj() const {
  const SandboxObject* current = this;
  // For an object in a slot of B, with B in a slot of C, the walk returns C. The set holds every
  // object passed, the start included, so a repeat anywhere in the chain is noticed.
  std::unordered_set<const SandboxObject*> walked{current};
  while (SandboxSlot* holder = current->belongSlot()) {
    SandboxObject* next = holder->sandboxObject();
    // A chain that comes back on itself ends here rather than running forever.
    if (!next || !walked.insert(next).second) break;
    current = next;
  }
  return const_cast<SandboxObject*>(current);
}

engine::Collider2D* SandboxObject::territoryCollider() const { return GetComponent<engine::Collider2D>(); }

engine::SortingGroup* SandboxObject::sortingGroup() {
  if (!_sortingGroup) _sortingGroup = gameObject()->GetOrAddComponent<engine::SortingGroup>();
  return _sortingGroup.Get();
}

bool SandboxObject::clipValid() {
  if (!_isAddedClipper && SandboxHooks::addClipper) {
    // Set before the call, so a manager that reads clipValid() while adding the clipper does not
    // cause a second registration. While the hook is empty the flag stays false and the next read
    // tries again.
    _isAddedClipper = true;
    SandboxHooks::addClipper(*this);
  }
  return _clipValid;
}

SandboxSlot* SandboxObject::FindSlot(std::string_view slotName) const {
  for (const engine::Ref<SandboxSlot>& slot : _slots)
    if (slot && slot->Name() == slotName) return slot.Get();
  return nullptr;
}

void SandboxObject::AddSlot(SandboxSlot* slot) {
  if (!slot) return;
  _slots.emplace_back(slot);
  if (!slot->isMain()) return;
  // The last slot to attach as main wins, and each such slot is measured at once.
  _mainSlot = slot;
  RefreshMainSlotInitialData();
  if (_configs.feed.isGiver && !_configs.feed.isLiquid && SandboxHooks::addFoodComponents)
    SandboxHooks::addFoodComponents(*slot);
}

void SandboxObject::RemoveSlot(SandboxSlot* slot) {
  auto it = std::find(_slots.begin(), _slots.end(), slot);
  if (it != _slots.end()) _slots.erase(it);
}

void SandboxObject::RefreshMainSlotInitialData() {
  // Collider bounds follow the physics state, not the transform; without this sync, a move or
  // scaling made just before would be measured at its old place.
  engine::Physics2D::SyncTransforms();
  SandboxSlot* main = _mainSlot.Get();
  engine::Collider2D* eventCollider = main ? main->eventCollider() : nullptr;
  if (!eventCollider) return;

  Bounds b = eventCollider->bounds();
  Vector3 p = transform()->Position();
  // The plain anchor and rectangle are stored before `b` grows below; moving these lines down
  // would make them equal to the extended pair.
  _initialMainSlotAnchor = AnchorIn(b, p);
  _initialMainSlotRect = Rect(0.0f, 0.0f, b.Size().x, b.Size().y);

  for (engine::Collider2D* collider : main->GetComponents<engine::Collider2D>())
    if (collider->Enabled()) b.Encapsulate(collider->bounds());
  engine::Transform* mainTransform = main->transform();
  // Only direct children are looked at, and only the first collider of each; colliders deeper in
  // the hierarchy do not widen the box.
  for (int i = 0; i < mainTransform->ChildCount(); ++i) {
    engine::Collider2D* collider = mainTransform->GetChild(i)->GetComponent<engine::Collider2D>();
    if (collider && collider->Enabled()) b.Encapsulate(collider->bounds());
  }
  // The anchor is worked out again against the grown box: an origin at 0.5 of a box from 0 to 4
  // lies at 0.25 once the box reaches 8.
  _initialMainSlotExtraAnchor = AnchorIn(b, p);
  _initialMainSlotExtraRect = Rect(0.0f, 0.0f, b.Size().x, b.Size().y);
}

SandboxObject* SandboxObject::GetObstacleAvoidanceObject(Vector2 worldPosition, SandboxObject* lowest) {
  SandboxSlot* main = _mainSlot.Get();
  engine::Collider2D* eventCollider = main ? main->eventCollider() : nullptr;
  // The extent is half the width: a collider 2 wide casts from w.x - 1 to w.x + 1. Without an
  // event collider the line shrinks to a point.
  float h = eventCollider ? eventCollider->bounds().extents.x : 0.0f;
  Vector2 w = worldPosition;
  // Each pass starts from the bottom of the lowest object found so far, so the bottoms found fall
  // strictly and the loop ends.
  while (true) {
    bool found = false;
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::LinecastAll({w.x - h, w.y}, {w.x + h, w.y}, SandboxLayer::IgnoreRaycastOrDefault())) {
      // The component is looked up on the collider's own scene object, so a collider on a slot or
      // a child does not stand for its object.
      SandboxObject* o = hit.collider->GetComponent<SandboxObject>();
      if (!o || o == this) continue;
      // A null `lowest` accepts the first hit at any height. After that only a strictly lower
      // bottom counts: with hits whose bottoms are 2 and 1, the pass ends on 1 in either order,
      // and the next line is cast at height 1. Accepting equal bottoms could keep the loop
      // running.
      if (!lowest || TerritoryBottom(*o) < TerritoryBottom(*lowest)) {
        lowest = o;
        found = true;
      }
    }
    if (!found) return lowest;
    w.y = TerritoryBottom(*lowest);
  }
}

Bounds SandboxObject::GetSlotCollidersBounds() {
  SandboxSlot* main = _mainSlot.Get();
  engine::Collider2D* mainCollider = main ? main->eventCollider() : nullptr;
  // Without a main collider the box starts as a point at the object's position, so the result then
  // reaches from there to the slots' colliders.
  Bounds b = mainCollider ? mainCollider->bounds() : Bounds(transform()->Position(), Vector3::Zero());
  for (const engine::Ref<SandboxSlot>& slot : _slots)
    if (engine::Collider2D* collider = slot ? slot->eventCollider() : nullptr) b.Encapsulate(collider->bounds());
  return b;
}

bool SandboxObject::Interactive() const { return SandboxComponent::Interactive(); }

void SandboxObject::UpdateSerializeInfo(SandboxObjectDataT& record) {
  // Copied before the event is raised, so listeners already find the new values in
  // objectSerializeInfo().
  Extensions::CopyFrom(*_objectSerializeInfo, record, false);
  onUpdateSerializeInfo.Invoke();
}

void SandboxObject::Serialize() {
  // Written here by hand because the passes below skip this object.
  Extensions::UpdateExtraData(*_objectSerializeInfo, s_isFlipMainSlotKey, _isFlipMainSlot);
  // By index: a saving pass changes no slot list, and copying it would allocate on every save.
  for (size_t i = 0; i < _slots.size(); ++i)
    if (SandboxSlot* slot = _slots[i].Get())
      ForEachSerializable(slot->gameObject(), this, [](IObjectSerializable& s) { s.Serialize(); });
  ForEachSerializable(gameObject(), this, [](IObjectSerializable& s) { s.Serialize(); });
}

void SandboxObject::Deserialize() {
  bool flip = false;
  // A record without the key leaves the current flip as it is.
  if (Extensions::GetExtraData(*_objectSerializeInfo, s_isFlipMainSlotKey, flip)) SetIsFlipMainSlot(flip);
  // A copy, unlike in Serialize: if a restoring component adds or removes a slot, a loop over
  // _slots itself would go on with invalid iterators.
  std::vector<engine::Ref<SandboxSlot>> slots = _slots;
  for (const engine::Ref<SandboxSlot>& slot : slots)
    if (slot) ForEachSerializable(slot->gameObject(), this, [](IObjectSerializable& s) { s.Deserialize(); });
  ForEachSerializable(gameObject(), this, [](IObjectSerializable& s) { s.Deserialize(); });
}

Rect SandboxObject::GetRendererRect() {
  Vector3 p = transform()->Position();
  float w = _initialMainSlotExtraRect.width, h = _initialMainSlotExtraRect.height;
  // With the position at (10, 5), a size of 4 x 2 and an anchor of (0.25, 0.5), the rectangle
  // starts at (10 - 1, 5 - 1) = (9, 4). The size is the one last measured, so a later change of
  // scale shows only after RefreshMainSlotInitialData.
  return Rect(p.x - w * _initialMainSlotExtraAnchor.x, p.y - h * _initialMainSlotExtraAnchor.y, w, h);
}

// Just the verdict is stored for clipValid(); until the first call, that reads false.
void SandboxObject::Cull(const Rect&, bool valid) {
  if (valid != _clipValid) _clipValid = valid;
}

// ---- Designer commands ------------------------------------------------------------------------

bool SandboxObject::RefusedOutsidePlay() const {
  if (engine::Application::IsPlaying()) return false;
  LogError(kNotRunning);
  return true;
}

void SandboxObject::MarkAsPresetObject() {
  if (RefusedOutsidePlay()) return;
  if (SandboxHooks::markObjectCreatedType) SandboxHooks::markObjectCreatedType(*this, CreatedType::Preset);
}

void SandboxObject::DeletePresetObject() {
  if (RefusedOutsidePlay()) return;
  // An object with no current behaviour may be deleted. One that has a behaviour needs the hook to
  // call it ground, so while the hook is empty such an object is refused.
  bool grounded = SandboxHooks::isGroundBehaviour && _currentBehaviour &&
                  SandboxHooks::isGroundBehaviour(*_currentBehaviour);
  if (_currentBehaviour && !grounded) {
    LogError("物品要放置在地面才能被删除");
    return;
  }
  // Everything held goes first, depth first.
  std::vector<engine::Ref<SandboxSlot>> slots = _slots;
  for (const engine::Ref<SandboxSlot>& slot : slots) {
    if (!slot) continue;
    // Copied because a held object erases itself from this same list in OnDestroy, which would
    // disturb a loop running over it.
    std::vector<engine::Ref<SandboxObject>> held = slot->objects();
    for (const engine::Ref<SandboxObject>& obj : held)
      if (obj) obj->DeletePresetObject();
  }
  // The record is reset while the object is still alive, before its destruction is requested; the
  // arguments ask for an immediate reset that does not go back to project data.
  if (SandboxHooks::resetObjectData) SandboxHooks::resetObjectData(*this, false, true);
  engine::Object::Destroy(gameObject());
}

void SandboxObject::PrintObjectID() {
  if (RefusedOutsidePlay()) return;
  Log(Extensions::UpdateObjectId(_objectSerializeInfo.get()).value_or(""));
}

void SandboxObject::DeleteExtraDatas() {
  if (RefusedOutsidePlay()) return;
  Log(Extensions::UpdateObjectId(_objectSerializeInfo.get()).value_or(""));
  // Empties the list in place, so anyone sharing the pointer sees it empty too; the record is
  // marked dirty only afterwards.
  _objectSerializeInfo->ExtraDatas->clear();
  if (SandboxHooks::setDirty) SandboxHooks::setDirty(*_objectSerializeInfo);
}

// ---- Hooks ------------------------------------------------------------------------------------

void SandboxObject::Awake() {
  // Must come first: it derives an order from the local z, which the sort by local y below then
  // replaces. SetOrder also moves the local z to match, so an order of -1500 puts z at 1.5.
  SandboxComponent::Awake();
  gameObject()->SetLayer(SandboxLayer::IgnoreRaycast());
  if (_variety.empty()) _variety = Name();
  if (_isSortByLocalY) SetOrder(NumberRules::DecimalOrder(localPosition().y));
  _objectSerializeInfo->Path = _path;
  _objectSerializeInfo->Variety = _variety;
  _objectSerializeInfo->Subvariety = _subvariety;
  _objectSerializeInfo->Serializable = _serializable;
  // Registered last, so the system receives an object whose record already holds its path and
  // varieties.
  GetSystem<SandboxObjectSystem>()->AddObject(this);
}

void SandboxObject::Start() {
  // The colliders below the main slot take part only once they have woken, after the slot
  // attached itself: measure again now that the whole object is awake.
  RefreshMainSlotInitialData();
  SandboxSlot* main = _mainSlot.Get();
  // The listeners capture a reference that is tested at each click, not a bare `this`, so a click
  // that arrives after the object is gone does nothing.
  engine::Ref<SandboxObject> self(this);
  // The name is tested here once, and PlayClickReaction dereferences it without asking again: it
  // must stay set while the listener is attached. The same holds for the animal sound below.
  if (main && _configs.click.effectName && !_configs.click.effectName->empty())
    main->onClick().AddListener([self] {
      if (self) self->PlayClickReaction();
    });
  if (main && _configs.sound.customAnimalSound && !_configs.sound.customAnimalSound->empty())
    main->onClick().AddListener([self] {
      if (self) self->PlayAnimalSound();
    });
  if (_configs.drag.isGiver && SandboxHooks::applyMaskOnStart) SandboxHooks::applyMaskOnStart(*this);
  _isLoaded = true;
}

void SandboxObject::PlayClickReaction() {
  const std::string& effect = *_configs.click.effectName;
  // Based on the scale at creation, not the current one, so a click during a running animation
  // does not take a half-grown scale as its rest size.
  Vector3 initialScale(initialLocalScale().x, initialLocalScale().y, 1.0f);
  const AnimationCurveAsset* curve = _configs.click.CustomCurve.Get();
  // "P001" and "NoSound" each differ from "1" in a single flag, while "2" works from scale one
  // instead of the object's initial scale.
  if (effect == "1") {
    Function::PlayQAction(transform(), initialScale, curve, 1.2f, 0.4f, true, nullptr, false);
  } else if (effect == "2") {
    Function::PlayQAction(transform(), Vector3::One(), curve, 1.2f, 0.4f, false, nullptr, false);
  } else if (effect == "P001") {
    Function::PlayQAction(transform(), initialScale, curve, 1.2f, 0.4f, true, nullptr, true);
  } else if (effect == "NoSound") {
    // "3" matches no branch and plays nothing; any other unlisted name is handed to PlaySpecialQ
    // as a coroutine.
    Function::PlayQAction(transform(), initialScale, curve, 1.2f, 0.4f, false, nullptr, false);
  } else if (effect != "3") {
    StartCoroutine(Function::PlaySpecialQ(transform(), effect, initialScale));
  }
}

void SandboxObject::PlayAnimalSound() {
  // Read at each click, so waking or putting the animal to sleep takes effect without wiring the
  // listener again.
  if (_configs.sound.isAnimalSleeping) return;
  engine::Transform* parent = transform();
  // The sound is attached to the first direct child named "Sounds", or to the object itself when
  // there is none.
  for (int i = 0; i < transform()->ChildCount(); ++i)
    if (transform()->GetChild(i)->Name() == "Sounds") {
      parent = transform()->GetChild(i);
      break;
    }
  SoundManager::PlaySound(*_configs.sound.customAnimalSound, engine::Ref<engine::Transform>(parent), false);
}

void SandboxObject::OnDestroy() {
  if (_isAddedClipper && SandboxHooks::removeClipper) SandboxHooks::removeClipper(*this);
  if (SandboxSlot* holder = _belongSlot.Get()) {
    // A reference to the holder's own list, not a copy, so the erase really frees the place. It is
    // done directly, without raising onSlotRemoveObject here.
    std::vector<engine::Ref<SandboxObject>>& held = holder->objects();
    if (auto it = std::find(held.begin(), held.end(), this); it != held.end()) held.erase(it);
  }
  GetSystem<SandboxObjectSystem>()->RemoveObject(engine::Ref<SandboxObject>(this));
  // The behaviours are dropped from the registry, not ended.
  if (SandboxHooks::dropBehaviours) SandboxHooks::dropBehaviours(*this);
  // Last on purpose: the new object is made from the same id and may go into the same slot, so
  // this one must already have left the slot, the system and the behaviour registry.
  if (_isReset && _recoverOnReset) Recover();
}

void SandboxObject::Recover() {
  const SandboxObjectDataT& record = *_objectSerializeInfo;
  std::string objectId = record.ObjectId.value_or("");
  if (Extensions::IsEmptyBelongSlotInfo(record)) return;
  std::string holderId = record.BelongSlotInfo->ObjId.value_or("");
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  SandboxObjectSystem::RecordPtr holderRecord = system->DownloadData(holderId, true);
  // Recovery goes on only when the holder's record places it on the current page; the live holder
  // is then looked up separately, since a record can exist without one.
  if (!holderRecord || holderRecord->CurrentPlace != PageNumberName(system->CurrentScene())) return;
  engine::Ref<SandboxObject> holder = system->FindObject(holderId);
  if (!holder || !SandboxHooks::deserializeObjectAndBehaviour) return;
  engine::Ref<SandboxObject> made = SandboxHooks::deserializeObjectAndBehaviour(objectId, holder.Get());
  if (!made) return;
  // The object is made at once but stays hidden until the delay has passed.
  made->gameObject()->SetActive(false);

  // Gives 4.5 to 5.5 seconds, so objects reset together do not all reappear at the same moment.
  float delay = 5.0f + engine::Random::Range(-0.5f, 0.5f);
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.AppendInterval(delay).AppendCallback([made] {
    // The new object may itself have been destroyed during the wait. The callback captures nothing
    // of the old object, which is gone by then.
    if (!made) return;
    made->gameObject()->SetActive(true);
    Vector2 scale = made->initialLocalScale();
    // The punch is a tenth of the object's own scale: at scale 2 it adds 0.2, so large and small
    // objects bounce in proportion.
    engine::DOPunchScale(made->transform(), Vector3(0.1f * scale.x, 0.1f * scale.y, 0.0f), 0.2f, 10, 1.0f);
  });
}

}  // namespace Sandbox
