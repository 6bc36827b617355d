#pragma once
// The record kinds of the binary object stream that this layer writes, with their codes. A reader
// refuses every other kind.

#include <cstdint>

namespace engine::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySinglePrimitive = 15,
  ArraySingleString = 17,
};

}  // namespace engine::nrbf
