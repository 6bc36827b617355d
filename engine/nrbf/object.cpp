#include "engine/nrbf/object.h"

namespace engine::nrbf {

PrimitiveType TypeOf(const Primitive& value) {
  return std::visit(
      [](auto v) {
        using T = decltype(v);
        if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
        if constexpr (std::is_same_v<T, uint8_t>) return PrimitiveType::Byte;
        if constexpr (std::is_same_v<T, double>) return PrimitiveType::Double;
        if constexpr (std::is_same_v<T, int16_t>) return PrimitiveType::Int16;
        if constexpr (std::is_same_v<T, int32_t>) return PrimitiveType::Int32;
        if constexpr (std::is_same_v<T, int64_t>) return PrimitiveType::Int64;
        if constexpr (std::is_same_v<T, int8_t>) return PrimitiveType::SByte;
        if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
        if constexpr (std::is_same_v<T, uint16_t>) return PrimitiveType::UInt16;
        if constexpr (std::is_same_v<T, uint32_t>) return PrimitiveType::UInt32;
        if constexpr (std::is_same_v<T, uint64_t>) return PrimitiveType::UInt64;
      },
      value);
}

size_t SizeOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
      return 8;
  }
  return 0;
}

bool IsKnownPrimitiveType(uint8_t code) {
  switch (static_cast<PrimitiveType>(code)) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::Double:
    case PrimitiveType::Int16:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
    case PrimitiveType::SByte:
    case PrimitiveType::Single:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64:
      return true;
  }
  return false;
}

const Member* Object::Find(std::string_view name) const {
  for (const Member& m : members)
    if (m.name == name) return &m;
  return nullptr;
}

}  // namespace engine::nrbf
