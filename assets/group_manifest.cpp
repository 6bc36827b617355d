#include "assets/group_manifest.h"

#include <algorithm>
#include <new>

#include "engine/core/log.h"

namespace OSTREL::Addressable {

namespace {

// A list of `count` views in the arena, filled by `text(i)`.
template <class Text>
std::span<const std::string_view> ListInto(VirtualTree::TreeArena& arena, size_t count, Text text) {
  if (count == 0) return {};
  std::string_view* items = arena.Allocate<std::string_view>(count);
  for (size_t i = 0; i < count; ++i) ::new (&items[i]) std::string_view(text(i));
  return {items, count};
}

}  // namespace

GroupManifest GroupManifest::FromBytes(engine::ByteReader& reader, VirtualTree::TreeArena& arena) {
  GroupManifest m;
  m.variant = reader.UInt32();
  m.crc = reader.UInt32();
  m.size = reader.Int64();
  m.name = arena.KeepText(reader.StringView());
  m.embedded = reader.Bool();
  m.beforeCode = reader.Bool();
  m.beforeGame = reader.Bool();
  m.isScene = reader.Bool();
  int32_t count = reader.Int32();
  if (count > 0 && reader.Ok()) {
    // A name takes at least one byte, which bounds the room a lying count can make us take.
    const size_t room = std::min<size_t>(static_cast<size_t>(count), reader.Remaining());
    std::string_view* names = arena.Allocate<std::string_view>(room);
    size_t read = 0;
    for (int32_t i = 0; i < count && reader.Ok(); ++i) {
      std::string_view dependency = reader.StringView();
      if (reader.Ok() && read < room) ::new (&names[read++]) std::string_view(arena.KeepText(dependency));
    }
    m.dependencies = {names, read};
  }
  uint8_t end = reader.Byte();
  if (reader.Ok() && end != kEndByte) engine::Log::Error("[Addressable]Error Format " + std::string(m.name));
  return m;
}

GroupManifest GroupManifest::CopyInto(VirtualTree::TreeArena& arena) const {
  GroupManifest copy = *this;
  copy.name = arena.KeepText(name);
  copy.dependencies = ListInto(arena, dependencies.size(), [&](size_t i) { return arena.KeepText(dependencies[i]); });
  copy.assets = ListInto(arena, assets.size(), [&](size_t i) { return arena.KeepText(assets[i]); });
  return copy;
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
  for (std::string_view d : dependencies) writer.WriteString(d);
  writer.WriteByte(kEndByte);
}

bool GroupManifest::operator==(const GroupManifest& other) const {
  return variant == other.variant && crc == other.crc && size == other.size && name == other.name &&
         embedded == other.embedded && beforeCode == other.beforeCode && beforeGame == other.beforeGame &&
         isScene == other.isScene && std::ranges::equal(dependencies, other.dependencies) &&
         std::ranges::equal(assets, other.assets);
}

GroupManifestCopy::GroupManifestCopy(const GroupManifest& record) { Assign(record); }

GroupManifestCopy& GroupManifestCopy::operator=(const GroupManifestCopy& other) {
  if (this != &other) Assign(other._record);
  return *this;
}

void GroupManifestCopy::Assign(const GroupManifest& record) {
  _record = record;
  _name = record.name;
  _dependencies.assign(record.dependencies.begin(), record.dependencies.end());
  _dependencyViews.assign(_dependencies.begin(), _dependencies.end());
  _record.name = _name;
  _record.dependencies = _dependencyViews;
  _record.assets = {};
}

}  // namespace OSTREL::Addressable
