#pragma once
// Reads a binary object stream in the MS-NRBF record format back into the neutral object graph.
// It reads exactly the record kinds the serializer writes and refuses any other kind (system
// classes, untyped members, method calls, multi-dimensional arrays, ...); it never looks a type
// up by a name from the stream. Every count and length is checked against the bytes left.

#include <optional>
#include <string>
#include <string_view>

#include "engine/nrbf/object.h"

namespace engine::nrbf {

class Deserializer {
 public:
  // The deepest nesting of instances a stream may hold.
  static constexpr int kMaxDepth = 64;

  // The root instance; none (the reason logged under "Nrbf") for a damaged stream, a refused record
  // kind, a dangling, shared or cyclic reference, or a value that does not match its member type.
  static std::optional<Object> Read(std::string_view bytes);
};

}  // namespace engine::nrbf
