#pragma once
// The object graph the record serializer writes and reads back: a class instance with typed,
// named members whose values are primitives, texts, nested instances, primitive arrays or text
// arrays. The reader produces this neutral form and never creates a C++ type from a name found
// in a file; mapping it onto a type is the caller's explicit code (see field_mapping.h).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::nrbf {

// The primitive kinds of the format that this layer writes and reads, with their codes.
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The member kinds of the format that this layer writes and reads, with their codes.
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Class = 4,
  StringArray = 6,
  PrimitiveArray = 7,
};

using Primitive = std::variant<bool, uint8_t, double, int16_t, int32_t, int64_t, int8_t, float, uint16_t,
                               uint32_t, uint64_t>;

PrimitiveType TypeOf(const Primitive& value);
// The size in bytes of one value of the kind.
size_t SizeOf(PrimitiveType type);
bool IsKnownPrimitiveType(uint8_t code);

// The declared type of a member: its kind, plus the element kind of primitives and primitive
// arrays, or the class and library names of a class member.
struct MemberType {
  BinaryType kind = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;
  std::string className;
  std::string libraryName;

  bool operator==(const MemberType&) const = default;
};

struct PrimitiveArray {
  PrimitiveType type = PrimitiveType::Int32;
  std::vector<Primitive> items;  // every item of `type`
};

// Items of a text array may be null.
using StringArray = std::vector<std::optional<std::string>>;

struct Object;

// A member's value; std::monostate is null (allowed for every kind but primitives).
using Value = std::variant<std::monostate, Primitive, std::string, std::unique_ptr<Object>, PrimitiveArray,
                           StringArray>;

struct Member {
  std::string name;
  MemberType type;
  Value value;
};

struct Object {
  std::string className;
  std::string libraryName;
  std::vector<Member> members;

  // The member of that name, or nullptr.
  const Member* Find(std::string_view name) const;
};

}  // namespace engine::nrbf
