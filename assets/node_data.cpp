#include "assets/node_data.h"

#include "assets/variant_helper.h"

namespace VirtualTree {

NodeData NodeData::ReadFromBytes(engine::ByteReader& reader) {
  NodeData data;
  int32_t count = reader.Int32();
  for (int32_t i = 0; i < count && reader.Ok(); ++i) {
    VariantItem item;
    item.variantKey = reader.UInt32();
    item.manifestValue.assetPath = reader.String();
    item.manifestValue.manifestName = reader.String();
    if (reader.Ok()) data.variants.push_back(std::move(item));
  }
  return data;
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
