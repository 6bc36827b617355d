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

void GroupManifest::LogBadEnd(std::string_view name) {
  engine::Log::Error("[Addressable]Error Format " + std::string(name));
}

GroupManifest GroupManifest::CopyInto(VirtualTree::TreeArena& arena) const {
  GroupManifest copy = *this;
  copy.name = arena.KeepText(name);
  copy.dependencies = ListInto(arena, dependencies.size(), [&](size_t i) { return arena.KeepText(dependencies[i]); });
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
         isScene == other.isScene && std::ranges::equal(dependencies, other.dependencies);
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
}

}  // namespace OSTREL::Addressable
