/*
 * Appends values back to back to one growing buffer, without padding or type marks, so a reader
 * must know the column order.
 */
#include "config/table_writer.h"

#include <bit>
#include <limits>
#include <stdexcept>

void TableWriter::WriteInt32(int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  // Shifting the bytes out keeps the file little-endian on any host.
  const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
  bytes_.append(b, 4);
}

void TableWriter::WriteFloat(float value) { WriteInt32(std::bit_cast<int32_t>(value)); }

void TableWriter::WriteBool(bool value) { bytes_.push_back(value ? '\1' : '\0'); }

void TableWriter::WriteString(std::string_view value) {
  // TableReader refuses lengths above 2^31 - 1, so a longer text could not be read back.
  if (value.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("a table text is limited to 2 GiB");
  }
  uint32_t length = static_cast<uint32_t>(value.size());
  // The high bit says that another group follows: 300 is written as 0xAC, then 0x02.
  while (length >= 0x80) {
    bytes_.push_back(static_cast<char>((length & 0x7F) | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<char>(length));
  bytes_.append(value);
}
