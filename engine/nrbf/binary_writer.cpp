/*
 * Encodes counts and length-prefixed texts by appending to bytes_.
 */
#include "engine/nrbf/binary_writer.h"

namespace engine::nrbf {

// 300 becomes 0xAC 0x02, and 0 still takes one byte.
void BinaryWriter::Write7BitEncodedInt(uint32_t value) {
  while (value >= 0x80) {
    WriteByte(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  WriteByte(static_cast<uint8_t>(value));
}

void BinaryWriter::WriteString(std::string_view text) {
  Write7BitEncodedInt(static_cast<uint32_t>(text.size()));
  bytes_.append(text);
}

}  // namespace engine::nrbf
