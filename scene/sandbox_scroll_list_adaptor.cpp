/*
 * Keeps a list of object ids and the recycling list's items in step, and connects drags to the
 * scroll rectangle. InsertObjectID and RemoveObjectID change the id list first and the recycler
 * second, so cells that react to the recycler's change already see the new ids. Start looks up the
 * slot and the scroll rectangle; until then slot() and scrollRect() return null.
 */
#include "scene/sandbox_scroll_list_adaptor.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/scroll_rect.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scene/auto_scroll.h"
#include "scene/sandbox_scroll_list_args.h"
#include "scene/sandbox_scroll_list_item.h"
#include "scene/sandbox_scroll_list_item_data.h"

namespace Sandbox {

void SandboxScrollListAdaptor::Start() {
  _slot = gameObject()->GetComponentInParent<SandboxSlot>(true);
  _scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  engine::Transform* t = transform();
  engine::Vector3 local = t->LocalPosition();
  local.z -= 0.01f;
  t->SetLocalPosition(local);

  // Dragging on the strip itself scrolls the list.
  if (SandboxSlot* slot = _slot.Get()) {
    auto* trigger = slot->GetTrigger<SandboxDragTrigger>();
    ForwardDrags(*trigger, _scrollRect);
    // Only a drag on the strip itself pauses the automatic scrolling; drags through cells leave it.
    if (auto* autoScroll = gameObject()->GetComponent<AutoScroll>()) {
      // The trigger belongs to the slot and may outlive the scroller, hence the checked Ref.
      engine::Ref<AutoScroll> ref(autoScroll);
      trigger->onBeginDrag.Add([ref](engine::PointerEventData&) {
        if (ref) ref->SetAutoScrollEnable(false);
      });
      trigger->onEndDrag.Add([ref](engine::PointerEventData&) {
        if (ref) ref->SetAutoScrollEnable(true);
      });
    }
  }
  // Runs last, so that whatever the base class builds already finds the slot and the scroll
  // rectangle.
  engine::RecyclingListAdaptor::Start();
}

// The cells use this for their own triggers too. All three phases are passed on together, because
// a ScrollRect needs the begin to follow a drag and the end to release it.
void SandboxScrollListAdaptor::ForwardDrags(SandboxDragTrigger& trigger, engine::Ref<engine::ScrollRect> scroll) {
  trigger.onBeginDrag.Add([scroll](engine::PointerEventData& e) {
    if (scroll) scroll->OnBeginDrag(e);
  });
  trigger.onDrag.Add([scroll](engine::PointerEventData& e) {
    if (scroll) scroll->OnDrag(e);
  });
  trigger.onEndDrag.Add([scroll](engine::PointerEventData& e) {
    if (scroll) scroll->OnEndDrag(e);
  });
}

// An id already in the list keeps its place and its data. The index is clamped: with 3 entries, 7
// appends and -1 inserts at the front.
void SandboxScrollListAdaptor::InsertObjectID(int index, const std::string& objID, bool isInPlace) {
  if (std::find(_objectList.begin(), _objectList.end(), objID) != _objectList.end()) return;
  index = std::clamp(index, 0, static_cast<int>(_objectList.size()));
  _objectList.insert(_objectList.begin() + index, objID);
  auto data = std::make_shared<SandboxScrollListItemData>();
  // Without the settings component the item keeps its own default size.
  if (auto* args = gameObject()->GetComponent<SandboxScrollListArgs>()) {
    data->w = args->itemSize.x;
    data->h = args->itemSize.y;
  }
  data->objID = objID;
  data->isInPlace = isInPlace;
  Insert(index, std::move(data));
}

// The id must leave _objectList before RemoveAt: a cell being recycled destroys its object if the
// id is still listed, and an object taken out of the list has to survive.
void SandboxScrollListAdaptor::RemoveObjectID(const std::string& objID) {
  auto it = std::find(_objectList.begin(), _objectList.end(), objID);
  if (it == _objectList.end()) return;
  _objectList.erase(it);
  auto items = Items();
  for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
    auto* data = dynamic_cast<SandboxScrollListItemData*>(items[i].get());
    if (data != nullptr && data->objID == objID) {
      RemoveAt(i);
      return;
    }
  }
}

// The vector is new but its elements are shared, so changing an entry changes the list's own item.
// Items of another type are left out.
std::vector<std::shared_ptr<SandboxScrollListItemData>> SandboxScrollListAdaptor::datas() const {
  std::vector<std::shared_ptr<SandboxScrollListItemData>> result;
  for (const auto& item : Items()) {
    if (auto data = std::dynamic_pointer_cast<SandboxScrollListItemData>(item)) result.push_back(std::move(data));
  }
  return result;
}

// The search skips inactive objects, and the filter then drops cells whose component is disabled.
std::vector<SandboxScrollListItem*> SandboxScrollListAdaptor::activeItems() const {
  std::vector<SandboxScrollListItem*> cells = gameObject()->GetComponentsInChildren<SandboxScrollListItem>(false);
  std::erase_if(cells, [](SandboxScrollListItem* c) { return !c->IsActiveAndEnabled(); });
  return cells;
}

std::vector<ISandboxScrollList::VisibleCell> SandboxScrollListAdaptor::VisibleCells() const {
  std::vector<VisibleCell> cells;
  for (SandboxScrollListItem* item : activeItems()) {
    // A cell without an "ObjectNode" stands in with its own transform.
    engine::Transform* node = item->nodeTrans();
    cells.push_back({item->transform(), node ? node : item->transform(), item->DataIndex()});
  }
  return cells;
}

}  // namespace Sandbox
