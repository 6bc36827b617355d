/*
 * Builds numbers and texts byte by byte through WriteByte, lowest byte first whatever the
 * machine's own order.
 */
#include "assets/byte_writer.h"

namespace OSTREL::Addressable {

void ByteWriter::WriteUInt32(uint32_t value) {
  for (int i = 0; i < 4; ++i) WriteByte(static_cast<uint8_t>(value >> (8 * i)));
}

void ByteWriter::WriteInt64(int64_t value) {
  uint64_t v = static_cast<uint64_t>(value);
  for (int i = 0; i < 8; ++i) WriteByte(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::WriteString(std::string_view text) {
  uint32_t length = static_cast<uint32_t>(text.size());
  while (length >= 0x80) {
    // The high bit says more follows: 300 is written as AC, then 02.
    WriteByte(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  WriteByte(static_cast<uint8_t>(length));
  bytes_.append(text);
}

}  // namespace OSTREL::Addressable
