#pragma once
// One bundle of a content manifest: its variant, checksum, size, flags and dependencies.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"

namespace OSTREL::Addressable {

class GroupManifest {
 public:
  static constexpr uint8_t kEndByte = 43;

  uint32_t variant = 0;
  uint32_t crc = 0;
  int64_t size = 0;
  std::string name;
  bool embedded = false;
  bool beforeCode = false;
  bool beforeGame = false;
  bool isScene = false;
  // Every bundle needed, directly or indirectly: the list is read one level deep.
  std::vector<std::string> dependencies;
  std::vector<std::string> assets;

  // Reads one bundle record; a wrong end byte is logged and reading goes on. Check the reader's
  // Ok() for a record cut short.
  static GroupManifest FromBytes(engine::ByteReader& reader);
  void ToBytes(engine::ByteWriter& writer) const;

  bool operator==(const GroupManifest&) const = default;
};

}  // namespace OSTREL::Addressable
