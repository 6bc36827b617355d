#pragma once
// A record in its packed form: a single-record buffer (sandbox_save_format.h) and its root. The
// operations on it unpack the record, change the object form, pack it into a new buffer and make
// the packed record refer to the new root; the old buffer is left as it was for whoever still
// holds it. Only memory holds such buffers.

#include <memory>
#include <string>
#include <string_view>

#include "state/sandbox_extensions.h"
#include "state/sandbox_save_format.h"

namespace Sandbox {

class PackedRecord {
 public:
  PackedRecord() = default;
  // The packed form of a record; empty (logged) when its ObjectId is null.
  static PackedRecord ToPacked(const SandboxObjectDataT& record);

  // The root view; null for an empty packed record.
  const SandboxObjectData* View() const { return buffer_ ? SandboxObjectDataView(*buffer_) : nullptr; }
  explicit operator bool() const { return buffer_ != nullptr; }
  // The object form of the root; a new record (null for an empty packed record).
  SandboxObjectDataPtr UnPack() const;

  bool SlotObjectsContains(std::string_view id) const;
  // Appends the id, or removes its first occurrence.
  void SlotObjectsAdd(const std::string& id);
  void SlotObjectsRemove(const std::string& id);

  template <class T>
  void UpdateExtraData(std::string_view key, const T& value) {
    Change([&](SandboxObjectDataT& r) { Extensions::UpdateExtraData(r, key, value); });
  }
  bool GetExtraData(std::string_view key, ExtraValue& value) const;
  // Copies the object-form source into this record (a new record when this one is empty).
  void CopyFrom(SandboxObjectDataT& source, bool copyAll);

  // Same Path, BirthPlace and Number.
  bool IsSameID(const PackedRecord& other) const;
  // The saved flags, the identity, Variety, CreatedType and both places agree.
  bool EqualsWith(const PackedRecord& other) const;
  // False only when both refer to the same buffer (and so the same root).
  bool NotEqualsWith(const PackedRecord& other) const { return buffer_ != other.buffer_; }

 private:
  template <class F>
  void Change(F&& change) {
    SandboxObjectDataPtr record = UnPack();
    if (!record) record = std::make_shared<SandboxObjectDataT>();
    change(*record);
    *this = ToPacked(*record);
  }

  std::shared_ptr<const std::string> buffer_;
};

// (0, 0) when there is no vector.
inline engine::Vector2 ToVector2(const Vec2* v) {
  return v ? engine::Vector2(v->x(), v->y()) : engine::Vector2();
}

}  // namespace Sandbox
