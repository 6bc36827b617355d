/*
 * Most reads look straight into the flat buffer through View(), while edits go through Change,
 * which unpacks the record, alters the object form and packs a new buffer. An empty packed record
 * has a null view, so reads must test for it before touching a field.
 */
#include "state/packed_record.h"

#include <algorithm>

namespace Sandbox {

namespace {

// An absent string reads as empty text, so the comparisons below treat a missing field and "" as
// equal.
Text TextOf(const flatbuffers::String* s) { return s ? Text(s->str()) : Text(); }

}  // namespace

PackedRecord PackedRecord::ToPacked(const SandboxObjectDataT& record) {
  PackedRecord packed;
  // Without bytes the buffer stays null, which is what makes the result test as false.
  if (std::optional<std::string> bytes = ToPackedBytes(record))
    packed.buffer_ = std::make_shared<const std::string>(std::move(*bytes));
  return packed;
}

SandboxObjectDataPtr PackedRecord::UnPack() const {
  const SandboxObjectData* view = View();
  return view ? Sandbox::UnPack(*view) : nullptr;
}

bool PackedRecord::SlotObjectsContains(std::string_view id) const {
  const SandboxObjectData* view = View();
  if (!view || !view->slot_objects()) return false;
  const auto* ids = view->slot_objects();
  return std::any_of(ids->begin(), ids->end(),
                     [&](const flatbuffers::String* s) { return s->string_view() == id; });
}

void PackedRecord::SlotObjectsAdd(const std::string& id) {
  Change([&](SandboxObjectDataT& r) {
    // The first id creates the list. Duplicates are not filtered: adding "a" twice stores it
    // twice, and one SlotObjectsRemove leaves one.
    if (!r.SlotObjects) r.SlotObjects = MakeList<std::string>();
    r.SlotObjects->push_back(id);
  });
}

void PackedRecord::SlotObjectsRemove(const std::string& id) {
  Change([&](SandboxObjectDataT& r) {
    // Even when nothing is removed, Change packs a new buffer, so NotEqualsWith then reports a
    // difference from earlier copies.
    if (!r.SlotObjects) return;
    if (auto it = std::find(r.SlotObjects->begin(), r.SlotObjects->end(), id); it != r.SlotObjects->end())
      r.SlotObjects->erase(it);
  });
}

bool PackedRecord::GetExtraData(std::string_view key, ExtraValue& value) const {
  SandboxObjectDataPtr record = UnPack();
  if (!record) {
    // Resets the output, so the caller does not read a value left from an earlier lookup.
    value = std::monostate();
    return false;
  }
  return Extensions::GetExtraData(*record, key, value);
}

void PackedRecord::CopyFrom(SandboxObjectDataT& source, bool copyAll) {
  Change([&](SandboxObjectDataT& r) { Extensions::CopyFrom(r, source, copyAll); });
}

bool PackedRecord::IsSameID(const PackedRecord& other) const {
  const SandboxObjectData* a = View();
  const SandboxObjectData* b = other.View();
  // With a view missing, the pointers are equal only when both are null: two empty records match,
  // an empty and a filled one do not.
  if (!a || !b) return a == b;
  return TextOf(a->path()) == TextOf(b->path()) && TextOf(a->birth_place()) == TextOf(b->birth_place()) &&
         a->number() == b->number();
}

bool PackedRecord::EqualsWith(const PackedRecord& other) const {
  const SandboxObjectData* a = View();
  const SandboxObjectData* b = other.View();
  if (!a || !b) return a == b;
  return a->deserializable() == b->deserializable() && a->serializable() == b->serializable() &&
         a->is_destroyed() == b->is_destroyed() && IsSameID(other) &&
         TextOf(a->variety()) == TextOf(b->variety()) && a->created_type() == b->created_type() &&
         TextOf(a->current_place()) == TextOf(b->current_place()) &&
         TextOf(a->last_place()) == TextOf(b->last_place());
}

}  // namespace Sandbox
