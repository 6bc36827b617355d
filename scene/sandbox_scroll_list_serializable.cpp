/*
 * Restores a list from its holder's record: it resolves the slot object ids to their own records,
 * keeps those that name this slot, sorts them by priority and inserts them into the list adaptor
 * at positions 0, 1, 2 and so on. Ids that no longer resolve are removed from the holder's record
 * on the way.
 */
#include "scene/sandbox_scroll_list_serializable.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scene/sandbox_scroll_list_adaptor.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

SandboxScrollListAdaptor* SandboxScrollListSerializable::adaptor() {
  // Found once and cached; the search includes inactive children.
  if (!_adaptor) _adaptor = gameObject()->GetComponentInChildren<SandboxScrollListAdaptor>(true);
  return _adaptor.Get();
}

void SandboxScrollListSerializable::Deserialize() {
  auto* slot = gameObject()->GetComponent<SandboxSlot>();
  SandboxObject* holder = slot ? slot->sandboxObject() : gameObject()->GetComponentInParent<SandboxObject>(true);
  SandboxScrollListAdaptor* list = adaptor();
  if (holder == nullptr || list == nullptr || !holder->serializable()) return;
  SandboxObjectDataT& holderRecord = holder->objectSerializeInfo();
  if (!holderRecord.SlotObjects) return;
  const std::string& slotName = gameObject()->Name();
  auto* system = GetSystem<SandboxObjectSystem>();

  std::vector<std::pair<double, std::string>> listed;
  bool dropped = false;
  // Iterates over a copy, because the loop erases from the record's own vector, which would
  // invalidate the iterators.
  for (const std::string& id : std::vector<std::string>(*holderRecord.SlotObjects)) {
    SandboxObjectSystem::RecordPtr record = system->DownloadData(id, false);
    if (!record) {
      engine::Log::Warning("SandboxScrollListSerializable SlotObjInfo is null:" + id);
      auto& ids = *holderRecord.SlotObjects;
      ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
      dropped = true;
      continue;
    }
    // Objects in the holder's other slots are passed over but stay in its record.
    if (record->BelongSlotInfo && record->BelongSlotInfo->SlotId == slotName) {
      listed.emplace_back(record->ListPriority, id);
    }
  }
  // Marked dirty once after the loop, and only if an id was removed.
  if (dropped && SandboxHooks::setDirty) SandboxHooks::setDirty(holderRecord);
  // Equal priorities keep the holder's order, so that a restart shows the same list.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  int position = 0;
  for (const auto& [priority, id] : listed) list->InsertObjectID(position++, id, true);
}

}  // namespace Sandbox
