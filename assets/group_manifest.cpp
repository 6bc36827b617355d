#include "assets/group_manifest.h"

#include "engine/core/log.h"

namespace OSTREL::Addressable {

GroupManifest GroupManifest::FromBytes(ByteReader& reader) {
  GroupManifest m;
  m.variant = reader.ReadUInt32();
  m.crc = reader.ReadUInt32();
  m.size = reader.ReadInt64();
  m.name = reader.ReadString();
  m.embedded = reader.ReadBool();
  m.beforeCode = reader.ReadBool();
  m.beforeGame = reader.ReadBool();
  m.isScene = reader.ReadBool();
  int32_t count = reader.ReadInt32();
  for (int32_t i = 0; i < count && reader.Ok(); ++i) m.dependencies.push_back(reader.ReadString());
  uint8_t end = reader.ReadByte();
  if (reader.Ok() && end != kEndByte) engine::Log::Error("[Addressable]Error Format " + m.name);
  return m;
}

void GroupManifest::ToBytes(ByteWriter& writer) const {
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
