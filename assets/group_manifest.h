#pragma once
// One bundle of a content manifest: its variant, checksum, size, flags and dependencies.
//
// A record's texts and lists are views: a record read from a manifest views that manifest's tree
// (its bytes and its arena, see tree_arena.h) and is valid as long as the manifest. A holder that
// may outlive the manifest keeps a GroupManifestCopy instead.

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/tree_arena.h"
#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"

namespace OSTREL::Addressable {

class GroupManifest {
 public:
  static constexpr uint8_t kEndByte = 43;

  uint32_t variant = 0;
  uint32_t crc = 0;
  int64_t size = 0;
  std::string_view name;
  bool embedded = false;
  bool beforeCode = false;
  bool beforeGame = false;
  bool isScene = false;
  // Every bundle needed, directly or indirectly: the list is read one level deep.
  std::span<const std::string_view> dependencies;
  // Not part of the format and never filled: always empty.
  static constexpr std::span<const std::string_view> assets{};

  // Reads one bundle record; its texts are kept by `arena` (viewed in place when the reader reads
  // the arena's kept bytes) and its dependency list is made there. A wrong end byte is logged and
  // reading goes on. Check the reader's Ok() for a record cut short. Always inlined: a manifest
  // reads one per bundle, and the call would cost a good part of the read.
  [[gnu::always_inline]] static GroupManifest FromBytes(engine::ByteReader& reader, VirtualTree::TreeArena& arena) {
    using engine::ByteReader;
    GroupManifest m;
    // The fixed fields on either side of the name are taken with one check each.
    if (const char* head = reader.Take(16)) {
      m.variant = ByteReader::LittleEndianAt<uint32_t>(head);
      m.crc = ByteReader::LittleEndianAt<uint32_t>(head + 4);
      m.size = ByteReader::LittleEndianAt<int64_t>(head + 8);
    }
    m.name = arena.KeepText(reader.StringView());
    int32_t count = 0;
    if (const char* flags = reader.Take(8)) {
      m.embedded = flags[0] != 0;
      m.beforeCode = flags[1] != 0;
      m.beforeGame = flags[2] != 0;
      m.isScene = flags[3] != 0;
      count = ByteReader::LittleEndianAt<int32_t>(flags + 4);
    }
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
    if (reader.Ok() && end != kEndByte) LogBadEnd(m.name);
    return m;
  }
  // The same record, its texts and lists kept by `arena`.
  GroupManifest CopyInto(VirtualTree::TreeArena& arena) const;
  void ToBytes(engine::ByteWriter& writer) const;

  // Field by field, the lists item by item.
  bool operator==(const GroupManifest& other) const;

 private:
  // Logs a record whose end byte is wrong.
  static void LogBadEnd(std::string_view name);
};

// A bundle record with copies of its own texts, for a holder that may outlive the manifest the
// record came from (a load task), and for records made outside a manifest (tools, tests).
class GroupManifestCopy {
 public:
  GroupManifestCopy() = default;
  // Copies the record's texts; `record` need only be valid during the call.
  GroupManifestCopy(const GroupManifest& record);  // NOLINT: a record converts to its copy
  GroupManifestCopy(const GroupManifestCopy& other) : GroupManifestCopy(other._record) {}
  GroupManifestCopy& operator=(const GroupManifestCopy& other);

  // The record; its views stay valid as long as this copy, and until it is assigned to. (No move:
  // a moved text may move its characters, so a copy is made instead.)
  const GroupManifest& operator*() const { return _record; }
  const GroupManifest* operator->() const { return &_record; }

 private:
  // Copies the record's fields and texts and points the views at the copies.
  void Assign(const GroupManifest& record);

  std::string _name;
  std::vector<std::string> _dependencies;
  std::vector<std::string_view> _dependencyViews;
  GroupManifest _record;
};

}  // namespace OSTREL::Addressable
