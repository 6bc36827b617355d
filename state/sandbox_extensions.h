#pragma once
// Small operations on saved object records: the typed key and value entries that self-saving
// components keep in a record's ExtraDatas, the object id, copying one record into another,
// identity, the holder slot and the saved 2D vector.
//
// The type name written into an entry's Vtype is part of the file format:
//   int32 "Int32" (Index), text "String" (Str), Vector3 "Vector3" (Pos), float "Single" (Single),
//   Vector2 "Vector2" (Pos, Z 0), bool "Boolean" (Toggle), list of texts "List`1" (List).
// A value of any other kind is written with its own type name and nothing else; reading it fails.

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "state/sandbox_records.h"

namespace Sandbox {

// The type name of an entry value outside the readable kinds; a kind without a name here cannot
// be stored.
template <class T>
constexpr std::string_view ExtraTypeName() {
  if constexpr (std::is_same_v<T, double>)
    return "Double";
  else if constexpr (std::is_same_v<T, int64_t>)
    return "Int64";
  else if constexpr (std::is_same_v<T, uint32_t>)
    return "UInt32";
  else if constexpr (std::is_same_v<T, uint8_t>)
    return "Byte";
  else
    static_assert(sizeof(T) == 0, "no entry type name for this kind of value");
}

// A value read back from an entry, in the kind that was stored.
using ExtraValue = std::variant<std::monostate, int32_t, std::string, float, engine::Vector3, engine::Vector2,
                                bool, TextList>;

class Extensions {
 public:
  static constexpr std::string_view kInt32 = "Int32";
  static constexpr std::string_view kString = "String";
  static constexpr std::string_view kVector3 = "Vector3";
  static constexpr std::string_view kSingle = "Single";
  static constexpr std::string_view kVector2 = "Vector2";
  static constexpr std::string_view kBoolean = "Boolean";
  static constexpr std::string_view kList = "List`1";

  // Writes or replaces the first entry of the key. A replaced entry keeps its place in the list
  // and none of its old fields; a new one goes to the end. A list of texts is stored as a copy,
  // so a later change of the caller's list does not change the record. A number, text, vector or
  // switch that the first entry already holds exactly as a fresh entry would is left in place:
  // the record stays the same, and saving an unchanged value every few frames allocates nothing.
  template <class T>
  static void UpdateExtraData(SandboxObjectDataT& main, std::string_view key, const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, int32_t> || std::is_convertible_v<const T&, std::string_view> ||
                  std::is_same_v<V, engine::Vector3> || std::is_same_v<V, float> ||
                  std::is_same_v<V, engine::Vector2> || std::is_same_v<V, bool>) {
      if (const ExtraDataT* held = FirstEntry(main, key); held != nullptr && HoldsExactly(*held, value)) return;
    }
    auto entry = std::make_shared<ExtraDataT>();
    entry->Key = std::string(key);
    if constexpr (std::is_same_v<V, int32_t>) {
      entry->Vtype = std::string(kInt32);
      entry->Index = value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      entry->Vtype = std::string(kString);
      entry->Str = std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, engine::Vector3>) {
      entry->Vtype = std::string(kVector3);
      entry->Pos = Vec3T{value.x, value.y, value.z};
    } else if constexpr (std::is_same_v<V, float>) {
      entry->Vtype = std::string(kSingle);
      entry->Single = value;
    } else if constexpr (std::is_same_v<V, engine::Vector2>) {
      entry->Vtype = std::string(kVector2);
      entry->Pos = Vec3T{value.x, value.y, 0.0f};
    } else if constexpr (std::is_same_v<V, bool>) {
      entry->Vtype = std::string(kBoolean);
      entry->Toggle = value;
    } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
      entry->Vtype = std::string(kList);
      entry->List = MakeList<std::string>(value);
    } else if constexpr (std::is_same_v<V, TextList>) {
      entry->Vtype = std::string(kList);
      entry->List = value ? MakeList<std::string>(*value) : MakeList<std::string>();
    } else {
      entry->Vtype = std::string(ExtraTypeName<V>());
    }
    PutEntry(main, std::move(entry));
  }

  // True and the value when the first entry of the key holds one of the readable kinds; otherwise
  // false and an empty value. A list comes back as the entry's own list.
  static bool GetExtraData(const SandboxObjectDataT& main, std::string_view key, ExtraValue& value);
  // The typed form: true only when the entry holds a value of exactly the kind asked for.
  template <class T>
  static bool GetExtraData(const SandboxObjectDataT& main, std::string_view key, T& value) {
    ExtraValue any;
    if (!GetExtraData(main, key, any)) return false;
    if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      const TextList* list = std::get_if<TextList>(&any);
      if (list == nullptr || !*list) return false;
      value = **list;
      return true;
    } else {
      const T* stored = std::get_if<T>(&any);
      if (stored == nullptr) return false;
      value = *stored;
      return true;
    }
  }

  // The record's ObjectId, formed as "{Path}_{BirthPlace}_{Number}" when it is still null or empty
  // and both texts are set; "" without them. None (logged) for no record.
  static Text UpdateObjectId(SandboxObjectDataT* main);
  // Clears the record's ObjectId, to be formed anew from its path, page and number.
  static void ResetObjectId(SandboxObjectDataT& record);
  // Counts the records whose ObjectId was replaced or cleared (a first id counts not): a lookup by
  // id indexed before the count last moved may hold an object under an id it no longer has.
  static uint64_t ObjectIdChanges();

  // Copies the source's saved fields into the target: with copyAll also Path, Variety, Subvariety
  // and Serializable. The target's entry list is refilled with the source's very entry objects.
  static void CopyFrom(SandboxObjectDataT& target, SandboxObjectDataT& source, bool copyAll);

  // The two records name the same object: same Path, BirthPlace and Number.
  static bool IsSameID(const SandboxObjectDataT& main, const SandboxObjectDataT& other);

  // True without a holder slot, or when its ObjId or SlotId is null or empty.
  static bool IsEmptyBelongSlotInfo(const SandboxObjectDataT& main);
  // Clears the holder's ids and timestamp when the record has a holder slot.
  static void ClearBelongSlotInfo(SandboxObjectDataT& main);

  static engine::Vector2 ToVector2(const Vec2T& v) { return {v.X, v.Y}; }
  // (0, 0) when there is none.
  static engine::Vector2 ToVector2(const std::optional<Vec2T>& v) {
    return v ? ToVector2(*v) : engine::Vector2();
  }

 private:
  static void PutEntry(SandboxObjectDataT& main, ExtraDataPtr entry);
  // The first entry of the key, or none.
  static const ExtraDataT* FirstEntry(const SandboxObjectDataT& main, std::string_view key);
  // Floats compared by their bits, so that 0 and -0 (written differently) are told apart.
  static bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
  static bool SamePos(const std::optional<Vec3T>& pos, float x, float y, float z) {
    return pos && SameBits(pos->X, x) && SameBits(pos->Y, y) && SameBits(pos->Z, z);
  }
  // Whether the entry holds exactly the fields a fresh entry of this value gets from
  // UpdateExtraData: its kind, its value, every other field at its default.
  template <class T>
  static bool HoldsExactly(const ExtraDataT& e, const T& value) {
    using V = std::remove_cvref_t<T>;
    if (e.List) return false;
    const bool str = std::is_convertible_v<const T&, std::string_view>;
    if (!str && e.Str) return false;
    const bool index = std::is_same_v<V, int32_t>, single = std::is_same_v<V, float>, toggle = std::is_same_v<V, bool>;
    const bool pos = std::is_same_v<V, engine::Vector3> || std::is_same_v<V, engine::Vector2>;
    if ((!index && e.Index != 0) || (!single && !SameBits(e.Single, 0.0f)) || (!toggle && e.Toggle)) return false;
    if (!pos && !SamePos(e.Pos, 0.0f, 0.0f, 0.0f)) return false;
    if constexpr (std::is_same_v<V, int32_t>) {
      return e.Vtype == kInt32 && e.Index == value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return e.Vtype == kString && e.Str && *e.Str == std::string_view(value);
    } else if constexpr (std::is_same_v<V, engine::Vector3>) {
      return e.Vtype == kVector3 && SamePos(e.Pos, value.x, value.y, value.z);
    } else if constexpr (std::is_same_v<V, float>) {
      return e.Vtype == kSingle && SameBits(e.Single, value);
    } else if constexpr (std::is_same_v<V, engine::Vector2>) {
      return e.Vtype == kVector2 && SamePos(e.Pos, value.x, value.y, 0.0f);
    } else {
      return e.Vtype == kBoolean && e.Toggle == value;
    }
  }
};

}  // namespace Sandbox
