#pragma once
// The data of a file node: per variant key, the asset path and the bundle that holds it. The texts
// and the item list are views; in a tree they view the tree's arena (see tree_arena.h).

#include <cstdint>
#include <span>
#include <string_view>

#include "assets/tree_arena.h"
#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"

namespace VirtualTree {

struct VariantValue {
  std::string_view assetPath;
  std::string_view manifestName;
  bool operator==(const VariantValue&) const = default;
};

struct VariantItem {
  uint32_t variantKey = 0;
  VariantValue manifestValue;
  bool operator==(const VariantItem&) const = default;
};

class NodeData {
 public:
  std::span<const VariantItem> variants;

  // Reads the items into the arena, their texts kept there (see TreeArena::KeepText). Check the
  // reader's Ok() afterwards.
  static NodeData ReadFromBytes(engine::ByteReader& reader, TreeArena& arena);
  // The same items, their texts kept by the arena.
  static NodeData CopyInto(std::span<const VariantItem> items, TreeArena& arena);
  void WriteToBytes(engine::ByteWriter& writer) const;

  // Key 0 takes the first item; otherwise the first exact item, else the last compatible one.
  const VariantValue* TryGetVariantResult(uint32_t globalKey) const;
};

}  // namespace VirtualTree
