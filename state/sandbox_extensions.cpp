/*
 * Reads and writes keyed entries in a record's list, forms object ids, and copies or compares
 * records. Writing an entry first looks for one that already holds the same value, then builds a
 * fresh one and swaps it in; reading picks the field by the entry's type name. Forming, resetting
 * and copying ids share one counter, which moves when a non-empty id is lost, so that lookups by
 * id can notice they are stale.
 */
#include "state/sandbox_extensions.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Sandbox {

namespace {

bool IsEmpty(const Text& text) { return !text || text->empty(); }

}  // namespace

// The entry must not be null, as its key is read for each comparison. Null items in the list are
// skipped.
void Extensions::PutEntry(SandboxObjectDataT& main, ExtraDataPtr entry) {
  if (!main.ExtraDatas) main.ExtraDatas = MakeList<ExtraDataPtr>();
  std::vector<ExtraDataPtr>& entries = *main.ExtraDatas;
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const ExtraDataPtr& e) { return e && e->Key == entry->Key; });
  if (it != entries.end())
    *it = std::move(entry);
  else
    entries.push_back(std::move(entry));
}

// The pointer is borrowed from the list, so it must not be kept across a change to the entries.
const ExtraDataT* Extensions::FirstEntry(const SandboxObjectDataT& main, std::string_view key) {
  if (!main.ExtraDatas) return nullptr;
  for (const ExtraDataPtr& e : *main.ExtraDatas)
    if (e && e->Key == key) return e.get();
  return nullptr;
}

bool Extensions::GetExtraData(const SandboxObjectDataT& main, std::string_view key, ExtraValue& value) {
  // Cleared first, so every failing return leaves an empty value and not the caller's old one.
  value = std::monostate();
  if (!main.ExtraDatas) return false;
  const std::vector<ExtraDataPtr>& entries = *main.ExtraDatas;
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const ExtraDataPtr& e) { return e && e->Key && *e->Key == key; });
  // Only the first match counts: if it has no type name, the read fails even when a later entry
  // has the same key.
  if (it == entries.end() || !(*it)->Vtype) return false;
  const ExtraDataT& e = **it;
  const std::string& type = *e.Vtype;
  // An entry read from a file may lack its vector: it reads as zero.
  Vec3T pos = e.Pos.value_or(Vec3T{});
  if (type == kInt32)
    value = e.Index;
  else if (type == kString)
    value = e.Str.value_or(std::string());
  else if (type == kSingle)
    value = e.Single;
  else if (type == kVector3)
    value = engine::Vector3(pos.X, pos.Y, pos.Z);
  else if (type == kVector2)
    value = engine::Vector2(pos.X, pos.Y);
  else if (type == kBoolean)
    value = e.Toggle;
  else if (type == kList)
    value = e.List;
  else
    return false;
  return true;
}

namespace {
uint64_t g_objectIdChanges = 0;
}  // namespace

uint64_t Extensions::ObjectIdChanges() { return g_objectIdChanges; }

void Extensions::ResetObjectId(SandboxObjectDataT& record) {
  if (!IsEmpty(record.ObjectId)) ++g_objectIdChanges;
  record.ObjectId.reset();
}

Text Extensions::UpdateObjectId(SandboxObjectDataT* main) {
  if (main == nullptr) {
    engine::Log::Error("UpdateObjectId main is null");
    return std::nullopt;
  }
  // An id once formed is kept even if the path, page or number changes later; ResetObjectId must
  // run before a new one can be formed.
  if (!IsEmpty(main->ObjectId)) return main->ObjectId;
  // The empty text is returned but not stored, so a later call can still form the id.
  if (IsEmpty(main->Path) || IsEmpty(main->BirthPlace)) return std::string();
  // Path "a/b", BirthPlace "P" and Number 3 give "a/b_P_3".
  main->ObjectId = *main->Path + "_" + *main->BirthPlace + "_" + std::to_string(main->Number);
  return main->ObjectId;
}

void Extensions::CopyFrom(SandboxObjectDataT& target, SandboxObjectDataT& source, bool copyAll) {
  if (&target == &source) return;
  if (copyAll) {
    target.Path = source.Path;
    target.Variety = source.Variety;
    target.Subvariety = source.Subvariety;
    target.Serializable = source.Serializable;
  }
  target.BirthPlace = source.BirthPlace;
  target.Number = source.Number;

  // Copied into the target's own lists, whose room is reused; records that share a list already
  // hold the source's entries.
  if (!target.ExtraDatas) target.ExtraDatas = MakeList<ExtraDataPtr>();
  if (!source.ExtraDatas)
    target.ExtraDatas->clear();
  else if (source.ExtraDatas != target.ExtraDatas)
    *target.ExtraDatas = *source.ExtraDatas;

  target.CreatedType = source.CreatedType;
  target.CurrentPlace = source.CurrentPlace;

  if (!target.SlotObjects) target.SlotObjects = MakeList<std::string>();
  if (!source.SlotObjects)
    target.SlotObjects->clear();
  else if (source.SlotObjects != target.SlotObjects)
    *target.SlotObjects = *source.SlotObjects;

  if (!target.BelongSlotInfo) target.BelongSlotInfo = std::make_shared<SandboxSlotDataT>();
  // The source is not const because a missing slot is created in it here. The slot's contents are
  // then copied, not its pointer.
  if (!source.BelongSlotInfo) source.BelongSlotInfo = std::make_shared<SandboxSlotDataT>();
  *target.BelongSlotInfo = *source.BelongSlotInfo;

  target.LocalPosition = source.LocalPosition;
  // Must run before the assignment below, while the old id is still there. Going from "a_P_1" to
  // "a_P_2" or to null counts; going from null to "a_P_1" does not.
  if (!IsEmpty(target.ObjectId) && target.ObjectId != source.ObjectId) ++g_objectIdChanges;
  target.ObjectId = source.ObjectId;
  target.Deserializable = source.Deserializable;
  target.ListPriority = source.ListPriority;
  target.IsDestroyed = source.IsDestroyed;
  target.LastPlace = source.LastPlace;
}

bool Extensions::IsSameID(const SandboxObjectDataT& main, const SandboxObjectDataT& other) {
  // ObjectId is not consulted, so records whose ids are not yet formed can be compared; two unset
  // texts count as equal.
  return main.Path == other.Path && main.BirthPlace == other.BirthPlace && main.Number == other.Number;
}

bool Extensions::IsEmptyBelongSlotInfo(const SandboxObjectDataT& main) {
  return !main.BelongSlotInfo || IsEmpty(main.BelongSlotInfo->ObjId) || IsEmpty(main.BelongSlotInfo->SlotId);
}

void Extensions::ClearBelongSlotInfo(SandboxObjectDataT& main) {
  // The slot object is emptied in place and stays attached, so a record sharing it sees the
  // cleared ids too.
  if (!main.BelongSlotInfo) return;
  main.BelongSlotInfo->ObjId.reset();
  main.BelongSlotInfo->SlotId.reset();
  main.BelongSlotInfo->BehaviourType.reset();
  main.BelongSlotInfo->Timestamp = 0;
}

}  // namespace Sandbox
