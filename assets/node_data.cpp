#include "assets/node_data.h"

#include <algorithm>
#include <new>

#include "assets/variant_helper.h"

namespace VirtualTree {

namespace {

VariantItem CopyItem(const VariantItem& item, TreeArena& arena) {
  return {item.variantKey,
          {arena.KeepText(item.manifestValue.assetPath), arena.KeepText(item.manifestValue.manifestName)}};
}

}  // namespace

NodeData NodeData::ReadFromBytes(engine::ByteReader& reader, TreeArena& arena) {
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
    if (reader.Ok() && size < room) ::new (&items[size++]) VariantItem(CopyItem(item, arena));
  }
  return NodeData{{items, size}};
}

NodeData NodeData::CopyInto(std::span<const VariantItem> items, TreeArena& arena) {
  if (items.empty()) return {};
  VariantItem* copies = arena.Allocate<VariantItem>(items.size());
  for (size_t i = 0; i < items.size(); ++i) ::new (&copies[i]) VariantItem(CopyItem(items[i], arena));
  return NodeData{{copies, items.size()}};
}

void NodeData::WriteToBytes(engine::ByteWriter& writer) const {
  writer.WriteInt32(static_cast<int32_t>(variants.size()));
  for (const VariantItem& item : variants) {
    writer.WriteUInt32(item.variantKey);
    writer.WriteString(item.manifestValue.assetPath);
    writer.WriteString(item.manifestValue.manifestName);
  }
}

const VariantValue* NodeData::TryGetVariantResult(uint32_t globalKey) const {
  if (variants.empty()) return nullptr;
  if (globalKey == 0) return &variants.front().manifestValue;
  const VariantValue* candidate = nullptr;
  for (const VariantItem& item : variants) {
    VariantHelper::Match m = VariantHelper::IsMatch(globalKey, item.variantKey);
    if (m.exact) return &item.manifestValue;
    if (m.compatible) candidate = &item.manifestValue;
  }
  return candidate;
}

}  // namespace VirtualTree
