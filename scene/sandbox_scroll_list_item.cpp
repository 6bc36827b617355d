/*
 * Connects a recycled list cell with the sandbox object whose id its data carries. Refresh
 * schedules UpdateContent, which finds the object or rebuilds it from its record, puts it under
 * the list's slot and sizes the cell. From there the object either follows the cell in LateUpdate
 * or first travels to it in Update and follows after arriving. The object is a child of the slot,
 * not of the cell, so its place has to be written each frame. When the cell is recycled,
 * OnRecycled decides by the adaptor's id list whether the object goes too.
 */
#include "scene/sandbox_scroll_list_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/ui/scroll_rect.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scene/sandbox_scroll_list_adaptor.h"
#include "scene/sandbox_scroll_list_args.h"
#include "scene/sandbox_scroll_list_item_data.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

// Searches below t, not t itself, and goes through a child's whole subtree before its next
// sibling, so the first match in that order wins. Returns null if there is none; users of the node
// then fall back to the cell's transform.
engine::Transform* FindDepthFirst(engine::Transform* t, std::string_view name) {
  for (int i = 0; i < t->ChildCount(); ++i) {
    engine::Transform* child = t->GetChild(i);
    if (child->gameObject()->Name() == name) return child;
    if (engine::Transform* found = FindDepthFirst(child, name)) return found;
  }
  return nullptr;
}

SandboxObjectSystem* ObjectSystem() { return MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>(); }

bool IsVerticalList(const SandboxScrollListArgs* args) {
  return args != nullptr && args->direction == SandboxScrollListArgs::Direction::Vertical;
}

}  // namespace

void SandboxScrollListItem::OnCreated() {
  _adaptor = gameObject()->GetComponentInParent<SandboxScrollListAdaptor>(true);
  if (SandboxScrollListAdaptor* a = _adaptor.Get()) _listArgs = a->gameObject()->GetComponent<SandboxScrollListArgs>();
  _nodeTrans = FindDepthFirst(transform(), "ObjectNode");
  // A drag that starts on the cell scrolls the list.
  SandboxScrollListAdaptor::ForwardDrags(*GetTrigger<SandboxDragTrigger>(),
                                         gameObject()->GetComponentInParent<engine::ScrollRect>(true));
}

// Null when the cell has no data or data of another type, so callers have to check.
SandboxScrollListItemData* SandboxScrollListItem::ItemData() const {
  return dynamic_cast<SandboxScrollListItemData*>(Data().get());
}

// The work runs later, so the cell may be gone by then, hence the Ref. UpdateContent reads the
// data when it runs and so shows what the cell is bound to at that moment.
void SandboxScrollListItem::Refresh(bool) {
  engine::Ref<SandboxScrollListItem> self(this);
  RegisterDeferredBuild([self] {
    if (self) self->UpdateContent();
  });
}

void SandboxScrollListItem::UpdateContent() {
  SandboxScrollListItemData* data = ItemData();
  if (data == nullptr) return;
  if (data->objID.empty()) {
    engine::Log::Error("SandboxScrollListItem ObjID IsNullOrEmpty");
    return;
  }
  SandboxSlot* slot = _adaptor ? _adaptor->slot() : nullptr;
  SandboxObjectSystem* system = ObjectSystem();
  engine::Ref<SandboxObject> obj = system->FindObject(data->objID);
  // An object that is already in the scene is used as it is; only a missing one is created, for
  // instance after OnRecycled destroyed it while its cell was out of view.
  if (!obj) {
    SandboxObjectSystem::RecordPtr record = system->DownloadData(data->objID, false);
    if (!record) {
      engine::Log::Error("SandboxScrollListItem SavedObjInfo is null:" + data->objID);
      return;
    }
    SandboxWorld* world = SandboxWorld::instance();
    obj = system->CreateObject(record->Path.value_or(""), world ? world->transform() : nullptr);
    if (!obj) return;
    // The object gets its record before Deserialize is called; the order of these two calls
    // matters.
    obj->UpdateSerializeInfo(*record);
    obj->Deserialize();
    if (SandboxBehaviour* behaviour = SandboxBehaviourManager::GetBehaviour(BehaviourType::ScrollList, slot, obj.Get())) {
      behaviour->DeserializeStart();
    }
    // The objects it holds come back with it.
    if (SandboxHooks::deserializeObjectAndBehaviour && record->SlotObjects) {
      // Loops over a copy, so the hook may change the record's SlotObjects without upsetting the
      // iteration.
      for (const std::string& childId : std::vector<std::string>(*record->SlotObjects)) {
        SandboxHooks::deserializeObjectAndBehaviour(childId, obj.Get());
      }
    }
  }
  if (!obj->gameObject()->ActiveSelf()) obj->gameObject()->SetActive(true);
  if (slot != nullptr && obj->transform()->Parent() != slot->transform()) {
    obj->transform()->SetParent(slot->transform(), true);
  }
  if (SandboxSlot* main = obj->mainSlot()) {
    // A vertical list is a rotated horizontal one, so the cell's own angle tells them apart: 0
    // degrees is horizontal, 90 is vertical.
    bool vertical = std::abs(transform()->EulerAngles().z) > 45.0f;
    main->AddDragEventThief(GetTrigger<SandboxDragTrigger>(), vertical);
  }
  // An item in place is attached at once. Otherwise the follower is cleared first, or LateUpdate
  // would put the object on the cell and cut the travel short.
  if (data->isInPlace) {
    _follower = obj;
  } else {
    _follower = nullptr;
    MoveToItem(obj.Get());
  }
  SizeCell(*obj);
}

// Only the width is ever measured; the height comes from the item data in both cases. Without a
// slot the data's size is used unchanged.
void SandboxScrollListItem::SizeCell(const SandboxObject& obj) {
  SandboxScrollListItemData* data = ItemData();
  SandboxSlot* slot = _adaptor ? _adaptor->slot() : nullptr;
  if (data == nullptr) return;
  if (slot == nullptr || !slot->configs().scrollList.autoAdjustItemSize) {
    SetSize({data->w, data->h});
  } else {
    SetSize({MeasuredWidth(obj, IsVerticalList(_listArgs.Get())), data->h});
  }
}

// In a vertical list the object's height runs along the cell's width: a 2 by 3 object needs 3 +
// 0.5 = 3.5 there and 2.5 in a horizontal list. A stick uses its width in both, reduced by the
// factor: 2 becomes about 1.41 + 0.5 = 1.91.
float SandboxScrollListItem::MeasuredWidth(const SandboxObject& obj, bool verticalList) {
  bool stick = obj.configs().property.isStick;
  const engine::Rect& rect = obj.initialMainSlotRect();
  float width = stick || !verticalList ? rect.width : rect.height;
  if (stick) width *= 0.70710677f;
  return width + 0.5f;
}

// A vertical list adds the distance from the rectangle's centre to its anchor. For a 2 by 4
// rectangle with anchor (0.5, 0) that is (0, -2); a centred anchor adds nothing. For a stick this
// shift is first turned by -40 degrees.
engine::Vector2 SandboxScrollListItem::GetOffset(const SandboxObject& obj) const {
  SandboxScrollListArgs* args = _listArgs.Get();
  engine::Vector2 offset = args ? args->itemOffset : engine::Vector2{0, 0};
  if (!IsVerticalList(args)) return offset;
  const engine::Rect& rect = obj.initialMainSlotRect();
  engine::Vector2 anchor = obj.initialMainSlotAnchor();
  engine::Vector3 shift{(anchor.x - 0.5f) * rect.width, (anchor.y - 0.5f) * rect.height, 0.0f};
  float angle = obj.configs().property.isStick ? -40.0f : 0.0f;
  engine::Vector3 turned = engine::Quaternion::EulerZ(angle) * shift;
  return {offset.x + turned.x, offset.y + turned.y};
}

// Keeps the item next to the object, so that arrival marks the item the travel began with, even if
// the cell has been bound to another one meanwhile.
void SandboxScrollListItem::MoveToItem(SandboxObject* obj) {
  _traveller = obj;
  _travelItem = std::dynamic_pointer_cast<SandboxScrollListItemData>(Data());
  _travelling = true;
}

void SandboxScrollListItem::StepTravel() {
  if (!_travelling) return;
  SandboxObject* obj = _traveller.Get();
  // The object vanished on the way. The item still counts as in place, so a later build attaches
  // its object directly instead of starting a new travel.
  if (obj == nullptr) {
    if (_travelItem) _travelItem->isInPlace = true;
    _travelling = false;
    _travelItem.reset();
    return;
  }
  engine::Transform* node = _nodeTrans ? _nodeTrans.Get() : transform();
  engine::Vector2 offset = GetOffset(*obj);
  engine::Vector3 nodePos = node->Position();
  // Worked out anew each frame, because the node moves while the list scrolls.
  engine::Vector3 target{nodePos.x + offset.x, nodePos.y + offset.y, nodePos.z};
  engine::Vector3 at = obj->transform()->Position();
  // Within one step the object is set exactly on the target and handed to the follower logic. The
  // step is per frame and not scaled by time.
  if (engine::Vector3::Distance(at, target) <= kTravelPerFrame) {
    obj->transform()->SetPosition(target);
    _travelling = false;
    if (_travelItem) _travelItem->isInPlace = true;
    _travelItem.reset();
    _follower = obj;
    return;
  }
  obj->transform()->SetPosition(engine::Vector3::MoveTowards(at, target, kTravelPerFrame));
}

void SandboxScrollListItem::Update() { StepTravel(); }

// Follows after the Update calls of the frame, so scrolling done there is already in the node's
// position.
void SandboxScrollListItem::LateUpdate() { UpdateFollowerPosition(); }

void SandboxScrollListItem::UpdateFollowerPosition() {
  SandboxObject* obj = _follower.Get();
  if (obj == nullptr) return;
  engine::Transform* node = _nodeTrans ? _nodeTrans.Get() : transform();
  engine::Vector2 offset = GetOffset(*obj);
  // The offset is given for an unscaled object: at scale 0.8 an offset of 0.5 becomes 0.4.
  float scale = obj->transform()->LossyScale().x;
  engine::Vector3 nodePos = node->Position();
  obj->transform()->SetPosition({nodePos.x + offset.x * scale, nodePos.y + offset.y * scale, nodePos.z});
}

void SandboxScrollListItem::OnRecycled() {
  engine::RecyclingListCell::OnRecycled();
  SandboxScrollListItemData* data = ItemData();
  SandboxScrollListAdaptor* list = _adaptor.Get();
  if (data != nullptr && list != nullptr) {
    const auto& ids = list->objectList();
    // An id still listed means the cell merely left the view: the object is destroyed, and
    // UpdateContent rebuilds it when the id is shown again. An id no longer listed was removed
    // through RemoveObjectID, and its object stays alive.
    if (std::find(ids.begin(), ids.end(), data->objID) != ids.end()) {
      if (engine::Ref<SandboxObject> obj = ObjectSystem()->FindObject(data->objID)) {
        engine::Object::Destroy(obj->gameObject());
      }
    }
  }
  // Otherwise the reused cell would go on moving the previous object.
  _follower = nullptr;
}

}  // namespace Sandbox
