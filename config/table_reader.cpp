/*
 * Holds the error recording of the reader and the general decoding of text lengths, which
 * ReadString falls back to when its one-byte shortcut does not apply.
 */
#include "config/table_reader.h"

bool TableReader::Fail(std::string what) {
  if (!failed_) {
    failed_ = true;
    error_ = std::move(what);
  }
  return false;
}

bool TableReader::FailShort(const char* what) {
  if (failed_) return false;
  return Fail(std::string("the file ends inside ") + what + " at byte " + std::to_string(pos_));
}

// ReadString has not moved pos_ when it calls this, so decoding starts again at the first length
// byte. One-byte lengths whose text is cut off also arrive here and get their error.
bool TableReader::ReadLongString(std::string& out) {
  if (failed_) return false;
  const size_t start = pos_;
  uint32_t length = 0;
  for (int group = 0;; ++group) {
    if (pos_ >= bytes_.size()) {
      return Fail("the file ends inside a text length at byte " + std::to_string(start));
    }
    const uint8_t b = static_cast<uint8_t>(bytes_[pos_++]);
    if (group == 4) {
      // The fifth group holds bits 28 to 31; a length must stay a non-negative 32-bit integer
      // and no sixth byte may follow.
      if (b > 0x07) return Fail("bad text length at byte " + std::to_string(start));
      length |= uint32_t(b) << 28;
      break;
    }
    // Each byte adds seven bits, lowest first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
    length |= uint32_t(b & 0x7F) << (7 * group);
    if ((b & 0x80) == 0) break;
  }
  // Tested before the copy, so a damaged length neither reads past the view nor allocates.
  if (length > Remaining()) {
    return Fail("a text of " + std::to_string(length) + " bytes at byte " + std::to_string(start) +
                " runs past the end of the file");
  }
  out.assign(bytes_.data() + pos_, length);
  pos_ += length;
  return true;
}
