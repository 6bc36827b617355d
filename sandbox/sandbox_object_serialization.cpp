/*
 * Brings an object's record up to date and queues it for saving, together with the records of the
 * holders it left or joined. The components write their entries first; then, on request, the
 * holder link, the time stamp and the place are derived from the slot the object is in now. The
 * link is kept on both sides, in the object's slot data and in the holder's id list, so both must
 * change together.
 */
#include "sandbox/sandbox_object_serialization.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/time.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/page_number.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace Sandbox {

namespace {

void RemoveId(SandboxObjectDataT& holder, const std::string& id) {
  if (!holder.SlotObjects) return;
  auto& ids = *holder.SlotObjects;
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}

// Adding an id that is already listed does nothing, so saving an object repeatedly in the same
// holder does not lengthen the list.
void AddId(SandboxObjectDataT& holder, const std::string& id) {
  if (!holder.SlotObjects) holder.SlotObjects = MakeList<std::string>();
  auto& ids = *holder.SlotObjects;
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

void MarkDirty(SandboxObjectDataT& record) {
  if (SandboxHooks::setDirty) SandboxHooks::setDirty(record);
}

}  // namespace

void SandboxObjectSerialization::SerializeObjectAndBehaviour(SandboxObject* obj, bool updateObjectBelongData,
                                                             bool forcePlaceToBirth, bool refreshTimeStamp) {
  if (obj == nullptr) return;
  obj->Serialize();
  SandboxObjectDataT& record = obj->objectSerializeInfo();
  if (updateObjectBelongData) {
    const std::string id = Extensions::UpdateObjectId(&record).value_or("");
    if (!record.BelongSlotInfo) record.BelongSlotInfo = std::make_shared<SandboxSlotDataT>();
    SandboxSlotDataT& belong = *record.BelongSlotInfo;
    SandboxObjectSystem* system = obj->GetSystem<SandboxObjectSystem>();

    // The former holder is known only from the record, so its id must be read before the slot data
    // is overwritten below.
    const std::string oldHolderId = belong.ObjId.value_or("");
    SandboxSlot* slot = obj->belongSlot();
    SandboxObject* holder = slot ? slot->sandboxObject() : nullptr;
    const std::string newHolderId =
        holder ? Extensions::UpdateObjectId(&holder->objectSerializeInfo()).value_or("") : std::string();
    // Saving again under the same holder skips the removal, and an old holder whose record cannot
    // be fetched is passed over.
    if (!oldHolderId.empty() && oldHolderId != newHolderId && system) {
      if (SandboxObjectSystem::RecordPtr old = system->DownloadData(oldHolderId, false)) {
        RemoveId(*old, id);
        MarkDirty(*old);
      }
    }
    if (holder) {
      belong.ObjId = newHolderId;
      belong.SlotId = slot->Name();
      const SandboxBehaviour* behaviour = obj->currentBehaviour().get();
      belong.BehaviourType = behaviour ? behaviour->fullClassName() : std::string();
      AddId(holder->objectSerializeInfo(), id);
      MarkDirty(holder->objectSerializeInfo());
    } else {
      // A free object loses all its slot data, the time stamp included, which is why the stamp is
      // set only after this.
      belong = SandboxSlotDataT{};
    }
    // Seconds become whole milliseconds, rounded: 12.3456 s is stored as 12346.
    if (refreshTimeStamp) belong.Timestamp = static_cast<int64_t>(std::llround(engine::Time::WallClockSeconds() * 1000.0));

    std::string place;
    if (forcePlaceToBirth) {
      place = record.BirthPlace.value_or("");
      record.LocalPosition = Vec2T{0.0f, 0.0f};
    } else {
      const engine::Vector2 local = obj->localPosition();
      record.LocalPosition = Vec2T{local.x, local.y};
      if (holder)
        place = holder->objectSerializeInfo().CurrentPlace.value_or("");
      else if (system)
        place = PageNumberName(system->CurrentScene());
    }
    // Going from "A" to "B" stores "A" as the last place, while a save in the same place keeps the
    // earlier last place. A missing current place counts as an empty one.
    if (record.CurrentPlace.value_or("") != place) {
      record.LastPlace = record.CurrentPlace;
      record.CurrentPlace = place;
    }
  }
  // Runs without the holder update too, since Serialize may have changed the record.
  MarkDirty(record);
}

}  // namespace Sandbox
