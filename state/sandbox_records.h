#pragma once
// The object form of the scene save format: plain records that mirror the tables and structs of
// sandbox_save.fbs one for one. Game code reads and changes these and turns a whole file, or one
// record, into bytes and back in one step (sandbox_save_format.h).
//
// A null text, list or record stays apart from an empty one everywhere: texts are optional, lists
// and nested records are shared pointers that may be null. Records and their lists are shared by
// reference, as several holders (a file's list, the id maps, the dirty list) hold the same record
// object; records are therefore not copyable, and a new one is made with std::make_shared.
//
// A new record has null lists; an unpacked one always has lists (empty when the buffer had none).
// A new record has a zero LocalPosition or Pos; an unpacked one has none where the buffer had none.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/sandbox_save_generated.h"

namespace Sandbox {

using Text = std::optional<std::string>;

// An ordered list shared by reference; null is distinct from empty. Never holds a null element.
template <class T>
using List = std::shared_ptr<std::vector<T>>;
using TextList = List<std::string>;

template <class T>
List<T> MakeList(std::vector<T> items = {}) {
  return std::make_shared<std::vector<T>>(std::move(items));
}

// The base of the records that hold lists: they are shared by reference, never copied (a copy
// would share the lists behind the copier's back). They can be moved.
struct SharedRecord {
  SharedRecord() = default;
  SharedRecord(const SharedRecord&) = delete;
  SharedRecord& operator=(const SharedRecord&) = delete;
  SharedRecord(SharedRecord&&) = default;
  SharedRecord& operator=(SharedRecord&&) = default;
};

struct Vec2T {
  float X = 0.0f;
  float Y = 0.0f;
  bool operator==(const Vec2T&) const = default;
};

struct Vec3T {
  float X = 0.0f;
  float Y = 0.0f;
  float Z = 0.0f;
  bool operator==(const Vec3T&) const = default;
};

// The slot that holds an object.
struct SandboxSlotDataT {
  Text ObjId;
  Text SlotId;
  // The full class name of the behaviour that put the object into the slot
  // ("Sandbox.SandboxBehaviourPlace").
  Text BehaviourType;
  // Milliseconds since 1970-01-01 00:00 UTC of the last change of the object's holder.
  int64_t Timestamp = 0;
  bool operator==(const SandboxSlotDataT&) const = default;
};

// One typed key and value entry of a component's saved state.
struct ExtraDataT : SharedRecord {
  Text Key;
  Text Vtype;
  Text Str;
  int32_t Index = 0;
  float Single = 0.0f;
  std::optional<Vec3T> Pos = Vec3T{};
  bool Toggle = false;
  TextList List;
};
using ExtraDataPtr = std::shared_ptr<ExtraDataT>;

// The saved record of one sandbox object.
struct SandboxObjectDataT : SharedRecord {
  // Path, "_", BirthPlace, "_", Number; required when the record is written.
  Text ObjectId;
  Text Path;
  Text Variety;
  Text BirthPlace;
  int32_t Number = 0;
  bool Serializable = false;
  Sandbox::CreatedType CreatedType = Sandbox::CreatedType::None;
  Text CurrentPlace;
  TextList SlotObjects;
  Sandbox::List<ExtraDataPtr> ExtraDatas;
  std::shared_ptr<SandboxSlotDataT> BelongSlotInfo;
  std::optional<Vec2T> LocalPosition = Vec2T{};
  bool Deserializable = true;
  double ListPriority = 0.0;
  bool IsDestroyed = false;
  Text LastPlace;
  Text Subvariety;
};
using SandboxObjectDataPtr = std::shared_ptr<SandboxObjectDataT>;

// A named list of object records.
struct SandboxObjectDataListT : SharedRecord {
  Text Key;
  Sandbox::List<SandboxObjectDataPtr> SandboxObjects;
};
using SandboxObjectDataListPtr = std::shared_ptr<SandboxObjectDataListT>;

// One scene file: its record lists and the ids of the objects from other scenes that stay in it.
struct RootDataT : SharedRecord {
  Sandbox::List<SandboxObjectDataListPtr> SandboxObjectDataList;
  TextList ForeignObjectList;

  // The whole file as one finished buffer (no identifier, no size prefix). None, with the
  // runtime's required-field error logged, when a record has a null ObjectId; nothing is written
  // then.
  static std::optional<std::string> SerializeToBinary(const RootDataT& root);
  // A whole file, verified before it is read. None (logged) when the bytes are not a valid buffer.
  static std::shared_ptr<RootDataT> DeserializeFromBinary(std::string_view bytes);
};
using RootDataPtr = std::shared_ptr<RootDataT>;

}  // namespace Sandbox
