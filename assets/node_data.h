#pragma once
// The data of a file node: per variant key, the asset path and the bundle that holds it. The texts
// and the item list are views; in a tree they view the tree's arena (see tree_arena.h).

#include <algorithm>
#include <cstdint>
#include <new>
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
  // reader's Ok() afterwards. Always inlined: every file node of a manifest reads its data, and
  // the call would cost a good part of the read.
  [[gnu::always_inline]] static NodeData ReadFromBytes(engine::ByteReader& reader, TreeArena& arena) {
    int32_t count = reader.Int32();
    if (count <= 0 || !reader.Ok()) return {};
    // An item takes at least 6 bytes, which bounds the room a lying count can make us take.
    const size_t room = std::min<size_t>(static_cast<size_t>(count), reader.Remaining() / 6);
    VariantItem* items = arena.Allocate<VariantItem>(room);
    size_t size = 0;
    for (int32_t i = 0; i < count && reader.Ok(); ++i) {
      VariantItem item;
      item.variantKey = reader.UInt32();
      item.manifestValue.assetPath = reader.StringView();
      item.manifestValue.manifestName = reader.StringView();
      if (reader.Ok() && size < room) ::new (&items[size++]) VariantItem(KeepItem(item, arena));
    }
    return NodeData{{items, size}};
  }
  // The same items, their texts kept by the arena.
  static NodeData CopyInto(std::span<const VariantItem> items, TreeArena& arena);
  void WriteToBytes(engine::ByteWriter& writer) const;

  // The item with its texts kept by the arena.
  static VariantItem KeepItem(const VariantItem& item, TreeArena& arena) {
    return {item.variantKey,
            {arena.KeepText(item.manifestValue.assetPath), arena.KeepText(item.manifestValue.manifestName)}};
  }

  // Key 0 takes the first item; otherwise the first exact item, else the last compatible one.
  const VariantValue* TryGetVariantResult(uint32_t globalKey) const;
};

}  // namespace VirtualTree
