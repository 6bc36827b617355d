/*
 * Copies, serializes and looks up the variants of a file node.
 */
#include "assets/node_data.h"

#include <algorithm>
#include <new>

#include "assets/variant_helper.h"

namespace VirtualTree {

NodeData NodeData::CopyInto(std::span<const VariantItem> items, TreeArena& arena) {
  if (items.empty()) return {};
  VariantItem* copies = arena.Allocate<VariantItem>(items.size());
  // Allocate hands out room for the items, so each is constructed in place with its texts kept in
  // the same arena.
  for (size_t i = 0; i < items.size(); ++i) ::new (&copies[i]) VariantItem(KeepItem(items[i], arena));
  return NodeData{{copies, items.size()}};
}

void NodeData::WriteToBytes(engine::ByteWriter& writer) const {
  // The count, then key, asset path and bundle name per item: the order ReadFromBytes expects.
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
    // No early exit, since an exact item may still follow. With compatible items A and B, B is
    // returned unless an exact one turns up.
    if (m.compatible) candidate = &item.manifestValue;
  }
  return candidate;
}

}  // namespace VirtualTree
