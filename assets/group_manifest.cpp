#include "assets/group_manifest.h"

#include "engine/core/log.h"

namespace OSTREL::Addressable {

GroupManifest GroupManifest::FromBytes(engine::ByteReader& reader) {
  GroupManifest m;
  m.variant = reader.UInt32();
  m.crc = reader.UInt32();
  m.size = reader.Int64();
  m.name = reader.StringView();
  m.embedded = reader.Bool();
  m.beforeCode = reader.Bool();
  m.beforeGame = reader.Bool();
  m.isScene = reader.Bool();
  int32_t count = reader.Int32();
  for (int32_t i = 0; i < count && reader.Ok(); ++i) m.dependencies.emplace_back(reader.StringView());
  uint8_t end = reader.Byte();
  if (reader.Ok() && end != kEndByte) engine::Log::Error("[Addressable]Error Format " + m.name);
  return m;
}

void GroupManifest::ToBytes(engine::ByteWriter& writer) const {
  writer.WriteUInt32(variant);
  writer.WriteUInt32(crc);
  writer.WriteInt64(size);
  writer.WriteString(name);
  writer.WriteBool(embedded);
  writer.WriteBool(beforeCode);
  writer.WriteBool(beforeGame);
  writer.WriteBool(isScene);
  writer.WriteInt32(static_cast<int32_t>(dependencies.size()));
  for (const std::string& d : dependencies) writer.WriteString(d);
  writer.WriteByte(kEndByte);
}

}  // namespace OSTREL::Addressable
