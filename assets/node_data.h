#pragma once
// The data of a file node: per variant key, the asset path and the bundle that holds it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"

namespace VirtualTree {

struct VariantValue {
  std::string assetPath;
  std::string manifestName;
  bool operator==(const VariantValue&) const = default;
};

struct VariantItem {
  uint32_t variantKey = 0;
  VariantValue manifestValue;
  bool operator==(const VariantItem&) const = default;
};

class NodeData {
 public:
  std::vector<VariantItem> variants;

  // Check the reader's Ok() afterwards.
  static NodeData ReadFromBytes(engine::ByteReader& reader);
  void WriteToBytes(engine::ByteWriter& writer) const;

  // Key 0 takes the first item; otherwise the first exact item, else the last compatible one.
  const VariantValue* TryGetVariantResult(uint32_t globalKey) const;
};

}  // namespace VirtualTree
