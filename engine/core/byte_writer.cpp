/*
 * Encodes counts and texts in the form ByteReader reads back.
 */
#include "engine/core/byte_writer.h"

#include <limits>
#include <stdexcept>

namespace engine {

void ByteWriter::Write7BitEncodedInt(uint32_t value) {
  while (value >= 0x80) {
    // The cast keeps the low eight bits: 300 writes AC, and 300 >> 7 leaves 02 as the last byte.
    WriteByte(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  WriteByte(static_cast<uint8_t>(value));
}

void ByteWriter::WriteString(std::string_view text) {
  // Checked before anything is written, so a refused text leaves the buffer unchanged.
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw std::length_error("a text is limited to 2 GiB");
  Write7BitEncodedInt(static_cast<uint32_t>(text.size()));
  bytes_.append(text);
}

}  // namespace engine
