#include <gtest/gtest.h>

#include <climits>

#include "engine/nrbf/binary_reader.h"
#include "engine/nrbf/binary_writer.h"
#include "engine/nrbf/tests/hex.h"

using engine::nrbf::BinaryReader;
using engine::nrbf::BinaryWriter;

TEST(BinaryStream, SevenBitCountsRoundTrip) {
  struct Case {
    uint32_t value;
    const char* hex;
  };
  const Case cases[] = {
      {0, "00"},           {1, "01"},
      {127, "7F"},         {128, "80 01"},
      {200, "C8 01"},      {16383, "FF 7F"},
      {16384, "80 80 01"}, {static_cast<uint32_t>(INT_MAX), "FF FF FF FF 07"},
  };
  for (const Case& c : cases) {
    BinaryWriter w;
    w.Write7BitEncodedInt(c.value);
    EXPECT_EQ(Hex(w.Bytes()), c.hex) << c.value;
    BinaryReader r(w.Bytes());
    int32_t back = -1;
    ASSERT_TRUE(r.Read7BitEncodedInt(back)) << c.value;
    EXPECT_EQ(static_cast<uint32_t>(back), c.value);
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(BinaryStream, NumbersAreLittleEndian) {
  BinaryWriter w;
  w.WriteLittleEndian<int32_t>(1);
  w.WriteLittleEndian<float>(1.0f);
  w.WriteLittleEndian<int16_t>(-2);
  EXPECT_EQ(Hex(w.Bytes()), "01 00 00 00 00 00 80 3F FE FF");
  BinaryReader r(w.Bytes());
  int32_t i = 0;
  float f = 0;
  int16_t s = 0;
  ASSERT_TRUE(r.ReadLittleEndian(i) && r.ReadLittleEndian(f) && r.ReadLittleEndian(s));
  EXPECT_EQ(i, 1);
  EXPECT_EQ(f, 1.0f);
  EXPECT_EQ(s, -2);
}

TEST(BinaryStream, RefusesBadCountsAndTexts) {
  struct Case {
    std::string bytes;
    const char* why;
  };
  const Case cases[] = {
      {std::string("\x80\x80\x80\x80\x80\x01", 6), "six 7-bit groups"},
      {std::string("\xFF\xFF\xFF\xFF\x0F", 5), "past the 32-bit range"},
      {std::string("\xFF\xFF\xFF\xFF\x08", 5), "negative length"},
      {std::string("\x05"
                   "abc",
                   4),
       "text cut short"},
      {std::string("\x02\xC3\x28", 3), "broken UTF-8"},
      {std::string("\x02\xC0\x80", 3), "overlong UTF-8"},
      {std::string("\x03\xED\xA0\x80", 4), "UTF-16 surrogate"},
      {std::string("\x80", 1), "count cut short"},
  };
  for (const Case& c : cases) {
    BinaryReader r(c.bytes);
    std::string text;
    EXPECT_FALSE(r.ReadString(text)) << c.why;
    EXPECT_FALSE(r.Error().empty()) << c.why;
    uint8_t b = 0;
    EXPECT_FALSE(r.ReadByte(b)) << "a failed reader stays failed: " << c.why;
  }
}

TEST(BinaryStream, TextsKeepTheirUtf8Bytes) {
  BinaryWriter w;
  w.WriteString("雪村");
  EXPECT_EQ(Hex(w.Bytes()), "06 E9 9B AA E6 9D 91");
  BinaryReader r(w.Bytes());
  std::string text;
  ASSERT_TRUE(r.ReadString(text));
  EXPECT_EQ(text, "雪村");
}
