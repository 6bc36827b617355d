/*
 * Pins the wire form of ByteWriter and ByteReader: counts in 7-bit groups, little-endian numbers
 * and UTF-8 texts behind a byte count. The round-trip tests compare the written bytes with a hex
 * text before they read them back, so an error made alike on both sides still shows. The refusal
 * tests feed hand-made bytes and expect an error that stays: after the first failure the reader
 * gives out nothing more.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/byte_reader.h"
#include "engine/core/byte_writer.h"
#include "engine/nrbf/tests/hex.h"

using engine::ByteReader;
using engine::ByteWriter;

TEST(BinaryStream, SevenBitCountsRoundTrip) {
  struct Case {
    uint32_t value;
    const char* hex;
  };
  // The pairs 127/128 and 16383/16384 sit on either side of a group boundary. 200 is 1 * 128 + 72:
  // the low group 0x48 goes first with the continuation bit set (C8), then 01.
  const Case cases[] = {
      {0, "00"},           {1, "01"},
      {127, "7F"},         {128, "80 01"},
      {200, "C8 01"},      {16383, "FF 7F"},
      {16384, "80 80 01"}, {static_cast<uint32_t>(INT_MAX), "FF FF FF FF 07"},
  };
  for (const Case& c : cases) {
    ByteWriter w;
    w.Write7BitEncodedInt(c.value);
    EXPECT_EQ(Hex(w.Bytes()), c.hex) << c.value;
    ByteReader r(w.Bytes());
    // Starts at -1 so that a read that stores nothing cannot pass for the value 0.
    int32_t back = -1;
    ASSERT_TRUE(r.Read7BitEncodedInt(back)) << c.value;
    EXPECT_EQ(static_cast<uint32_t>(back), c.value);
    EXPECT_TRUE(r.AtEnd());
  }
}

TEST(BinaryStream, NumbersAreLittleEndian) {
  ByteWriter w;
  w.WriteLittleEndian<int32_t>(1);
  w.WriteLittleEndian<float>(1.0f);
  w.WriteLittleEndian<int16_t>(-2);
  // Low byte first: 1.0f is 0x3F800000, and -2 in 16 bits is 0xFFFE, hence FE FF.
  EXPECT_EQ(Hex(w.Bytes()), "01 00 00 00 00 00 80 3F FE FF");
  ByteReader r(w.Bytes());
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
  // In "text cut short" the literal is split because \x05abc would be read as one long hex escape.
  // It promises five bytes and holds three. A fifth group of 0x08 sets bit 31, which makes the
  // length negative.
  const Case cases[] = {
      {std::string("\x80\x80\x80\x80\x80\x01", 6), "six 7-bit groups"},
      {std::string("\xFF\xFF\xFF\xFF\x0F", 5), "past the 32-bit range"},
      {std::string("\xFF\xFF\xFF\xFF\x08", 5), "negative length"},
      {std::string("\x80\x80\x80\x80\x10", 5), "a fifth group above 0x0F, which would wrap to 0"},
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
    ByteReader r(c.bytes);
    std::string text;
    EXPECT_FALSE(r.ReadUtf8String(text)) << c.why;
    EXPECT_FALSE(r.Error().empty()) << c.why;
    uint8_t b = 0;
    EXPECT_FALSE(r.ReadByte(b)) << "a failed reader stays failed: " << c.why;
  }
}

TEST(BinaryStream, TheValueFormsFailTheReaderOnABadLength) {
  // The third input sets the continuation bit in its fifth byte too, so the count has no end
  // within five groups.
  for (const char* bytes : {"\x80\x80\x80\x80\x10", "\xFF\xFF\xFF\xFF\x08", "\x80\x80\x80\x80\x80"}) {
    ByteReader r(std::string_view(bytes, 5));
    EXPECT_EQ(r.String(), "");
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.Error().find("bad 7-bit encoded length"), std::string::npos) << r.Error();
  }
}

TEST(BinaryStream, TextsKeepTheirUtf8Bytes) {
  ByteWriter w;
  w.WriteString("雪村");
  // The count in front is of bytes, not characters: two characters of three bytes each give 06.
  EXPECT_EQ(Hex(w.Bytes()), "06 E9 9B AA E6 9D 91");
  ByteReader r(w.Bytes());
  std::string text;
  ASSERT_TRUE(r.ReadUtf8String(text));
  EXPECT_EQ(text, "雪村");
}

// A failure keeps the position where it happened and leaves nothing to read: every later read
// fails, an empty one too, and a loop that reads until the end stops.
TEST(BinaryStream, AFailedReaderHoldsNoMoreBytes) {
  const std::string bytes("\x01"
                          "a\x05"
                          "abc",
                          6);
  ByteReader r(bytes);
  EXPECT_EQ(r.StringView(), "a");
  std::string_view text;
  EXPECT_FALSE(r.ReadStringView(text));
  // Byte 0 is the first count, byte 1 the "a", byte 2 the count 5 with three bytes behind it. The
  // position goes back to that count, not to the byte after it.
  EXPECT_EQ(r.Position(), 2u) << "the position of the text that ran past the end";
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_TRUE(r.AtEnd());
  EXPECT_EQ(r.Take(0), nullptr);
  int32_t count = 0;
  EXPECT_FALSE(r.Read7BitEncodedInt(count));
  EXPECT_EQ(r.Position(), 2u);

  ByteReader stopped(bytes);
  stopped.Fail("the caller's own reason");
  EXPECT_TRUE(stopped.AtEnd());
  EXPECT_EQ(stopped.StringView(), "");
  EXPECT_NE(stopped.Error().find("the caller's own reason at byte 0"), std::string::npos) << stopped.Error();
}
